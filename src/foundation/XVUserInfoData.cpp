#include "foundation/XVUserInfoData.h"

#include "foundation/NSStringEncryption.h"
#include "foundation/net/XVHttpRequestManager.h"
#include "foundation/net/XVStatisticalEventModel.h"
#include "platform/UserDefaults.h"

#include <QDebug>
#include <QRegularExpression>
#include <QUuid>

namespace {
const char kBootUp[] = "bootUpSwitchKey";
const char kWordInput[] = "wordInputSwitchKey";
const char kSprtPunc[] = "sprtPuncSwitchKey";
const char kMagnifying[] = "MagnifyingSwitchKey";
const char kCaptionColor[] = "captionWordColorKey";
const char kLaserColor[] = "digitalLaserColorKey";
const char kLargeNum[] = "largeNumKey";
const char kNoRemind[] = "NoRemindVersionKey";
const char kClientID[] = "clientIDKey";

const QList<QStringList> &dpiLists()
{
    static const QList<QStringList> lists = {
        {"600dpi", "800dpi", "1000dpi", "1200dpi", "1600dpi"},
        {"1200dpi", "1400dpi", "1600dpi", "1800dpi", "2000dpi", "2400dpi"},
        {"600dpi", "800dpi", "1000dpi", "1300dpi", "1600dpi"},
        {"800dpi", "1000dpi", "1200dpi", "1600dpi"},
        {"800dpi", "1000dpi", "1200dpi", "1600dpi"},
        {"800dpi", "1200dpi", "1600dpi", "2400dpi", "3200dpi", "4000dpi"},
        {"400dpi", "500dpi", "600dpi", "800dpi", "1000dpi", "1200dpi", "1600dpi"},
    };
    return lists;
}

const QList<int> kType2Codes = {32, 37, 42, 48, 54, 63};
const QList<int> kType6Codes = {13, 20, 27, 40, 54, 67};
} // namespace

XVUserInfoData *XVUserInfoData::sharedXVUserInfoData()
{
    static auto *instance = new XVUserInfoData();
    return instance;
}

XVUserInfoData::StatisticsSink &XVUserInfoData::defaultStatisticsSink()
{
    static StatisticsSink sink = [](const XVStatisticalEventModel &model) {
        XVHttpRequestManager::sharedXVHttpRequestManager()->sendPostRequestWithStatisticalModel(
            model);
    };
    return sink;
}

XVUserInfoData::XVUserInfoData(UserDefaults *defaults, StatisticsSink sink)
    : m_defaults(defaults)
    , m_sink(std::move(sink))
{
    UserDefaults *d = store();
    m_bootUpSwitch = d->boolForKey(kBootUp, false);
    m_wordInputSwitch = d->boolForKey(kWordInput, false);
    m_sprtPuncSwitch = d->boolForKey(kSprtPunc, true);
    m_MagnifyingSwitch = d->boolForKey(kMagnifying, false);
    m_captionWordColor = readColor(kCaptionColor).value_or(QColor(Qt::red));
    m_digitalLaserColor = readColor(kLaserColor).value_or(QColor(Qt::red));
    m_largeNum = d->doubleForKey(kLargeNum, 1.5);
    m_NoRemindVersion = d->stringForKey(kNoRemind, QStringLiteral(""));
    m_clientID = d->stringForKey(kClientID);
    if (m_clientID.isEmpty())
        m_clientID = createCUID(QStringLiteral(""));
}

UserDefaults *XVUserInfoData::store() const
{
    return m_defaults ? m_defaults : UserDefaults::standardUserDefaults();
}

void XVUserInfoData::writeBool(const char *key, bool value)
{
    store()->setBool(value, QString::fromLatin1(key));
    store()->synchronize();
}

void XVUserInfoData::recordSwitch(const QString &name, const QString &idOn, const QString &idOff,
                                  bool on)
{
    XVStatisticalEventModel model;
    model.eventTypeName = name;
    model.eventInfo = on ? QStringLiteral("开") : QStringLiteral("关");
    model.eventTypeId = on ? idOn : idOff;
    const StatisticsSink &sink = m_sink ? m_sink : defaultStatisticsSink();
    if (sink)
        sink(model);
}

void XVUserInfoData::setBootUpSwitch(bool on)
{
    if (on == m_bootUpSwitch)
        return;
    m_bootUpSwitch = on;
    writeBool(kBootUp, on);
    recordSwitch(QStringLiteral("开机自启开关"), QStringLiteral("19"), QStringLiteral("19"), on);
}

void XVUserInfoData::setWordInputSwitch(bool on)
{
    if (on == m_wordInputSwitch)
        return;
    m_wordInputSwitch = on;
    writeBool(kWordInput, on);
    recordSwitch(QStringLiteral("划词翻译开关"), QStringLiteral("11"), QStringLiteral("12"), on);
}

void XVUserInfoData::setSprtPuncSwitch(bool on)
{
    if (on == m_sprtPuncSwitch)
        return;
    m_sprtPuncSwitch = on;
    writeBool(kSprtPunc, on);
    recordSwitch(QStringLiteral("识别带标点开关"), QStringLiteral("15"), QStringLiteral("16"), on);
}

void XVUserInfoData::setMagnifyingSwitch(bool on)
{
    if (on == m_MagnifyingSwitch)
        return;
    m_MagnifyingSwitch = on;
    writeBool(kMagnifying, on);
}

void XVUserInfoData::setCaptionWordColor(const QColor &color)
{
    if (color == m_captionWordColor)
        return;
    m_captionWordColor = color;
    writeColor(kCaptionColor, color);
}

void XVUserInfoData::setDigitalLaserColor(const QColor &color)
{
    if (color == m_digitalLaserColor)
        return;
    m_digitalLaserColor = color;
    writeColor(kLaserColor, color);
}

void XVUserInfoData::setLargeNum(double value)
{
    if (value == m_largeNum)
        return;
    m_largeNum = value;
    store()->setDouble(value, QString::fromLatin1(kLargeNum));
    store()->synchronize();
}

void XVUserInfoData::setNoRemindVersion(const QString &version)
{
    if (version == m_NoRemindVersion)
        return;
    m_NoRemindVersion = version;
    store()->setString(version, QString::fromLatin1(kNoRemind));
    store()->synchronize();
}

XVMouseInfoItem *XVUserInfoData::mouseInfoItem()
{
    if (!m_mouseInfoItem)
        m_mouseInfoItem = std::make_unique<XVMouseInfoItem>(m_defaults);
    return m_mouseInfoItem.get();
}

void XVUserInfoData::setMouseInfoItem(std::unique_ptr<XVMouseInfoItem> item)
{
    m_mouseInfoItem = std::move(item);
}

void XVUserInfoData::setMouseDpiArrayWithType(int type)
{
    if (type >= 1 && type <= dpiLists().size())
        m_dpiArray = dpiLists().at(type - 1);
}

QStringList XVUserInfoData::getMouseDpiArray() const
{
    return m_dpiArray.value_or(dpiLists().first());
}

int XVUserInfoData::getIndexWithDpiNum(int dpiNum)
{
    const int type = mouseInfoItem()->type();
    int index = dpiNum;
    switch (type) {
    case 2:
        index = std::max<int>(0, kType2Codes.indexOf(dpiNum));
        break;
    case 5:
        index = dpiNum - 3;
        break;
    case 6:
        if (dpiNum == 2)
            index = 2;
        else
            index = std::max<int>(0, kType6Codes.indexOf(dpiNum));
        break;
    default:
        break;
    }
    // A code the table does not know must never select a position before the first item.
    return std::max(0, index);
}

int XVUserInfoData::getDpiNumWithIndex(int index)
{
    switch (mouseInfoItem()->type()) {
    case 2:
        return (index >= 0 && index < kType2Codes.size()) ? kType2Codes.at(index) : index;
    case 5:
        return index + 3;
    case 6:
        return (index >= 0 && index < kType6Codes.size()) ? kType6Codes.at(index) : index;
    default:
        return index;
    }
}

QColor XVUserInfoData::getCaptionWordColor() const
{
    return readColor(kCaptionColor).value_or(QColor(Qt::yellow));
}

QColor XVUserInfoData::getDigitalLaserColor() const
{
    return readColor(kLaserColor).value_or(QColor(Qt::red));
}

QString XVUserInfoData::createCUID(const QString &prefix)
{
    const QString uuid = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    const QString cuid = xv_md5(QStringLiteral("%1-%2").arg(prefix, uuid));
    qInfo().noquote() << QStringLiteral("uuid:%1").arg(cuid);
    return cuid;
}

QString XVUserInfoData::colorToText(const QColor &color)
{
    const QColor c = color.toRgb();
    return QStringLiteral("#%1%2%3%4")
        .arg(c.red(), 2, 16, QLatin1Char('0'))
        .arg(c.green(), 2, 16, QLatin1Char('0'))
        .arg(c.blue(), 2, 16, QLatin1Char('0'))
        .arg(c.alpha(), 2, 16, QLatin1Char('0'))
        .toUpper();
}

std::optional<QColor> XVUserInfoData::colorFromText(const QString &text)
{
    static const QRegularExpression re(QStringLiteral("^#[0-9A-Fa-f]{8}$"));
    if (!re.match(text).hasMatch())
        return std::nullopt;
    const uint v = text.mid(1).toUInt(nullptr, 16);
    return QColor((v >> 24) & 0xff, (v >> 16) & 0xff, (v >> 8) & 0xff, v & 0xff);
}

std::optional<QColor> XVUserInfoData::readColor(const char *key) const
{
    const auto text = store()->stringValue(QString::fromLatin1(key));
    if (!text)
        return std::nullopt;
    return colorFromText(*text);
}

void XVUserInfoData::writeColor(const char *key, const QColor &color)
{
    store()->setString(colorToText(color), QString::fromLatin1(key));
    store()->synchronize();
}
