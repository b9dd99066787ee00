#include "platform/appearance/linux/LinuxAppearanceSource.h"

#include "platform/linux/LinuxPlatform.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDebug>
#include <QEvent>
#include <QGuiApplication>
#include <QPalette>

namespace {
const char kService[] = "org.freedesktop.portal.Desktop";
const char kPath[] = "/org/freedesktop/portal/desktop";
const char kInterface[] = "org.freedesktop.portal.Settings";
const char kNamespace[] = "org.freedesktop.appearance";
const char kKey[] = "color-scheme";

QVariant unwrap(QVariant value)
{
    // The portal's Read wraps the value in one or two variants.
    for (int i = 0; i < 3 && value.canConvert<QDBusVariant>(); ++i)
        value = value.value<QDBusVariant>().variant();
    return value;
}
} // namespace

std::unique_ptr<AppearanceSource> createLinuxAppearanceSource()
{
    return std::make_unique<LinuxAppearanceSource>();
}

LinuxAppearanceSource::LinuxAppearanceSource()
{
    if (const auto dark = readPortal()) {
        m_usePortal = true;
        m_portalDark = *dark;
        QDBusConnection::sessionBus().connect(
            QString::fromLatin1(kService), QString::fromLatin1(kPath),
            QString::fromLatin1(kInterface), QStringLiteral("SettingChanged"), this,
            SLOT(onSettingChanged(QString, QString, QDBusVariant)));
    } else if (QCoreApplication *app = QCoreApplication::instance()) {
        app->installEventFilter(this);
    }
}

std::optional<bool> LinuxAppearanceSource::darkFromColorScheme(const QVariant &value)
{
    const QVariant v = unwrap(value);
    bool ok = false;
    const uint scheme = v.toUInt(&ok);
    if (!ok)
        return std::nullopt;
    return scheme == 1;
}

std::optional<bool> LinuxAppearanceSource::readPortal() const
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return std::nullopt;
    QDBusMessage call =
        QDBusMessage::createMethodCall(QString::fromLatin1(kService), QString::fromLatin1(kPath),
                                       QString::fromLatin1(kInterface), QStringLiteral("Read"));
    call << QString::fromLatin1(kNamespace) << QString::fromLatin1(kKey);
    const QDBusMessage reply = bus.call(call, QDBus::Block, 1000);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return std::nullopt;
    return darkFromColorScheme(reply.arguments().constFirst());
}

QVariant LinuxAppearanceSource::interfaceStyle() const
{
    bool dark = false;
    if (m_usePortal) {
        dark = m_portalDark;
    } else if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        dark = QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
    }
    return dark ? QVariant(QStringLiteral("Dark")) : QVariant();
}

bool LinuxAppearanceSource::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == QCoreApplication::instance() &&
        event->type() == QEvent::ApplicationPaletteChange)
        Q_EMIT themeChanged();
    return AppearanceSource::eventFilter(watched, event);
}

void LinuxAppearanceSource::onSettingChanged(const QString &nameSpace, const QString &key,
                                             const QDBusVariant &value)
{
    if (nameSpace != QLatin1String(kNamespace) || key != QLatin1String(kKey))
        return;
    if (const auto dark = darkFromColorScheme(value.variant())) {
        m_portalDark = *dark;
        Q_EMIT themeChanged();
    }
}
