// The quit signals as the app's own quit requests: each signal reaches the handler on the main
// thread, from the event loop, and the process goes on instead of ending on the spot.
#include "platform/quit/linux/SignalQuitRequests.h"

#include <QTest>
#include <QThread>
#include <csignal>

namespace {
// Sets a signal's disposition for a test and puts the former one back.
class ScopedDisposition
{
public:
    ScopedDisposition(int signal, void (*handler)(int))
        : m_signal(signal)
    {
        struct sigaction action = {};
        action.sa_handler = handler;
        sigemptyset(&action.sa_mask);
        sigaction(signal, &action, &m_former);
    }
    ~ScopedDisposition() { sigaction(m_signal, &m_former, nullptr); }
    ScopedDisposition(const ScopedDisposition &) = delete;
    ScopedDisposition &operator=(const ScopedDisposition &) = delete;

private:
    int m_signal;
    struct sigaction m_former = {};
};

void (*dispositionOf(int signal))(int)
{
    struct sigaction current = {};
    sigaction(signal, nullptr, &current);
    return current.sa_handler;
}
} // namespace

class tst_SignalQuitRequests : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void signalBecomesQuitRequest_data();
    void signalBecomesQuitRequest();
    void ignoredSignalStaysIgnored();
};

void tst_SignalQuitRequests::signalBecomesQuitRequest_data()
{
    QTest::addColumn<int>("signal");
    QTest::addColumn<QString>("name");
    QTest::newRow("SIGTERM") << SIGTERM << QStringLiteral("SIGTERM");
    QTest::newRow("SIGINT") << SIGINT << QStringLiteral("SIGINT");
    QTest::newRow("SIGHUP") << SIGHUP << QStringLiteral("SIGHUP");
}

void tst_SignalQuitRequests::signalBecomesQuitRequest()
{
    QFETCH(int, signal);
    QFETCH(QString, name);
    const ScopedDisposition byDefault(signal, SIG_DFL);
    {
        SignalQuitRequests requests;
        QVERIFY(requests.isWatching());

        // Before a handler is set the request waits; the process lives on.
        QCOMPARE(raise(signal), 0);
        QStringList seen;
        QThread *handlerThread = nullptr;
        requests.setQuitHandler([&](const QString &request) {
            seen << request;
            handlerThread = QThread::currentThread();
        });
        QTRY_COMPARE(seen, QStringList{name});
        QCOMPARE(handlerThread, QThread::currentThread());

        // Two more, each its own request.
        QCOMPARE(raise(signal), 0);
        QCOMPARE(raise(signal), 0);
        QTRY_COMPARE(seen, QStringList({name, name, name}));
    }
    // Given back as it was.
    QVERIFY(dispositionOf(signal) == SIG_DFL);
}

void tst_SignalQuitRequests::ignoredSignalStaysIgnored()
{
    // Started under nohup: the terminal's hang-up is not a quit.
    const ScopedDisposition ignored(SIGHUP, SIG_IGN);
    SignalQuitRequests requests;
    QStringList seen;
    requests.setQuitHandler([&seen](const QString &request) { seen << request; });
    QCOMPARE(raise(SIGHUP), 0);
    QCOMPARE(raise(SIGTERM), 0);
    QTRY_COMPARE(seen, QStringList{QStringLiteral("SIGTERM")});
    QVERIFY(dispositionOf(SIGHUP) == SIG_IGN);
}

QTEST_GUILESS_MAIN(tst_SignalQuitRequests)
#include "tst_SignalQuitRequests.moc"
