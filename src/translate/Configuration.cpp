#include "translate/Configuration.h"

#include "platform/UserDefaults.h"

#include <QMetaType>

Configuration *Configuration::shared()
{
    static Configuration *instance = new Configuration();
    return instance;
}

Configuration::Configuration(UserDefaults *defaults)
    : m_defaults(defaults ? defaults : UserDefaults::standardUserDefaults())
{
    setup();
}

QVariant Configuration::read(const char *key, const QVariant &defaultValue, int metaType)
{
    const QString k = QString::fromLatin1(key);
    const QVariant stored = m_defaults->objectForKey(k);
    if (stored.isValid()) {
        const int id = stored.typeId();
        const bool isNumber = id == QMetaType::Bool || id == QMetaType::Int
                              || id == QMetaType::UInt || id == QMetaType::LongLong
                              || id == QMetaType::ULongLong || id == QMetaType::Double;
        if (metaType == QMetaType::QString ? id == QMetaType::QString : isNumber)
            return stored;
    }
    if (defaultValue.isValid())
        m_defaults->setObject(defaultValue, k);
    else
        m_defaults->removeObjectForKey(k);
    m_defaults->synchronize();
    return defaultValue;
}

void Configuration::write(const char *key, const QVariant &value)
{
    const QString k = QString::fromLatin1(key);
    if (value.isValid())
        m_defaults->setObject(value, k);
    else
        m_defaults->removeObjectForKey(k);
    m_defaults->synchronize();
}

void Configuration::setup()
{
    // Any number counts: a stored language or switch written by another tool keeps its value.
    setAutoCopyTranslateResult(read(AutoCopyKey, false, QMetaType::Double).toBool());
    const QVariant identifier = read(TranslateIdentifierKey, QVariant(), QMetaType::QString);
    setTranslateIdentifier(identifier.isValid() ? std::optional<QString>(identifier.toString())
                                                : std::nullopt);
    setFrom(read(FromKey, quint64(0), QMetaType::Double).toULongLong());
    setTo(read(ToKey, quint64(0), QMetaType::Double).toULongLong());
    setIsPin(read(PinKey, false, QMetaType::Double).toBool());
    setIsFold(read(FoldKey, false, QMetaType::Double).toBool());
}

void Configuration::setAutoCopyTranslateResult(bool on)
{
    m_autoCopyTranslateResult = on;
    write(AutoCopyKey, on);
}

void Configuration::setTranslateIdentifier(const std::optional<QString> &identifier)
{
    m_translateIdentifier = identifier;
    write(TranslateIdentifierKey, identifier ? QVariant(*identifier) : QVariant());
}

void Configuration::setFrom(TranslateLanguage language)
{
    m_from = language;
    write(FromKey, quint64(language));
}

void Configuration::setTo(TranslateLanguage language)
{
    m_to = language;
    write(ToKey, quint64(language));
}

void Configuration::setIsPin(bool on)
{
    m_isPin = on;
    write(PinKey, on);
}

void Configuration::setIsFold(bool on)
{
    m_isFold = on;
    write(FoldKey, on);
}

bool Configuration::launchAtStartup() const
{
    return m_defaults->boolForKey(QString::fromLatin1(LaunchAtStartupKey), false);
}

void Configuration::setLaunchAtStartup(bool on)
{
    m_defaults->setObject(on, QString::fromLatin1(LaunchAtStartupKey));
    m_defaults->synchronize();
}
