#include "platform/locale/PreferredLanguages.h"

#include "platform/linux/LinuxPlatform.h"

#include <QLocale>

namespace {

// Formats a locale the way language preferences are usually written: "fr-FR", "en-GB", and with
// the script for Chinese, whose script tells the two written forms apart ("zh-Hans-CN").
QString tagOf(const QLocale &locale)
{
    if (locale.language() == QLocale::C)
        return QStringLiteral("en-US");
    QString tag = QLocale::languageToCode(locale.language());
    if (locale.language() == QLocale::Chinese && locale.script() != QLocale::AnyScript)
        tag += QLatin1Char('-') + QLocale::scriptToCode(locale.script());
    if (locale.territory() != QLocale::AnyTerritory)
        tag += QLatin1Char('-') + QLocale::territoryToCode(locale.territory());
    return tag;
}

class SystemPreferredLanguages final : public PreferredLanguages
{
public:
    QStringList preferredLanguages() const override
    {
        QStringList tags;
        for (const QString &name : QLocale::system().uiLanguages()) {
            const QString tag = tagOf(QLocale(name));
            if (!tags.contains(tag))
                tags << tag;
        }
        if (tags.isEmpty())
            tags << tagOf(QLocale::system());
        return tags;
    }
};

} // namespace

std::unique_ptr<PreferredLanguages> createLinuxPreferredLanguages()
{
    return std::make_unique<SystemPreferredLanguages>();
}
