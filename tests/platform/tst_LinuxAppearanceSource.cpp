// The freedesktop colour-scheme setting: how its values read, and the source against a mock of the
// desktop portal's settings (tests/support/services/portal_settings.py) on a private session bus.
#include "platform/appearance/linux/LinuxAppearanceSource.h"
#include "support/DBusMock.h"
#include "support/PrivateDBus.h"
#include "support/ScopedEnv.h"

#include <QDBusVariant>
#include <QSignalSpy>
#include <QTest>

namespace {
const QString kPortal = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kPortalMock = QStringLiteral("org.freedesktop.portal.Mock");
const QVariant kDark = QStringLiteral("Dark");
} // namespace

class tst_LinuxAppearanceSource : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void colorScheme_data();
    void colorScheme();
    void followsThePortal();
    void withoutTheSettingFollowsThePalette_data();
    void withoutTheSettingFollowsThePalette();

private:
    std::unique_ptr<DBusMock> startPortal(int colorScheme);

    std::unique_ptr<PrivateDBus> m_bus;
    std::unique_ptr<ScopedEnv> m_sessionBus;
};

void tst_LinuxAppearanceSource::initTestCase()
{
    // The services are needed by the portal tests only.
    if (!ServiceProcess::available(QString::fromLatin1(PrivateDBus::kProgram)) ||
        !DBusMock::available())
        return;
    m_bus = std::make_unique<PrivateDBus>();
    QVERIFY(m_bus->start());
    // Before anything in this process opens the session bus.
    m_sessionBus = std::make_unique<ScopedEnv>("DBUS_SESSION_BUS_ADDRESS", m_bus->address());
}

std::unique_ptr<DBusMock> tst_LinuxAppearanceSource::startPortal(int colorScheme)
{
    auto portal = std::make_unique<DBusMock>(
        m_bus.get(), DBusMock::Bus::Session,
        DBusMock::supportTemplate(QStringLiteral("portal_settings.py")), kPortal,
        QStringLiteral(R"({"color-scheme": %1})").arg(colorScheme));
    if (!portal->start())
        return nullptr;
    return portal;
}

void tst_LinuxAppearanceSource::colorScheme_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("dark"); // -1 unreadable
    auto wrap = [](const QVariant &v) { return QVariant::fromValue(QDBusVariant(v)); };
    QTest::newRow("prefer dark") << QVariant(1u) << 1;
    QTest::newRow("no preference") << QVariant(0u) << 0;
    QTest::newRow("prefer light") << QVariant(2u) << 0;
    QTest::newRow("wrapped once") << wrap(1u) << 1;
    QTest::newRow("wrapped twice") << wrap(wrap(1u)) << 1;
    QTest::newRow("text") << QVariant("dark") << -1;
    QTest::newRow("missing") << QVariant() << -1;
}

void tst_LinuxAppearanceSource::colorScheme()
{
    QFETCH(QVariant, value);
    QFETCH(int, dark);
    const auto result = LinuxAppearanceSource::darkFromColorScheme(value);
    if (dark < 0)
        QVERIFY(!result);
    else
        QCOMPARE(result, std::optional<bool>(dark == 1));
}

void tst_LinuxAppearanceSource::followsThePortal()
{
    if (!m_bus)
        QSKIP("dbus-daemon or python3-dbusmock is missing (scripts/install-deps)");
    const auto portal = startPortal(1);
    QVERIFY(portal);
    LinuxAppearanceSource source;
    QCOMPARE(source.interfaceStyle(), kDark);
    QSignalSpy changed(&source, &AppearanceSource::themeChanged);

    // The user switches, in a desktop's settings: each change is one themeChanged.
    const QList<std::pair<uint, QVariant>> steps = {
        {2u, QVariant()}, {1u, kDark}, {0u, QVariant()}, {1u, kDark}};
    for (const auto &[scheme, style] : steps) {
        const int before = int(changed.size());
        QCOMPARE(portal->call(kPortalPath, kPortalMock, QStringLiteral("SetColorScheme"), {scheme})
                     .type(),
                 QDBusMessage::ReplyMessage);
        QTRY_COMPARE(changed.size(), before + 1);
        QCOMPARE(source.interfaceStyle(), style);
    }

    // Another setting changing is not a theme change; signals come in order, so the next colour
    // change is the only one counted.
    const int before = int(changed.size());
    QCOMPARE(portal->call(kPortalPath, kPortalMock, QStringLiteral("EmitOtherSetting")).type(),
             QDBusMessage::ReplyMessage);
    QCOMPARE(portal->call(kPortalPath, kPortalMock, QStringLiteral("SetColorScheme"), {2u}).type(),
             QDBusMessage::ReplyMessage);
    QTRY_COMPARE(changed.size(), before + 1);
    QCOMPARE(source.interfaceStyle(), QVariant());
}

void tst_LinuxAppearanceSource::withoutTheSettingFollowsThePalette_data()
{
    QTest::addColumn<bool>("portalRuns");
    QTest::newRow("no portal") << false;
    // An older portal that has no appearance namespace answers "not found".
    QTest::newRow("portal without the setting") << true;
}

void tst_LinuxAppearanceSource::withoutTheSettingFollowsThePalette()
{
    QFETCH(bool, portalRuns);
    if (!m_bus)
        QSKIP("dbus-daemon or python3-dbusmock is missing (scripts/install-deps)");
    std::unique_ptr<DBusMock> portal;
    if (portalRuns) {
        portal = startPortal(-1);
        QVERIFY(portal);
    }
    LinuxAppearanceSource source;
    QSignalSpy changed(&source, &AppearanceSource::themeChanged);
    // A GUI-less process has no palette: light.
    QCOMPARE(source.interfaceStyle(), QVariant());
    QEvent paletteChange(QEvent::ApplicationPaletteChange);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &paletteChange);
    QCOMPARE(changed.size(), 1);
}

QTEST_GUILESS_MAIN(tst_LinuxAppearanceSource)
#include "tst_LinuxAppearanceSource.moc"
