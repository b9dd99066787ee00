#include "device/XVHidapiManager.h"
#include "foundation/XVLanguageManager.h"
#include "foundation/XVMouseInfoItem.h"
#include "foundation/XVUserInfoData.h"
#include "platform/UserDefaults.h"
#include "support/FakeAudioInput.h"
#include "support/FakeClipboard.h"
#include "support/HttpTestPeer.h"
#include "support/TestEnvironment.h"
#include "support/VoiceSessionRig.h"
#include "voice/XVAudioMonitorService.h"
#include "voice/overlay/XVSpeechViewShow.h"

#include <QLabel>
#include <QTest>
#include <QUrlQuery>
#include <QWidget>

// The road of one request over the USB receiver: key report, prompt, engine, session text,
// release report, clipboard and the paste report written back to the receiver.
class tst_e2e_usbVoiceSession : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void voiceTyping();
    void voiceTranslation();
    void promptFollowsTheInterfaceLanguage();
    void pasteCarriesNoControlCharacters_data();
    void pasteCarriesNoControlCharacters();
};

void tst_e2e_usbVoiceSession::voiceTyping()
{
    TestEnvironment env;
    VoiceSessionRig rig;

    rig.key(0x21); // press: code 33
    QVERIFY(rig.prompt->isShow());
    QCOMPARE(rig.prompt->tipTextView()->text(), QStringLiteral("请说话······"));
    QCOMPARE(rig.prompt->tipImageName(), QStringLiteral("SpeechLeft"));
    QCOMPARE(rig.engine.byBluetoothCalls, QList<bool>{false});
    QCOMPARE(rig.engine.beginLanguages, QStringList{"main"}); // Mandarin outside China: AIUI
    QVERIFY(!rig.usb->theLastPcmPack());

    // The level meter follows the system input while the user speaks.
    QVERIFY(FakeAudioInput::deliver(rig.audio->lastQueue(), QByteArray(1280, '\x40')));
    QCOMPARE(rig.prompt->volumeImageName(), QStringLiteral("level_8"));

    rig.engine.report(true, QStringLiteral("今天"), false, 1);
    rig.engine.report(true, QStringLiteral("今天天气"), false, 1);
    rig.engine.report(true, QStringLiteral("ignored"), false, 2);
    rig.engine.report(true, QStringLiteral("很好。"), false, 1);
    rig.engine.report(false, QStringLiteral("断开"), false, 4);

    rig.key(0x22); // release: code 34
    QVERIFY(rig.usb->theLastPcmPack());
    QCOMPARE(rig.engine.endCount, 1);
    QVERIFY(rig.audio->lastQueue()->stopped);
    QCOMPARE(rig.prompt->tipTextView()->text(), QStringLiteral("处理中..."));
    QCOMPARE(rig.clipboard->string(), QStringLiteral("今天天气很好。"));
    QCOMPARE(rig.receiverWrites(), QStringList{"0a04a10119000000"});
    QTRY_VERIFY(!rig.prompt->isShow());
    QVERIFY(!rig.prompt->speechWindow()->isVisible());
}

void tst_e2e_usbVoiceSession::voiceTranslation()
{
    TestEnvironment env;
    HttpTestPeer peer;
    env.defaults()->setString(peer.url(QStringLiteral("/api/trans/vip/translate")),
                              QStringLiteral("server/baiduTranslateURL"));
    VoiceSessionRig rig; // the request manager's own Baidu operation
    XVLanguageManager::sharedXVLanguageManager()->setToLanguageIndex(2); // English
    peer.enqueueReply({200, "application/json",
                       R"({"from":"zh","to":"en","trans_result":[{"src":"你好","dst":"Hello"}]})"});
    peer.enqueueReply(
        {200, "application/json",
         R"({"from":"zh","to":"en","trans_result":[{"src":"你好世界","dst":"Hello world"}]})"});

    rig.key(0x25); // press: code 37
    QCOMPARE(rig.prompt->tipImageName(), QStringLiteral("SpeechLeft2"));
    rig.engine.report(true, QStringLiteral("你好"), false, 1);
    rig.engine.report(true, QString(), false, 2);
    QTRY_COMPARE(rig.sp->getReResultStr(), QStringLiteral("Hello"));
    rig.engine.report(true, QStringLiteral("世界"), false, 1); // not committed at release

    rig.key(0x26); // release: code 38
    QCOMPARE(rig.engine.endCount, 1);
    // The paste waits for the translation of the whole final text.
    QCOMPARE(rig.receiverWrites(), QStringList{});
    QTRY_COMPARE(rig.clipboard->string(), QStringLiteral("Hello world"));
    QCOMPARE(rig.receiverWrites(), QStringList{"0a04a10119000000"});

    QCOMPARE(peer.requestCount(), 2);
    const QUrlQuery last(QString::fromUtf8(peer.lastRequest().body));
    QCOMPARE(last.queryItemValue(QStringLiteral("q"), QUrl::FullyDecoded),
             QStringLiteral("你好世界"));
    QCOMPARE(last.queryItemValue(QStringLiteral("from")), QStringLiteral("auto"));
    QCOMPARE(last.queryItemValue(QStringLiteral("to")), QStringLiteral("en"));
}

void tst_e2e_usbVoiceSession::promptFollowsTheInterfaceLanguage()
{
    TestEnvironment env;
    VoiceSessionRig rig;
    XVLanguageManager *languages = XVLanguageManager::sharedXVLanguageManager();
    languages->setUiLanguageIndex(2); // English
    rig.key(0x21);
    QCOMPARE(rig.prompt->tipTextView()->text(), QStringLiteral("Please speak..."));
    // The engine choice compares localised names: English Mandarin still goes to AIUI.
    QCOMPARE(rig.service->currentASRLanguageType(), 4);
    rig.key(0x22);
    QCOMPARE(rig.prompt->tipTextView()->text(), QStringLiteral("Processing..."));
}

void tst_e2e_usbVoiceSession::pasteCarriesNoControlCharacters_data()
{
    QTest::addColumn<int>("press"); // key-event code; the release is the next one
    QTest::addColumn<int>("mouseType");
    QTest::addColumn<QString>("recognised");
    QTest::addColumn<QByteArray>("translation"); // the translation service's reply
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QStringList>("receiver");
    const QString paste = QStringLiteral("0a04a10119000000");
    const QString enter = QStringLiteral("0a05a10028030000");
    // An AI-page model pastes the command text, then sends Enter itself.
    QTest::newRow("command text, then Enter") << 0x23 << 18 << "ls -la\nrm -rf ~\r" << QByteArray()
                                              << "ls -la rm -rf ~" << QStringList{paste, enter};
    QTest::newRow("translation")
        << 0x25 << 5 << "你好"
        << QByteArray(R"({"from":"zh","to":"en","trans_result":[{"src":"你好",)"
                      R"("dst":"Hello\u001b[201~"},{"src":"x","dst":"rm -rf ~"}]})")
        << "Hello[201~ rm -rf ~" << QStringList{paste};
}

// What the engines and the translation service send is pasted into whatever has the focus, a
// terminal too: their line breaks and other control characters never get there, and the Enter
// that some keys send after the paste still comes.
void tst_e2e_usbVoiceSession::pasteCarriesNoControlCharacters()
{
    QFETCH(int, press);
    QFETCH(int, mouseType);
    QFETCH(QString, recognised);
    QFETCH(QByteArray, translation);
    QFETCH(QString, pasted);
    QFETCH(QStringList, receiver);
    TestEnvironment env;
    HttpTestPeer peer;
    env.defaults()->setString(peer.url(QStringLiteral("/api/trans/vip/translate")),
                              QStringLiteral("server/baiduTranslateURL"));
    peer.setReply({200, "application/json", translation});
    VoiceSessionRig rig;
    XVUserInfoData::sharedXVUserInfoData()->mouseInfoItem()->setType(mouseType);
    XVLanguageManager::sharedXVLanguageManager()->setToLanguageIndex(2); // English

    rig.key(quint8(press));
    rig.engine.report(true, recognised, false, 1);
    rig.key(quint8(press + 1));
    QTRY_COMPARE(rig.receiverWrites(), receiver);
    QCOMPARE(rig.clipboard->string(), pasted);
}

QTEST_MAIN(tst_e2e_usbVoiceSession)
#include "tst_e2e_usbVoiceSession.moc"
