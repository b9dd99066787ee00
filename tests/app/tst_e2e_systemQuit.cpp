// The system's quit requests on the real lumora: a logout's SIGTERM, `kill`, Ctrl+C in the
// terminal (SIGINT) and a closed terminal (SIGHUP) end the app the way its quit item does, with
// exit status 0 and the request in the log file (tst_AppDelegate checks that a setting changed
// just before is saved), from the first instant of the launch on, whatever standard streams it was
// started with (closed ones included). The app runs on the offscreen
// platform with a home of its own and its servers on a local peer; it marks its launch steps in a
// trace file (LUMORA_STARTUP_TRACE), which tells the test when to send the signal.
#include "support/HttpTestPeer.h"
#include "support/PrivateAppHome.h"
#include "support/ProgramRun.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <csignal>

namespace {

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class tst_e2e_systemQuit : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void signalQuitsAsTheQuitItemDoes_data();
    void signalQuitsAsTheQuitItemDoes();
};

void tst_e2e_systemQuit::signalQuitsAsTheQuitItemDoes_data()
{
    QTest::addColumn<int>("signal");
    QTest::addColumn<QString>("name");
    // The launch step after which the signal is sent.
    QTest::addColumn<QByteArray>("step");
    // A signal sent right after the first (0: none).
    QTest::addColumn<int>("then");
    // Standard streams the app is started without.
    QTest::addColumn<QList<int>>("closed");
    const QList<int> none;
    // The step main marks once the quit signals are watched and the log writer runs, before the
    // application object exists.
    QTest::newRow("SIGTERM at the first instant")
        << SIGTERM << "SIGTERM" << QByteArray("main") << 0 << none;
    QTest::newRow("SIGINT at the first instant")
        << SIGINT << "SIGINT" << QByteArray("main") << 0 << none;
    QTest::newRow("SIGHUP at the first instant")
        << SIGHUP << "SIGHUP" << QByteArray("main") << 0 << none;
    QTest::newRow("SIGTERM") << SIGTERM << "SIGTERM" << QByteArray("launch sequence") << 0 << none;
    QTest::newRow("SIGINT") << SIGINT << "SIGINT" << QByteArray("launch sequence") << 0 << none;
    QTest::newRow("SIGHUP") << SIGHUP << "SIGHUP" << QByteArray("launch sequence") << 0 << none;
    // A logout while the app starts: the launch ends first, then the app quits.
    QTest::newRow("SIGTERM during the launch")
        << SIGTERM << "SIGTERM" << QByteArray("delegate") << 0 << none;
    // A logout: SIGHUP and then SIGTERM. The teardown the hang-up started runs to its end.
    QTest::newRow("SIGTERM after a hang-up")
        << SIGHUP << "SIGHUP" << QByteArray("launch sequence") << SIGTERM << none;
    // `lumora </dev/null >&- 2>&-` and the like.
    QTest::newRow("SIGTERM, standard input closed")
        << SIGTERM << "SIGTERM" << QByteArray("launch sequence") << 0 << QList<int>{0};
    QTest::newRow("SIGTERM, standard output closed")
        << SIGTERM << "SIGTERM" << QByteArray("launch sequence") << 0 << QList<int>{1};
    QTest::newRow("SIGTERM, standard error closed")
        << SIGTERM << "SIGTERM" << QByteArray("launch sequence") << 0 << QList<int>{2};
    QTest::newRow("SIGTERM, standard output and error closed")
        << SIGTERM << "SIGTERM" << QByteArray("launch sequence") << 0 << QList<int>{1, 2};
    QTest::newRow("SIGTERM, all three closed")
        << SIGTERM << "SIGTERM" << QByteArray("launch sequence") << 0 << QList<int>{0, 1, 2};
}

void tst_e2e_systemQuit::signalQuitsAsTheQuitItemDoes()
{
    QFETCH(int, signal);
    QFETCH(QString, name);
    QFETCH(QByteArray, step);
    QFETCH(int, then);
    QFETCH(QList<int>, closed);

    HttpTestPeer peer;
    peer.setReply({200, "application/json", R"({"rc":0,"msg":"本地","data":{}})"});
    const PrivateAppHome home(peer);
    QVERIFY(home.isValid());

    ProgramRun app(QStringLiteral(LUMORA_EXECUTABLE), {}, home.environment());
    app.setClosedDescriptors(closed);
    QVERIFY(app.start());
    QTRY_VERIFY_WITH_TIMEOUT(home.reached(step), 60000);
    QCOMPARE(::kill(pid_t(app.pid()), signal), 0);
    const QString logFolder = home.logFolder();
    const auto log = [&logFolder] {
        const QStringList logs = QDir(logFolder).entryList({"*.log"}, QDir::Files);
        return logs.size() == 1 ? readAll(logFolder + QLatin1Char('/') + logs.first())
                                : QByteArray();
    };
    const QByteArray quitLine = (name + QStringLiteral(" received: quitting\n")).toUtf8();
    if (then != 0)
        QCOMPARE(::kill(pid_t(app.pid()), then), 0);
    // Until the app is done (and its log writer, unless standard error was closed: the writer holds
    // nothing of the test's then).
    QVERIFY(app.finish());
    QVERIFY2(!app.crashed() && app.exitCode() == 0, (app.out + app.err).constData());

    // The quit went the app's own way, into this launch's log file.
    QTRY_VERIFY2_WITH_TIMEOUT(log().contains(quitLine), log().constData(), 60000);
    QVERIFY2(!log().contains("ending at once"), log().constData());
    // Qt's lock file of the settings is gone.
    QCOMPARE(QDir(home.configFolder()).entryList({"*.lock"}, QDir::Files | QDir::Hidden),
             QStringList());
}

QTEST_GUILESS_MAIN(tst_e2e_systemQuit)
#include "tst_e2e_systemQuit.moc"
