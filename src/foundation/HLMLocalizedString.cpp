#include "foundation/HLMLocalizedString.h"

#include "foundation/XVLanguageManager.h"
#include "platform/Platform.h"
#include "platform/locale/PreferredLanguages.h"

#include <QDebug>
#include <QDir>
#include <QHash>
#include <QMutex>
#include <QRegularExpression>
#include <QTranslator>
#include <memory>

namespace {

// Compiled tables, loaded once per file. Resources never change while the program runs, so the
// file list of each code is kept too; the interface language itself is read on every lookup.
class TableCache
{
public:
    static TableCache &instance()
    {
        static auto *cache = new TableCache();
        return *cache;
    }

    QStringList files(const QString &code)
    {
        QMutexLocker lock(&m_mutex);
        return filesLocked(code);
    }

    QString translate(const QString &key, const QString &code)
    {
        QMutexLocker lock(&m_mutex);
        const QByteArray source = key.toUtf8();
        for (const QString &file : filesLocked(code)) {
            QTranslator *table = tableLocked(file);
            if (!table)
                continue;
            const QString found = table->translate(HLMLocalizedString::context, source.constData());
            if (!found.isEmpty())
                return found;
        }
        return key;
    }

private:
    QStringList filesLocked(const QString &code)
    {
        auto it = m_files.constFind(code);
        if (it != m_files.constEnd())
            return *it;
        QStringList files;
        // Codes are plain tags ("zh-Hans"); anything else cannot name a table.
        static const QRegularExpression validCode(
            QStringLiteral("^[A-Za-z]{2,3}(-[A-Za-z]{2,4})?$"));
        if (validCode.match(code).hasMatch()) {
            const QDir dir(QStringLiteral(":/i18n"));
            for (const QString &name :
                 dir.entryList({QStringLiteral("*_%1.qm").arg(code)}, QDir::Files, QDir::Name)) {
                files << dir.filePath(name);
            }
        }
        m_files.insert(code, files);
        return files;
    }

    QTranslator *tableLocked(const QString &file)
    {
        auto it = m_tables.find(file);
        if (it == m_tables.end()) {
            auto table = std::make_shared<QTranslator>();
            if (!table->load(file)) {
                qWarning().noquote() << "Localisation table could not be loaded:" << file;
                table.reset();
            }
            it = m_tables.insert(file, table);
        }
        return it->get();
    }

    QMutex m_mutex;
    QHash<QString, QStringList> m_files;
    QHash<QString, std::shared_ptr<QTranslator>> m_tables;
};

QString firstPreferredLanguage()
{
    const QStringList languages = Platform::get<PreferredLanguages>()->preferredLanguages();
    return languages.value(0);
}

} // namespace

int HLMLocalizedString::hlmLocalizedInt()
{
    const QString first = firstPreferredLanguage();
    qInfo().noquote() << QStringLiteral("系统语言：%1").arg(first);
    static const char *const order[] = {"zh-Hans", "zh-Hant", "en", "fr", "ja"};
    for (int i = 0; i < 5; ++i) {
        if (first.contains(QLatin1String(order[i])))
            return i;
    }
    return 2;
}

QString HLMLocalizedString::hlmAppLocalizedString(const QString &key)
{
    return localizedStringForCode(
        key, XVLanguageManager::sharedXVLanguageManager()->readUILanguageCode());
}

QString HLMLocalizedString::hlmLocalizedString(const QString &key)
{
    const QString first = firstPreferredLanguage();
    QString code = QStringLiteral("en");
    if (first.contains(QLatin1String("en")))
        code = QStringLiteral("en");
    else if (first.contains(QLatin1String("zh-Hant")))
        code = QStringLiteral("zh-Hant");
    else if (first.contains(QLatin1String("zh-Hans")))
        code = QStringLiteral("zh-Hans");
    return localizedStringForCode(key, code);
}

QString HLMLocalizedString::localizedStringForCode(const QString &key, const QString &code)
{
    if (key.isEmpty())
        return key;
    return TableCache::instance().translate(key, code);
}

QStringList HLMLocalizedString::tableFilesForCode(const QString &code)
{
    return TableCache::instance().files(code);
}
