#include "foundation/HLMLocalizedString.h"
#include "foundation/XVNotifications.h"
#include "platform/NotificationCenter.h"
#include "support/ClosedPort.h"
#include "support/LogRecorder.h"
#include "support/TestEnvironment.h"

#include "voice/XVSocketManager.h"
#include <memory>

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

namespace {

// The recognition service: accepts connections on 127.0.0.1 and keeps what it received on each.
class RecognitionPeer : public QObject
{
public:
    RecognitionPeer()
    {
        QVERIFY(m_server.listen(QHostAddress::LocalHost, 0));
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *s = m_server.nextPendingConnection()) {
                m_connections << s;
                m_received << QByteArray();
                const qsizetype index = m_connections.size() - 1;
                connect(s, &QTcpSocket::readyRead, this,
                        [this, s, index] { m_received[index] += s->readAll(); });
            }
        });
    }
    quint16 port() const { return m_server.serverPort(); }
    QList<QTcpSocket *> connections() const { return m_connections; }
    QByteArray received(qsizetype index) const { return m_received.value(index); }

private:
    QTcpServer m_server;
    QList<QTcpSocket *> m_connections;
    QList<QByteArray> m_received;
};

// Both result notifications, in the order they were posted.
struct Results
{
    Results()
    {
        auto *center = NotificationCenter::defaultCenter();
        m_tokens << center->addObserver(
            XVNotifications::HadASRResultSuccessNotification, nullptr,
            [this](const QVariant &o, const QVariantMap &) { posted << "ok:" + o.toString(); });
        m_tokens << center->addObserver(
            XVNotifications::HadASRResultFailNotification, nullptr,
            [this](const QVariant &o, const QVariantMap &) { posted << "fail:" + o.toString(); });
    }
    ~Results()
    {
        for (auto token : m_tokens)
            NotificationCenter::defaultCenter()->removeObserver(token);
    }
    QStringList posted;

private:
    QList<NotificationCenter::Token> m_tokens;
};

QString failed()
{
    return HLMLocalizedString::hlmAppLocalizedString(QStringLiteral("识别失败"));
}

} // namespace

class tst_XVSocketManager : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The data tables look texts up, which needs the seams of a test environment.
    void initTestCase() { m_env = std::make_unique<TestEnvironment>(); }
    void endReplies_data();
    void endReplies();
    void beginSendsZeroTerminatedTextAndOpeningTheEndClosesIt();
    void nothingIsSentWithoutAConnection();
    void noListenerReportsNotConnected();
    void floodingServiceIsHeldToTheReplyLimit_data();
    void floodingServiceIsHeldToTheReplyLimit();
    void sendingOnAConnectionStillOpeningIsNotSent();

private:
    std::unique_ptr<TestEnvironment> m_env;
};

void tst_XVSocketManager::endReplies_data()
{
    QTest::addColumn<QList<QByteArray>>("pieces"); // written one after another
    QTest::addColumn<bool>("closeAfter");
    QTest::addColumn<QString>("posted");
    const QString longText = QString(300, QChar(0x8BC6)); // 900 bytes of UTF-8
    const QByteArray longReply = R"({"code":200,"text":")" + longText.toUtf8() + R"("})";
    QTest::newRow("200 with a long text in pieces")
        << QList<QByteArray>{longReply.left(100), longReply.mid(100, 411), longReply.mid(511)}
        << false << "ok:" + longText;
    QTest::newRow("200 zero-terminated")
        << QList<QByteArray>{QByteArray(R"({"code":200,"text":"你好"})") + '\0'} << false
        << QStringLiteral("ok:你好");
    QTest::newRow("one character")
        << QList<QByteArray>{R"({"code":200,"text":"好"})"} << false << "fail:" + failed();
    QTest::newRow("500") << QList<QByteArray>{R"({"code":500,"text":"busy"})"} << false
                         << "fail:" + failed() + "(500)";
    // Only the number 200 is success; an error names the code as it came.
    const auto failedWith = [](const char *codeJson, const char *shown) {
        return qMakePair(QByteArray(R"({"code":)") + codeJson + R"(,"text":"你好"})",
                         "fail:" + failed() + "(" + QString::fromLatin1(shown) + ")");
    };
    for (const auto &[reply, text] :
         {failedWith("4294967496", "4294967496"), failedWith("-4294967096", "-4294967096"),
          failedWith("1e300", "1e+300"), failedWith("200.9", "200.9"),
          failedWith("199.99999", "199.99999"), failedWith(R"("200")", "200"),
          failedWith("true", "true"), failedWith("null", "null")})
        QTest::addRow("code %s", reply.mid(8, reply.indexOf(',') - 8).constData())
            << QList<QByteArray>{reply} << false << text;
    QTest::newRow("code 200.0") << QList<QByteArray>{R"({"code":200.0,"text":"你好"})"} << false
                                << QStringLiteral("ok:你好");
    QTest::newRow("invalid JSON, then closed")
        << QList<QByteArray>{"{\"code\":200,\"te"} << true << "fail:" + failed();
    QTest::newRow("closed without a reply") << QList<QByteArray>{} << true << "fail:" + failed();
}

void tst_XVSocketManager::endReplies()
{
    QFETCH(QList<QByteArray>, pieces);
    QFETCH(bool, closeAfter);
    QFETCH(QString, posted);
    TestEnvironment env;
    RecognitionPeer peer;
    XVSocketManager client(peer.port());
    Results results;
    QList<bool> callbacks;
    client.connectEndServersCallback([&](bool connected) { callbacks << connected; });
    QTRY_COMPARE(callbacks, QList<bool>{true});
    QTRY_COMPARE(peer.connections().size(), 1);
    QTcpSocket *service = peer.connections().first();
    for (const QByteArray &piece : pieces) {
        service->write(piece);
        QVERIFY(service->waitForBytesWritten(5000));
        // Nothing is announced from a part of a reply.
        if (&piece != &pieces.last())
            QCoreApplication::processEvents();
    }
    if (closeAfter)
        service->disconnectFromHost();
    QTRY_COMPARE(results.posted, QStringList{posted});
    // A later close of a reply that was read announces nothing more.
    service->disconnectFromHost();
    QCoreApplication::processEvents();
    QCOMPARE(results.posted.size(), 1);
    QCOMPARE(callbacks, QList<bool>{true});
}

void tst_XVSocketManager::beginSendsZeroTerminatedTextAndOpeningTheEndClosesIt()
{
    TestEnvironment env;
    RecognitionPeer peer;
    XVSocketManager client(peer.port());
    bool beginUp = false;
    client.connectBeginServersCallback([&](bool connected) { beginUp = connected; });
    QTRY_VERIFY(beginUp);
    client.sendMessage(QStringLiteral("开始 begin"), true);
    client.sendMessage(QStringLiteral("ignored"), false); // no end connection yet
    QTRY_COMPARE(peer.received(0), QByteArray("开始 begin") + '\0');

    QTRY_COMPARE(peer.connections().size(), 1);
    QSignalSpy beginClosed(peer.connections().first(), &QTcpSocket::disconnected);
    bool endUp = false;
    client.connectEndServersCallback([&](bool connected) { endUp = connected; });
    QVERIFY(!client.hasBeginConnection());
    QVERIFY(beginClosed.wait(5000));
    QTRY_VERIFY(endUp);
    client.sendMessage(QStringLiteral("end"), false);
    client.sendMessage(QStringLiteral("gone"), true);
    QTRY_COMPARE(peer.received(1), QByteArray("end") + '\0');
    QCOMPARE(peer.received(0), QByteArray("开始 begin") + '\0');
}

void tst_XVSocketManager::nothingIsSentWithoutAConnection()
{
    TestEnvironment env;
    XVSocketManager client(closedTestPort());
    client.sendMessage(QStringLiteral("x"), true);
    client.sendMessage(QStringLiteral("x"), false);
    QVERIFY(!client.hasBeginConnection());
    QVERIFY(!client.hasEndConnection());
}

void tst_XVSocketManager::noListenerReportsNotConnected()
{
    TestEnvironment env;
    XVSocketManager client(closedTestPort());
    Results results;
    QList<bool> begin, end;
    client.connectBeginServersCallback([&](bool connected) { begin << connected; });
    QTRY_COMPARE(begin, QList<bool>{false});
    client.connectEndServersCallback([&](bool connected) { end << connected; });
    QTRY_COMPARE(end, QList<bool>{false});
    // A connection that never came up has no reply to announce.
    QCoreApplication::processEvents();
    QCOMPARE(results.posted, QStringList());
    QCOMPARE(begin, QList<bool>{false});
}

void tst_XVSocketManager::floodingServiceIsHeldToTheReplyLimit_data()
{
    QTest::addColumn<bool>("isBegin");
    QTest::addColumn<QByteArray>("reply"); // written before the flood
    QTest::addColumn<QString>("posted");   // "" for the begin connection, which has no reply
    QTest::newRow("begin connection") << true << QByteArray() << QString();
    QTest::newRow("end, after a complete reply")
        << false << QByteArray(R"({"code":200,"text":"你好"})") + '\0' << QStringLiteral("ok:你好");
    QTest::newRow("end, a reply that never completes")
        << false << QByteArray(R"({"code":200,"text":")") << "fail:" + failed();
}

// A local process on the port that sends without end: the client keeps at most the reply limit
// of it, and an end connection is closed once its reply is read.
void tst_XVSocketManager::floodingServiceIsHeldToTheReplyLimit()
{
    QFETCH(bool, isBegin);
    QFETCH(QByteArray, reply);
    QFETCH(QString, posted);
    TestEnvironment env;
    RecognitionPeer peer;
    XVSocketManager client(peer.port());
    Results results;
    bool up = false;
    auto connected = [&](bool ok) { up = ok; };
    if (isBegin)
        client.connectBeginServersCallback(connected);
    else
        client.connectEndServersCallback(connected);
    QTRY_VERIFY(up);
    QTRY_COMPARE(peer.connections().size(), 1);
    QTcpSocket *service = peer.connections().first();
    QSignalSpy closed(service, &QTcpSocket::disconnected);
    service->write(reply);

    // At most 64 MiB or 3 s of flooding, written as fast as the client takes it.
    const QByteArray chunk(256 * 1024, 'a');
    const qint64 floodLimit = 64LL * 1024 * 1024;
    qint64 flooded = 0;
    qint64 held = 0;
    QElapsedTimer timer;
    timer.start();
    while (flooded < floodLimit && timer.elapsed() < 3000 &&
           service->state() == QAbstractSocket::ConnectedState) {
        if (service->bytesToWrite() < chunk.size()) {
            service->write(chunk);
            flooded += chunk.size();
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        held = qMax(held, client.bufferedBytes());
    }
    QVERIFY2(held <= XVSocketManager::maxReplySize, qPrintable(QString::number(held)));
    if (isBegin) {
        QVERIFY(client.hasBeginConnection());
        QCOMPARE(results.posted, QStringList());
    } else {
        QTRY_VERIFY(closed.count() > 0 || service->state() == QAbstractSocket::UnconnectedState);
        QVERIFY(!client.hasEndConnection());
        QCOMPARE(results.posted, QStringList{posted});
    }
}

void tst_XVSocketManager::sendingOnAConnectionStillOpeningIsNotSent()
{
    TestEnvironment env;
    RecognitionPeer peer;
    XVSocketManager client(peer.port());
    QList<bool> callbacks;
    client.connectBeginServersCallback([&](bool connected) { callbacks << connected; });
    // A connect on this machine completes on the event loop, so the connection is still opening.
    QVERIFY(callbacks.isEmpty());
    LogRecorder log;
    client.sendMessage(QStringLiteral("early"), true);
    QCOMPARE(log.matching({QStringLiteral("发送消息")}),
             QStringList{QStringLiteral("发送消息失败")});
    QTRY_COMPARE(callbacks, QList<bool>{true});
    client.sendMessage(QStringLiteral("later"), true);
    QTRY_COMPARE(peer.received(0), QByteArray("later") + '\0');
}

QTEST_GUILESS_MAIN(tst_XVSocketManager)
#include "tst_XVSocketManager.moc"
