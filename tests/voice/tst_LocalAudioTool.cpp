#include "support/FakeSpeechSynthesizer.h"
#include "support/LogRecorder.h"
#include "voice/LocalAudioTool.h"

#include <QTest>

namespace {

// Every end reported to a request's callback, as "status text".
struct Ends
{
    LocalAudioTool::PlayEndBlock block()
    {
        return [this](int status, const QString &text) {
            list << QStringLiteral("%1 %2").arg(status).arg(text);
        };
    }
    QStringList list;
};

} // namespace

class tst_LocalAudioTool : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void speaksAndReportsTheEnd();
    void requestWhileSpeakingIsRefusedAndTheSpeechGoesOn();
    void stopCancelsAndFreesTheNextRequest();
    void refusalsDoNotBlockLaterRequests_data();
    void refusalsDoNotBlockLaterRequests();
    void engineFailureFreesTheNextRequest();
};

void tst_LocalAudioTool::speaksAndReportsTheEnd()
{
    FakeSpeechSynthesizer engine;
    LocalAudioTool tool(&engine);
    LogRecorder log;
    Ends ends;
    QVERIFY(tool.playHadEnd());
    tool.playOnlineMusicText(QStringLiteral("你好"), QStringLiteral("zh-CN"), ends.block());
    QVERIFY(!tool.playHadEnd());
    QCOMPARE(engine.requests.size(), 1);
    QCOMPARE(engine.requests[0].text, QStringLiteral("你好"));
    QCOMPARE(engine.requests[0].languageCode, QStringLiteral("zh-CN"));
    QCOMPARE(engine.requests[0].rate, 0.5);
    QCOMPARE(engine.requests[0].pitch, 1.0);
    QCOMPARE(engine.requests[0].volume, 1.0);
    QVERIFY(log.messages().contains(
        QStringLiteral("----------苹果开始播报,长度:2,内容:你好,announce:zh-CN")));
    engine.finish();
    QVERIFY(tool.playHadEnd());
    QCOMPARE(ends.list, QStringList{"1 成功"});
    // The callback is used once.
    tool.playOnlineMusicText(QStringLiteral("again"), QStringLiteral("en-US"));
    engine.finish();
    QCOMPARE(ends.list, QStringList{"1 成功"});
}

void tst_LocalAudioTool::requestWhileSpeakingIsRefusedAndTheSpeechGoesOn()
{
    FakeSpeechSynthesizer engine;
    LocalAudioTool tool(&engine);
    Ends first, second;
    tool.playOnlineMusicText(QStringLiteral("一"), QStringLiteral("zh-CN"), first.block());
    tool.playOnlineMusicText(QStringLiteral("二"), QStringLiteral("zh-CN"), second.block());
    // The new request's own callback hears the refusal at once.
    QCOMPARE(second.list, QStringList{"2 取消"});
    QCOMPARE(engine.requests.size(), 1);
    QVERIFY(engine.speaking);
    QVERIFY(!tool.playHadEnd());
    engine.finish();
    QVERIFY(tool.playHadEnd());
    QCOMPARE(second.list, QStringList{"2 取消"});
}

void tst_LocalAudioTool::stopCancelsAndFreesTheNextRequest()
{
    FakeSpeechSynthesizer engine;
    LocalAudioTool tool(&engine);
    Ends ends;
    tool.stopSpeaking(); // nothing to stop
    QCOMPARE(engine.stops, 0);
    tool.playOnlineMusicText(QStringLiteral("一"), QStringLiteral("zh-CN"), ends.block());
    tool.stopSpeaking();
    QCOMPARE(engine.stops, 1);
    QVERIFY(!engine.speaking);
    QVERIFY(tool.playHadEnd());
    QCOMPARE(ends.list, QStringList{"2 取消"});
    tool.playOnlineMusicText(QStringLiteral("二"), QStringLiteral("zh-CN"));
    QCOMPARE(engine.requests.size(), 2);
}

void tst_LocalAudioTool::refusalsDoNotBlockLaterRequests_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("available");
    QTest::newRow("empty text") << QString() << true;
    QTest::newRow("no speech engine") << QStringLiteral("你好") << false;
}

void tst_LocalAudioTool::refusalsDoNotBlockLaterRequests()
{
    QFETCH(QString, text);
    QFETCH(bool, available);
    FakeSpeechSynthesizer engine;
    engine.available = available;
    LocalAudioTool tool(&engine);
    Ends refused;
    tool.playOnlineMusicText(text, QStringLiteral("zh-CN"), refused.block());
    QCOMPARE(refused.list, QStringList{"2 取消"});
    QVERIFY(engine.requests.isEmpty());
    QVERIFY(tool.playHadEnd());

    engine.available = true;
    Ends later;
    tool.playOnlineMusicText(QStringLiteral("后来"), QStringLiteral("zh-CN"), later.block());
    QCOMPARE(engine.requests.size(), 1);
    engine.finish();
    QCOMPARE(later.list, QStringList{"1 成功"});
}

void tst_LocalAudioTool::engineFailureFreesTheNextRequest()
{
    FakeSpeechSynthesizer engine;
    LocalAudioTool tool(&engine);
    Ends ends;
    tool.playOnlineMusicText(QStringLiteral("一"), QStringLiteral("zh-CN"), ends.block());
    engine.fail();
    QVERIFY(tool.playHadEnd());
    QCOMPARE(ends.list, QStringList{"2 取消"});
    tool.playOnlineMusicText(QStringLiteral("二"), QStringLiteral("zh-CN"));
    QCOMPARE(engine.requests.size(), 2);
}

QTEST_GUILESS_MAIN(tst_LocalAudioTool)
#include "tst_LocalAudioTool.moc"
