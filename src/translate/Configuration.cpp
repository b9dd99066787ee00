#include "translate/Configuration.h"

#include "foundation/NSUserDefaultsMM.h"

namespace {
QString key(const char *name)
{
    return QString::fromLatin1(name);
}
} // namespace

Configuration *Configuration::shared()
{
    static Configuration *instance = new Configuration();
    return instance;
}

Configuration::Configuration()
{
    setup();
}

void Configuration::setup()
{
    // A missing or wrong-typed value is replaced in the store by the default first; each setter
    // then writes the value back, so afterwards the store agrees with the object.
    setAutoCopyTranslateResult(mm_read<bool>(key(AutoCopyKey), false));
    const QVariant identifier =
        mm_read(key(TranslateIdentifierKey), QVariant(), QMetaType::fromType<QString>());
    setTranslateIdentifier(identifier.isValid() ? std::optional<QString>(identifier.toString())
                                                : std::nullopt);
    setFrom(mm_read<quint64>(key(FromKey), 0));
    setTo(mm_read<quint64>(key(ToKey), 0));
    setIsPin(mm_read<bool>(key(PinKey), false));
    setIsFold(mm_read<bool>(key(FoldKey), false));
}

void Configuration::setAutoCopyTranslateResult(bool on)
{
    m_autoCopyTranslateResult = on;
    mm_write(on, key(AutoCopyKey));
}

void Configuration::setTranslateIdentifier(const std::optional<QString> &identifier)
{
    m_translateIdentifier = identifier;
    mm_write(identifier ? QVariant(*identifier) : QVariant(), key(TranslateIdentifierKey));
}

void Configuration::setFrom(TranslateLanguage language)
{
    m_from = language;
    mm_write(quint64(language), key(FromKey));
}

void Configuration::setTo(TranslateLanguage language)
{
    m_to = language;
    mm_write(quint64(language), key(ToKey));
}

void Configuration::setIsPin(bool on)
{
    m_isPin = on;
    mm_write(on, key(PinKey));
}

void Configuration::setIsFold(bool on)
{
    m_isFold = on;
    mm_write(on, key(FoldKey));
}

bool Configuration::launchAtStartup() const
{
    const QVariant stored = mm_read(key(LaunchAtStartupKey));
    return stored.typeId() == QMetaType::Bool && stored.toBool();
}

void Configuration::setLaunchAtStartup(bool on)
{
    mm_write(on, key(LaunchAtStartupKey));
}
