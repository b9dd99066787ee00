#include "foundation/HLMLocalizedString.h"

#include "foundation/XVLanguageManager.h"
#include "platform/Platform.h"
#include "platform/locale/PreferredLanguages.h"

#include <QDebug>
#include <QHash>
#include <QMutex>
#include <QResource>
#include <QTranslator>
#include <algorithm>
#include <memory>

namespace {

// Two or three letters, then at most one part of two to four letters after a hyphen.
bool isPlainTag(const QString &code)
{
    const auto letters = [](QStringView part) {
        return std::all_of(part.begin(), part.end(), [](QChar c) {
            return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
                   (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
        });
    };
    const qsizetype hyphen = code.indexOf(QLatin1Char('-'));
    const QStringView language = QStringView(code).left(hyphen < 0 ? code.size() : hyphen);
    if (language.size() < 2 || language.size() > 3 || !letters(language))
        return false;
    if (hyphen < 0)
        return true;
    const QStringView region = QStringView(code).mid(hyphen + 1);
    return region.size() >= 2 && region.size() <= 4 && letters(region);
}

// A resource folder's entry names, read from the resource tree without the file information a QDir
// listing builds for every entry (the tables' folder has some 150 of them).
class ResourceFolder : public QResource
{
public:
    using QResource::children;
    using QResource::QResource;
};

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
        // Codes are plain tags ("zh-Hans"); anything else cannot name a table. The names are
        // compared as text: the first lookup comes while the window is being made, and a
        // wildcard would compile a regular expression for it.
        if (isPlainTag(code)) {
            const QString folder = QStringLiteral(":/i18n");
            const QString suffix = QLatin1Char('_') + code + QLatin1String(".qm");
            QStringList names = ResourceFolder(folder).children();
            std::sort(names.begin(), names.end());
            for (const QString &name : std::as_const(names)) {
                if (name.size() > suffix.size() && name.endsWith(suffix))
                    files << folder + QLatin1Char('/') + name;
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
