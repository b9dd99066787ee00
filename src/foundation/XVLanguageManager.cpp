#include "foundation/XVLanguageManager.h"

#include "foundation/HLMLocalizedString.h"
#include "foundation/XVNotifications.h"
#include "platform/NotificationCenter.h"
#include "platform/UserDefaults.h"

#include <QGuiApplication>
#include <QLocale>
#include <QThread>

#include <atomic>

namespace {
const char kUiLanguageIndex[] = "uiLanguageIndexKey";
const char kAudioLanguageIndex[] = "audioLanguageIndexKey";
const char kToLanguageIndex[] = "toLanguageIndexKey";
const char kSearchEngine[] = "XV_Search_Engine_Key";
const char kMKey[] = "XV_MKey_Fuction_Key";
const char kCopyCmdIndex[] = "copyCmdIndexKey";
const char kWordInput[] = "XV_Word_Input_Key";

struct UiLanguage
{
    const char *title;
    const char *code;
};
const UiLanguage kUiLanguages[XVLanguageManager::uiLanguageCount] = {
    {"简体中文", "zh-Hans"}, {"繁体中文", "zh-Hant"}, {"英语", "en"},     {"法语", "fr"},
    {"日语", "ja"},          {"阿拉伯语", "ar"},      {"德语", "de"},     {"印度尼西亚语", "id"},
    {"意大利语", "it"},      {"韩语", "ko"},          {"波斯语", "fa"},   {"波兰语", "pl"},
    {"葡萄牙语", "pt"},      {"俄语", "ru"},          {"西班牙语", "es"}, {"泰语", "th"},
    {"土耳其语", "tr"},      {"乌克兰语", "uk"},      {"越南语", "vi"},
};

struct AsrLanguage
{
    const char *language, *system, *aiui, *ifly, *google;
};
const AsrLanguage kAsrLanguages[XVLanguageManager::audioLanguageCount] = {
    {"简体中文", "zh-Hans", "main", "zh_cn", "cmn-Hans-CN"},
    {"闽南话", "zh-Hans", "minnanhua", "", ""},
    {"四川话", "zh-Hans", "sichuanhua", "", ""},
    {"上海话", "zh-Hans", "shanghaihua", "", ""},
    {"英语", "en-US", "english", "en", "en-US"},
    {"日语", "ja-JP", "", "ja", "ja-JP"},
    {"韩语", "ko-KR", "", "ko", "ko-KR"},
    {"法语", "fr-FR", "", "fr", "fr-FR"},
    {"西班牙语", "es", "", "es", "es-ES"},
    {"泰语", "th-TH", "", "th", "th-TH"},
    {"越南语", "vi-VN", "", "vi", "vi-VN"},
    {"阿拉伯语", "ar", "", "ar", "ar-SA"},
    {"俄语", "ru-RU", "", "ru", "ru-RU"},
    {"葡萄牙语", "pt-PT", "", "pt", "pt-PT"},
    {"德语", "de-DE", "", "de", "de-DE"},
    {"意大利语", "it-IT", "", "it", "it-IT"},
    {"菲律宾语", "tl-PH", "", "fil", "fil-PH"},
    {"希腊语", "el-GR", "", "el", "el-GR"},
    {"荷兰语", "nl-NL", "", "nl", "nl-NL"},
    {"波兰语", "pl-PL", "", "pl", "pl-PL"},
    {"印地语", "hi-IN", "", "hi", "hi-IN"},
};

struct ToLanguage
{
    const char *language, *baidu;
};
const ToLanguage kToLanguages[XVLanguageManager::toLanguageCount] = {
    {"简体中文", "zh"}, {"繁体中文", "cht"}, {"英语", "en"},      {"粤语", "yue"},
    {"日语", "jp"},     {"韩语", "kor"},     {"法语", "fra"},     {"西班牙语", "spa"},
    {"泰语", "th"},     {"越南语", "vie"},   {"菲律宾语", "fil"}, {"阿拉伯语", "ara"},
    {"俄语", "ru"},     {"葡萄牙语", "pt"},  {"德语", "de"},      {"意大利语", "it"},
    {"希腊语", "el"},   {"荷兰语", "nl"},    {"波兰语", "pl"},    {"印地语", "hi"},
};

const char *const kMKeyNames[] = {"回车", "回退", "DPI", "语音搜索", "语音打字"};
const char *const kDeviceTypeNames[] = {"鼠标", "激光笔"};
const char *const kSearchEngineNames[] = {"百度", "谷歌", "雅虎"};

// A stored index outside its table reads as the first row.
uint inTable(qint64 value, int count)
{
    return (value >= 0 && value < count) ? uint(value) : 0u;
}

uint readIndex(UserDefaults *d, const char *key, uint fallback, int count)
{
    const auto stored = d->integerValue(QString::fromLatin1(key));
    return stored ? inTable(*stored, count) : fallback;
}
} // namespace

XVLanguageManager *XVLanguageManager::sharedXVLanguageManager()
{
    static auto *instance = [] {
        auto *manager = new XVLanguageManager();
        manager->m_isApplicationLanguage = true;
        return manager;
    }();
    // Once there is an application to lay out. Not inside the initialisation above: windows that
    // turn may look texts up, which comes back here.
    static std::atomic<bool> laidOut{false};
    if (!laidOut.load(std::memory_order_acquire) &&
        qobject_cast<QGuiApplication *>(QCoreApplication::instance()) && !laidOut.exchange(true))
        instance->applyUILayoutDirection();
    return instance;
}

XVLanguageManager::XVLanguageManager(UserDefaults *defaults)
    : m_defaults(defaults)
{
    UserDefaults *d = store();
    if (d->integerValue(QString::fromLatin1(kUiLanguageIndex)))
        m_uiLanguageIndex = readIndex(d, kUiLanguageIndex, 0, uiLanguageCount);
    else
        m_uiLanguageIndex = inTable(HLMLocalizedString::hlmLocalizedInt(), uiLanguageCount);
    m_audioLanguageIndex = readIndex(d, kAudioLanguageIndex, 0, audioLanguageCount);
    m_toLanguageIndex = readIndex(d, kToLanguageIndex, 2, toLanguageCount);
    m_searchEngineTag = readIndex(d, kSearchEngine, 0, 3);
    m_mKeyIndex = readIndex(d, kMKey, 0, 5);
    // No table limits the paste command; only a negative value is refused.
    m_copyCmdIndex = uint(qMax<qint64>(0, d->integerForKey(QString::fromLatin1(kCopyCmdIndex), 0)));
    m_wordInputTag = uint(qMax<qint64>(0, d->integerForKey(QString::fromLatin1(kWordInput), 0)));

    m_observer = NotificationCenter::defaultCenter()->addObserver(
        QString::fromLatin1(XVNotifications::HadMagnifierSwitchChangeNotifation), nullptr,
        [this](const QVariant &, const QVariantMap &) { initLanguageArray(); });
}

XVLanguageManager::~XVLanguageManager()
{
    NotificationCenter::defaultCenter()->removeObserver(m_observer);
}

UserDefaults *XVLanguageManager::store() const
{
    return m_defaults ? m_defaults : UserDefaults::standardUserDefaults();
}

void XVLanguageManager::storeIndex(const char *key, uint value)
{
    store()->setInteger(qint64(value), QString::fromLatin1(key));
    store()->synchronize();
}

void XVLanguageManager::setUiLanguageIndex(uint index)
{
    const uint chosen = inTable(index, uiLanguageCount);
    if (chosen != m_uiLanguageIndex.load()) {
        // The kept name lists were made in the former language: the next call makes them anew
        // (their rows, and so the stored indexes into them, stay the same).
        m_mKeyArray.reset();
        m_deviceTypeArray.reset();
        m_searchEngineArray.reset();
    }
    m_uiLanguageIndex = chosen;
    storeIndex(kUiLanguageIndex, chosen);
    if (m_isApplicationLanguage)
        applyUILayoutDirection();
}

void XVLanguageManager::setAudioLanguageIndex(uint index)
{
    m_audioLanguageIndex = inTable(index, audioLanguageCount);
    storeIndex(kAudioLanguageIndex, m_audioLanguageIndex);
}

void XVLanguageManager::setToLanguageIndex(uint index)
{
    m_toLanguageIndex = inTable(index, toLanguageCount);
    storeIndex(kToLanguageIndex, m_toLanguageIndex);
}

void XVLanguageManager::setSearchEngineTag(uint tag)
{
    m_searchEngineTag = inTable(tag, 3);
    storeIndex(kSearchEngine, m_searchEngineTag);
}

void XVLanguageManager::setMKeyIndex(uint index)
{
    m_mKeyIndex = inTable(index, 5);
    storeIndex(kMKey, m_mKeyIndex);
}

void XVLanguageManager::setCopyCmdIndex(uint index)
{
    m_copyCmdIndex = index;
    storeIndex(kCopyCmdIndex, m_copyCmdIndex);
}

QString XVLanguageManager::localized(const QString &source) const
{
    // Names follow this manager's own interface language (the shared manager's is the app's).
    return HLMLocalizedString::localizedStringForCode(source, readUILanguageCode());
}

QList<QVariantMap> XVLanguageManager::getUILanguageDicList() const
{
    QList<QVariantMap> list;
    for (const UiLanguage &row : kUiLanguages) {
        list << QVariantMap{{QStringLiteral("title"), QString::fromUtf8(row.title)},
                            {QStringLiteral("code"), QString::fromLatin1(row.code)}};
    }
    return list;
}

QList<LanguageModel> XVLanguageManager::audioAsrArray() const
{
    QList<LanguageModel> list;
    for (const AsrLanguage &row : kAsrLanguages) {
        list << LanguageModel::initWithLanguage(
            localized(QString::fromUtf8(row.language)), QString::fromLatin1(row.system),
            QString::fromLatin1(row.aiui), QString::fromLatin1(row.ifly),
            QString::fromLatin1(row.google));
    }
    return list;
}

QList<LanguageModel> XVLanguageManager::baiduTranslateArray() const
{
    QList<LanguageModel> list;
    for (const ToLanguage &row : kToLanguages) {
        list << LanguageModel::initWithLanguageBaidu(localized(QString::fromUtf8(row.language)),
                                                     QString::fromLatin1(row.baidu));
    }
    return list;
}

QStringList XVLanguageManager::uiLanguageArray() const
{
    QStringList names;
    for (const UiLanguage &row : kUiLanguages)
        names << localized(QString::fromUtf8(row.title));
    return names;
}

QStringList XVLanguageManager::asrLanguageArray() const
{
    QStringList names;
    for (const LanguageModel &m : audioAsrArray())
        names << m.language();
    return names;
}

QStringList XVLanguageManager::toLanguageArray() const
{
    QStringList names;
    for (const LanguageModel &m : baiduTranslateArray())
        names << m.language();
    return names;
}

namespace {
template <size_t N>
QStringList buildNames(const char *const (&names)[N],
                       const std::function<QString(const QString &)> &tr)
{
    QStringList list;
    for (const char *name : names)
        list << tr(QString::fromUtf8(name));
    return list;
}
} // namespace

QStringList XVLanguageManager::mKeyArray()
{
    if (!m_mKeyArray)
        m_mKeyArray = buildNames(kMKeyNames, [this](const QString &s) { return localized(s); });
    return *m_mKeyArray;
}

QStringList XVLanguageManager::deviceTypeArray()
{
    if (!m_deviceTypeArray)
        m_deviceTypeArray =
            buildNames(kDeviceTypeNames, [this](const QString &s) { return localized(s); });
    return *m_deviceTypeArray;
}

QStringList XVLanguageManager::searchEngineArray()
{
    if (!m_searchEngineArray)
        m_searchEngineArray =
            buildNames(kSearchEngineNames, [this](const QString &s) { return localized(s); });
    return *m_searchEngineArray;
}

QString XVLanguageManager::readUILanguageCode() const
{
    return QString::fromLatin1(kUiLanguages[inTable(m_uiLanguageIndex, uiLanguageCount)].code);
}

Qt::LayoutDirection XVLanguageManager::readUILayoutDirection() const
{
    return QLocale(readUILanguageCode()).textDirection();
}

void XVLanguageManager::applyUILayoutDirection() const
{
    // Set on the application, not on each window: a window takes its direction from the
    // application when it is made, and a pop-up list is a window of its own.
    QCoreApplication *app = QCoreApplication::instance();
    if (!qobject_cast<QGuiApplication *>(app))
        return; // nothing is shown
    const auto apply = [this] { QGuiApplication::setLayoutDirection(readUILayoutDirection()); };
    if (QThread::currentThread() == app->thread())
        apply();
    else // the first lookup of a text may come from another thread
        QMetaObject::invokeMethod(app, apply, Qt::QueuedConnection);
}

QString XVLanguageManager::readAudioLanguageCode() const
{
    const AsrLanguage &row = kAsrLanguages[inTable(m_audioLanguageIndex, audioLanguageCount)];
    switch (m_asrLanguageType) {
    case 3:
    case 4:
        return QString::fromLatin1(row.aiui);
    case 1:
        return QString::fromLatin1(row.ifly);
    case 2:
        return QString::fromLatin1(row.google);
    default:
        return QString::fromLatin1(row.system);
    }
}

QString XVLanguageManager::readToLanguageCode() const
{
    return QString::fromLatin1(kToLanguages[inTable(m_toLanguageIndex, toLanguageCount)].baidu);
}

QString XVLanguageManager::readUILanguageName() const
{
    return localized(uiLanguageArray().value(int(inTable(m_uiLanguageIndex, uiLanguageCount))));
}

QString XVLanguageManager::readAudioLanguageName() const
{
    return asrLanguageArray().value(int(inTable(m_audioLanguageIndex, audioLanguageCount)));
}

QString XVLanguageManager::readToLanguageName() const
{
    return toLanguageArray().value(int(inTable(m_toLanguageIndex, toLanguageCount)));
}

void XVLanguageManager::initLanguageArray()
{
    m_uiLanguageArray = uiLanguageArray();
    m_asrLanguageArray = asrLanguageArray();
    m_toLanguageArray = toLanguageArray();
}
