#include "support/FakeAudioInput.h"
#include "support/RelayPeer.h"
#include "support/TestEnvironment.h"
#include "voice/asr/BaseEngineService.h"
#include "voice/asr/XVAudioQueueCapture.h"

#include <QSignalSpy>
#include <QTest>
#include <QWebSocket>

class tst_BaseEngineService : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void endStopsTheCaptureAndSendsTheEndMarker();
};

void tst_BaseEngineService::endStopsTheCaptureAndSendsTheEndMarker()
{
    TestEnvironment env;
    FakeAudioInput *audio = FakeAudioInput::install();
    RelayPeer peer;
    QWebSocket socket;
    QSignalSpy connected(&socket, &QWebSocket::connected);
    socket.open(QUrl(QStringLiteral("ws://127.0.0.1:%1/webSocket/szZerv").arg(peer.start())));
    QVERIFY(connected.wait());

    BaseEngineService engine;
    engine.setWebSocket(&socket);
    engine.beginAsr({}); // starts nothing
    engine.endAsr();     // without a capture: nothing to end
    QCoreApplication::processEvents();
    QCOMPARE(peer.rawFrames().size(), 0);

    auto capture = std::make_unique<XVAudioQueueCapture>(audio);
    capture->startRecordWithBlock([](const QByteArray &) {});
    engine.setAudioQueueCapture(std::move(capture));
    QSignalSpy frames(&peer, &JsonFramePeer::frameReceived);
    engine.endAsr();
    QVERIFY(frames.wait());
    QCOMPARE(peer.rawFrames(), QList<QByteArray>{"--end--"});
    QVERIFY(audio->lastQueue()->stopped);
}

QTEST_MAIN(tst_BaseEngineService)
#include "tst_BaseEngineService.moc"
