// Finding a session bus autolaunched on the X display without spawning dbus-launch: against
// windows of our own that hold the selection the way dbus-launch's do, and against a bus the real
// dbus-launch starts on the test's X server.
#include "platform/linux/AutolaunchedSessionBus.h"
#include "support/ScopedEnv.h"

#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstdlib>
#include <pwd.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace {

xcb_atom_t atom(xcb_connection_t *c, const QByteArray &name)
{
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, uint16_t(name.size()), name.constData()), nullptr);
    const xcb_atom_t result = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return result;
}

QByteArray machineId()
{
    for (const char *path : {"/var/lib/dbus/machine-id", "/etc/machine-id"}) {
        QFile file(QString::fromLatin1(path));
        if (file.open(QIODevice::ReadOnly))
            return file.readAll().trimmed();
    }
    return {};
}

// The dbus-launch processes started like this test starts it (libdbus passes --binary-syntax).
QSet<qint64> dbusLaunchProcesses()
{
    QSet<qint64> found;
    const QStringList pids = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString &pid : pids) {
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
        const QList<QByteArray> args =
            cmdline.open(QIODevice::ReadOnly) ? cmdline.readAll().split('\0') : QList<QByteArray>();
        if (args.value(0).endsWith("dbus-launch") && args.contains("--sh-syntax"))
            found.insert(pid.toLongLong());
    }
    return found;
}

} // namespace

class tst_AutolaunchedSessionBus : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_x = xcb_connect(nullptr, nullptr);
        QVERIFY2(!xcb_connection_has_error(m_x), "needs an X server (run under xvfb-run)");
    }
    void cleanupTestCase() { xcb_disconnect(m_x); }

    void readsTheOwnersAddress_data()
    {
        QTest::addColumn<bool>("owned");
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<int>("format");
        QTest::addColumn<QByteArray>("value"); // empty: no property
        QTest::addColumn<QByteArray>("expected");
        const QByteArray address("unix:path=/tmp/dbus-Xyz,guid=0123456789abcdef0123456789abcdef");
        QTest::newRow("address") << true << QByteArray("STRING") << 8 << address << address;
        QTest::newRow("with its terminator")
            << true << QByteArray("STRING") << 8 << QByteArray(address + '\0') << address;
        QTest::newRow("no owner") << false << QByteArray("STRING") << 8 << address << QByteArray();
        QTest::newRow("no property")
            << true << QByteArray("STRING") << 8 << QByteArray() << QByteArray();
        QTest::newRow("other type")
            << true << QByteArray("UTF8_STRING") << 8 << address << QByteArray();
        QTest::newRow("32-bit units")
            << true << QByteArray("STRING") << 32 << address << QByteArray();
        QTest::newRow("only a terminator")
            << true << QByteArray("STRING") << 8 << QByteArray(1, '\0') << QByteArray();
        QTest::newRow("nul inside") << true << QByteArray("STRING") << 8
                                    << QByteArray("unix:path=/a\0b", 14) << QByteArray();
    }
    void readsTheOwnersAddress()
    {
        QFETCH(bool, owned);
        QFETCH(QByteArray, type);
        QFETCH(int, format);
        QFETCH(QByteArray, value);
        QFETCH(QByteArray, expected);

        // A name of this test's own, so that no real bus on the display is involved.
        const QByteArray selection = autolaunchSelectionName(
            "lumora-test-" + QByteArray::number(getpid()), QTest::currentDataTag());
        QVERIFY(selection.startsWith("_DBUS_SESSION_BUS_SELECTION_lumora-test-"));
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(m_x)).data;
        const xcb_window_t window = xcb_generate_id(m_x);
        xcb_create_window(m_x, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        if (!value.isEmpty()) {
            xcb_change_property(m_x, XCB_PROP_MODE_REPLACE, window,
                                atom(m_x, "_DBUS_SESSION_BUS_ADDRESS"), atom(m_x, type),
                                uint8_t(format), uint32_t(value.size() * 8 / format),
                                value.constData());
        }
        if (owned)
            xcb_set_selection_owner(m_x, window, atom(m_x, selection), XCB_CURRENT_TIME);
        else
            atom(m_x, selection); // the name exists, nobody holds it
        xcb_flush(m_x);

        QCOMPARE(autolaunchedBusAddress(m_x, selection), expected);
        xcb_destroy_window(m_x, window);
        xcb_flush(m_x);
    }

    // The bus the real dbus-launch starts on this display is found, and named for libdbus only
    // where nothing else names a bus.
    void findsTheBusDbusLaunchStarted()
    {
        const QString dbusLaunch = QStandardPaths::findExecutable(QStringLiteral("dbus-launch"));
        QVERIFY2(!dbusLaunch.isEmpty(), "dbus-launch missing (scripts/install-deps installs it)");
        const QByteArray id = machineId();
        QVERIFY(!id.isEmpty());
        const passwd *user = getpwuid(getuid());
        QVERIFY(user);
        const QByteArray selection = autolaunchSelectionName(user->pw_name, id);
        const bool startedHere = autolaunchedBusAddress(m_x, selection).isEmpty();

        const QSet<qint64> launchersBefore = dbusLaunchProcesses();
        QProcess launch;
        launch.start(dbusLaunch, {QStringLiteral("--autolaunch=") + QString::fromLatin1(id),
                                  QStringLiteral("--sh-syntax"), QStringLiteral("--close-stderr")});
        QVERIFY(launch.waitForFinished(10000));
        const QString out = QString::fromLocal8Bit(launch.readAllStandardOutput());
        const QRegularExpressionMatch address =
            QRegularExpression(QStringLiteral("DBUS_SESSION_BUS_ADDRESS='([^']+)'")).match(out);
        const QRegularExpressionMatch pid =
            QRegularExpression(QStringLiteral("DBUS_SESSION_BUS_PID=(\\d+)")).match(out);
        QVERIFY2(address.hasMatch() && pid.hasMatch(), qPrintable(out));
        const QByteArray expected = address.captured(1).toLocal8Bit();
        // A bus started here is stopped again, with the dbus-launch that keeps it (which would
        // outlive the bus and the display otherwise).
        const pid_t daemon = pid_t(pid.captured(1).toInt());
        const auto stop = qScopeGuard([&] {
            if (!startedHere)
                return;
            ::kill(daemon, SIGTERM);
            for (const qint64 keeper : dbusLaunchProcesses())
                if (!launchersBefore.contains(keeper))
                    ::kill(pid_t(keeper), SIGKILL);
        });

        QCOMPARE(autolaunchedBusAddress(m_x, selection), expected);

        QTemporaryDir runtime;
        const ScopedEnv runtimeDir("XDG_RUNTIME_DIR", runtime.path());
        {
            const ScopedEnv unset("DBUS_SESSION_BUS_ADDRESS");
            useAutolaunchedSessionBus();
            QCOMPARE(qgetenv("DBUS_SESSION_BUS_ADDRESS"), expected);
        }
        {
            const ScopedEnv set("DBUS_SESSION_BUS_ADDRESS", QStringLiteral("unix:path=/elsewhere"));
            useAutolaunchedSessionBus();
            QCOMPARE(qgetenv("DBUS_SESSION_BUS_ADDRESS"), QByteArray("unix:path=/elsewhere"));
        }
        {
            // libdbus takes $XDG_RUNTIME_DIR/bus itself.
            QLocalServer bus;
            QVERIFY(bus.listen(runtime.filePath(QStringLiteral("bus"))));
            const ScopedEnv unset("DBUS_SESSION_BUS_ADDRESS");
            useAutolaunchedSessionBus();
            QVERIFY(!qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"));
        }
        {
            const ScopedEnv noDisplay("DISPLAY");
            const ScopedEnv unset("DBUS_SESSION_BUS_ADDRESS");
            useAutolaunchedSessionBus();
            QVERIFY(!qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"));
        }
    }

private:
    xcb_connection_t *m_x = nullptr;
};

QTEST_GUILESS_MAIN(tst_AutolaunchedSessionBus)
#include "tst_AutolaunchedSessionBus.moc"
