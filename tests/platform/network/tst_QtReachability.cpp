// Network reachability from Qt's NetworkManager backend against python3-dbusmock's
// networkmanager template on a private system bus: NetworkManager's global state, as it changes,
// becomes the app's reachability.
#include "platform/linux/LinuxPlatform.h"
#include "platform/network/Reachability.h"
#include "support/DBusMock.h"
#include "support/PrivateDBus.h"
#include "support/ScopedEnv.h"

#include <QNetworkInformation>
#include <QSignalSpy>
#include <QTest>

namespace {
const QString kNetworkManager = QStringLiteral("org.freedesktop.NetworkManager");

// NetworkManager's NMState values.
enum NMState : uint {
    Unknown = 0,
    Asleep = 10,
    Disconnected = 20,
    Connecting = 40,
    ConnectedLocal = 50,
    ConnectedSite = 60,
    ConnectedGlobal = 70,
};
} // namespace

class tst_QtReachability : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void followsNetworkManager();

private:
    std::unique_ptr<PrivateDBus> m_bus;
    std::unique_ptr<ScopedEnv> m_systemBus;
    std::unique_ptr<DBusMock> m_nm;
};

void tst_QtReachability::initTestCase()
{
    if (!ServiceProcess::available(QString::fromLatin1(PrivateDBus::kProgram)) ||
        !DBusMock::available())
        QSKIP("dbus-daemon or python3-dbusmock is missing (scripts/install-deps)");
    m_bus = std::make_unique<PrivateDBus>();
    QVERIFY(m_bus->start());
    m_systemBus = std::make_unique<ScopedEnv>("DBUS_SYSTEM_BUS_ADDRESS", m_bus->address());
    m_nm = std::make_unique<DBusMock>(m_bus.get(), DBusMock::Bus::System,
                                      QStringLiteral("networkmanager"), kNetworkManager);
    QVERIFY(m_nm->start());
}

void tst_QtReachability::followsNetworkManager()
{
    using S = Reachability::Status;
    std::unique_ptr<Reachability> reachability = createLinuxReachability();
    QCOMPARE(reachability->status(), S::Unknown); // not watching yet
    QSignalSpy changes(reachability.get(), &Reachability::statusChanged);
    reachability->startMonitoring();
    QVERIFY(QNetworkInformation::instance());
    QCOMPARE(QNetworkInformation::instance()->backendName(), QStringLiteral("networkmanager"));
    // The template starts connected to the internet; no medium is known, which is not cellular.
    QTRY_COMPARE(reachability->status(), S::ReachableViaWiFi);

    const QList<std::pair<NMState, S>> steps = {
        {Disconnected, S::NotReachable},
        {ConnectedGlobal, S::ReachableViaWiFi},
        {Unknown, S::Unknown},
        {ConnectedLocal, S::NotReachable},
        {ConnectedSite, S::ReachableViaWiFi},
        {Asleep, S::Unknown},
        {Connecting, S::Unknown},
        {ConnectedGlobal, S::ReachableViaWiFi},
    };
    S last = reachability->status();
    for (const auto &[state, expected] : steps) {
        const QByteArray step = QByteArray::number(state);
        changes.clear();
        QCOMPARE(m_nm->mockCall(QStringLiteral("/org/freedesktop"),
                                QStringLiteral("SetGlobalConnectionState"), {uint(state)})
                     .type(),
                 QDBusMessage::ReplyMessage);
        QTRY_COMPARE_WITH_TIMEOUT(reachability->status(), expected, 5000);
        if (expected != last) {
            QVERIFY2(!changes.isEmpty(), step.constData());
            QCOMPARE(changes.last().first().value<S>(), expected);
        }
        last = expected;
    }
}

QTEST_GUILESS_MAIN(tst_QtReachability)
#include "tst_QtReachability.moc"
