// The system's quit requests on the real lumora: a logout's SIGTERM, `kill`, Ctrl+C in the
// terminal (SIGINT) and a closed terminal (SIGHUP) end the app the way its quit item does, with
// exit status 0 and the request in the log file (tst_AppDelegate checks that a setting changed
// just before is saved), from the first instant of the launch on, whatever standard streams it was
// started with (closed ones included); whoever reads the app's output sees its end then, even
// while a program the app opened still runs. The app runs on the offscreen
// platform with a home of its own and its servers on a local peer; it marks its launch steps in a
// trace file (LUMORA_STARTUP_TRACE), which tells the test when to send the signal.
#include "support/FileContents.h"
#include "support/HttpTestPeer.h"
#include "support/PrivateAppHome.h"
#include "support/ProgramRun.h"

#include <QDir>
#include <QScopeGuard>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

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
    // A program the app opened still runs when it quits: the test holds the log's pipe in its
    // place.
    QTest::addColumn<bool>("programStillRuns");
    const QList<int> none;
    // The step main marks once the quit signals are watched and the log writer runs, before the
    // application object exists.
    QTest::newRow("SIGTERM at the first instant")
        << SIGTERM << "SIGTERM" << QByteArray("main") << 0 << none << false;
    QTest::newRow("SIGINT at the first instant")
        << SIGINT << "SIGINT" << QByteArray("main") << 0 << none << false;
    QTest::newRow("SIGHUP at the first instant")
        << SIGHUP << "SIGHUP" << QByteArray("main") << 0 << none << false;
    QTest::newRow("SIGTERM") << SIGTERM << "SIGTERM" << QByteArray("launch sequence") << 0 << none
                             << false;
    QTest::newRow("SIGINT") << SIGINT << "SIGINT" << QByteArray("launch sequence") << 0 << none
                            << false;
    QTest::newRow("SIGHUP") << SIGHUP << "SIGHUP" << QByteArray("launch sequence") << 0 << none
                            << false;
    // A logout while the app starts: the launch ends first, then the app quits.
    QTest::newRow("SIGTERM during the launch")
        << SIGTERM << "SIGTERM" << QByteArray("delegate") << 0 << none << false;
    // A logout: SIGHUP and then SIGTERM. The teardown the hang-up started runs to its end.
    QTest::newRow("SIGTERM after a hang-up")
        << SIGHUP << "SIGHUP" << QByteArray("launch sequence") << SIGTERM << none << false;
    // `lumora </dev/null >&- 2>&-` and the like.
    QTest::newRow("SIGTERM, standard input closed")
        << SIGTERM << "SIGTERM" << QByteArray("launch sequence") << 0 << QList<int>{0} << false;
    QTest::newRow("SIGTERM, standard output closed")
        << SIGTERM << "SIGTERM" << QByteArray("launch sequence") << 0 << QList<int>{1} << false;
    QTest::newRow("SIGTERM, standard error closed")
        << SIGTERM << "SIGTERM" << QByteArray("launch sequence") << 0 << QList<int>{2} << false;
    QTest::newRow("SIGTERM, standard output and error closed")
        << SIGTERM << "SIGTERM" << QByteArray("launch sequence") << 0 << QList<int>{1, 2} << false;
    QTest::newRow("SIGTERM, all three closed")
        << SIGTERM << "SIGTERM" << QByteArray("launch sequence") << 0 << QList<int>{0, 1, 2}
        << false;
    // `lumora 2>&1 | cat`, a `$(lumora)`, a launcher that reads the app's output: its end comes
    // with the app's, not with the last program the app opened.
    QTest::newRow("SIGTERM while a program the app opened runs")
        << SIGTERM << "SIGTERM" << QByteArray("launch sequence") << 0 << none << true;
}

void tst_e2e_systemQuit::signalQuitsAsTheQuitItemDoes()
{
    QFETCH(int, signal);
    QFETCH(QString, name);
    QFETCH(QByteArray, step);
    QFETCH(int, then);
    QFETCH(QList<int>, closed);
    QFETCH(bool, programStillRuns);

    HttpTestPeer peer;
    peer.setReply(PrivateAppHome::quietReply());
    const PrivateAppHome home(peer);
    QVERIFY(home.isValid());

    ProgramRun app(QStringLiteral(LUMORA_EXECUTABLE), {}, home.environment());
    app.setClosedDescriptors(closed);
    QVERIFY(app.start());
    QTRY_VERIFY_WITH_TIMEOUT(home.reached(step), 60000);
    // A program the app opened that still runs when it quits: the test holds the log's pipe in its
    // place, up to the end of the test whatever fails (the log writer lives as long).
    int program = -1;
    const auto closeProgram = qScopeGuard([&program] {
        if (program >= 0)
            ::close(program);
    });
    if (programStillRuns) {
        // The app's standard error is the log's pipe by now: opened, it is the test's own, as a
        // program the app opened inherits it.
        const QByteArray appErr = "/proc/" + QByteArray::number(app.pid()) + "/fd/2";
        program = ::open(appErr.constData(), O_WRONLY | O_CLOEXEC);
        QVERIFY2(program >= 0, std::strerror(errno));
        struct stat st = {};
        QVERIFY(::fstat(program, &st) == 0 && S_ISFIFO(st.st_mode));
    }
    QCOMPARE(::kill(pid_t(app.pid()), signal), 0);
    const QString logFolder = home.logFolder();
    const auto log = [&logFolder] {
        const QStringList logs = QDir(logFolder).entryList({"*.log"}, QDir::Files);
        return logs.size() == 1 ? fileContents(logFolder + QLatin1Char('/') + logs.first())
                                : QByteArray();
    };
    const QByteArray quitLine = (name + QStringLiteral(" received: quitting\n")).toUtf8();
    if (then != 0)
        QCOMPARE(::kill(pid_t(app.pid()), then), 0);
    // Until the app is done and its standard output and error have ended: the log writer lets go
    // of the app's original standard error once it has the log file.
    QVERIFY(app.finishProgram());
    QVERIFY2(!app.crashed() && app.exitCode() == 0, (app.out + app.err).constData());
    const QByteArray lateLine = "a program the app opened, writing after the app\n";
    if (programStillRuns) {
        QCOMPARE(::write(program, lateLine.constData(), size_t(lateLine.size())),
                 ssize_t(lateLine.size()));
        ::close(std::exchange(program, -1));
    }
    // Until the log writer has ended too (nothing holds the log's pipe any more).
    QVERIFY(app.finish());

    // The quit went the app's own way, into this launch's log file, and so did what a program the
    // app opened wrote after it.
    QTRY_VERIFY2_WITH_TIMEOUT(log().contains(quitLine), log().constData(), 60000);
    QVERIFY2(!log().contains("ending at once"), log().constData());
    QVERIFY2(log().contains(lateLine) == programStillRuns, log().constData());
    // Qt's lock file of the settings is gone.
    QCOMPARE(QDir(home.configFolder()).entryList({"*.lock"}, QDir::Files | QDir::Hidden),
             QStringList());
}

QTEST_GUILESS_MAIN(tst_e2e_systemQuit)
#include "tst_e2e_systemQuit.moc"
