// Voice sessions over the USB receiver on a machine without any audio input device, with the Linux
// permission backend: the app starts without an alert, a receiver that streams the mouse's audio
// in its reports runs its session end to end, and a receiver whose microphone is the system input
// fails its session with the "no microphone" alert, once.
#include "device/HidOrderService.h"
#include "foundation/HLMLocalizedString.h"
#include "foundation/XVUserInfoData.h"
#include "platform/Platform.h"
#include "platform/UserDefaults.h"
#include "platform/linux/LinuxPlatform.h"
#include "platform/permissions/PermissionBackend.h"
#include "support/AIUIPeer.h"
#include "support/AlertProbe.h"
#include "support/FakeAudioDevices.h"
#include "support/FakeAudioInput.h"
#include "support/FakeClipboard.h"
#include "support/FakeClock.h"
#include "support/FakeHidManager.h"
#include "support/SbcTestEncoder.h"
#include "support/TestEnvironment.h"
#include "support/VoiceSessionRig.h"
#include "voice/XVAudioMonitorService.h"
#include "voice/asr/XVAIUIWebApiAsrService.h"
#include "voice/overlay/SpeechParsingManager.h"

#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>

namespace {
QStringList alertTitles()
{
    QStringList titles;
    for (QMessageBox *box : AlertProbe::settledAlerts())
        titles << box->text();
    return titles;
}
} // namespace

class tst_e2e_usbVoiceSessionWithoutMicrophone : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void onlySessionsOnTheSystemInputNeedAMicrophone();
};

void tst_e2e_usbVoiceSessionWithoutMicrophone::onlySessionsOnTheSystemInputNeedAMicrophone()
{
    TestEnvironment env;
    auto *hid = static_cast<FakeHidManager *>(
        Platform::install<HidManager>(std::make_unique<FakeHidManager>()));
    FakeAudioInput *audio = FakeAudioInput::install();
    audio->setNoDevice(true);
    Platform::install<AudioDevices>(std::make_unique<FakeAudioDevices>()); // no input listed
    auto *clipboard = static_cast<FakeClipboard *>(
        Platform::install<Clipboard>(std::make_unique<FakeClipboard>()));
    auto *clock = static_cast<FakeClock *>(Platform::install<Clock>(std::make_unique<FakeClock>()));
    Platform::install<PermissionBackend>(createLinuxPermissionBackend());
    AIUIPeer peer;
    env.defaults()->setString(QStringLiteral("127.0.0.1"), XVAIUIWebApiAsrService::kHostKey);
    env.defaults()->setInteger(peer.start(), XVAIUIWebApiAsrService::kPortKey);
    // Mandarin from a client in China: engine 3, AIUI.
    XVUserInfoData::sharedXVUserInfoData()->setNetIPAddress(QStringLiteral("中国 广东省"));
    XVAIUIWebApiAsrService *engine = XVAIUIWebApiAsrService::sharedXVAIUIWebApiAsrService();
    QSignalSpy finished(engine, &XVWebSocketAsrEngine::sessionFinished);

    // Launch: the controller asks for the voice permissions; nothing is missing.
    XVAudioMonitorService monitor;
    QCOMPARE(alertTitles(), QStringList{});

    // A receiver that streams the mouse's voice as SBC audio reports.
    const QString streaming = QStringLiteral("/dev/hidraw0");
    hid->attach(FakeHidManager::receiver(streaming, 0xABC8, 0xCA01));
    QCOMPARE(XVUserInfoData::sharedXVUserInfoData()->mouseInfoItem()->devieType(), 6);
    peer.addReply(AIUIPeer::When::AfterAudioFrame, AIUIPeer::result("rpl", {"好的"}, false), 0, 1);
    peer.setCloseAfterEndMarker(true);
    QSignalSpy opened(&peer, &AIUIPeer::clientOpened);
    const QByteArray voice = SbcTestEncoder::frames(2);
    hid->clearWrites();
    QVERIFY(hid->sendInputReport(streaming, VoiceSessionRig::keyReport(0x21)));
    QVERIFY(monitor.hadStart());
    QVERIFY(opened.wait());
    QTRY_VERIFY(engine->isConnected());
    QVERIFY(hid->sendInputReport(streaming, voice));
    QTRY_COMPARE(SpeechParsingManager::sharedSpeechParsingManager()->getOrResultStr(),
                 QStringLiteral("好的"));
    QVERIFY(hid->sendInputReport(streaming, VoiceSessionRig::keyReport(0x22)));
    QCOMPARE(clipboard->string(), QStringLiteral("好的"));
    QCOMPARE(hid->writesTo(streaming),
             QList<QByteArray>{HidOrderService::getCmdAndVOrder(
                 8, XVUserInfoData::sharedXVUserInfoData()->mouseInfoItem())});
    QVERIFY(hid->sendInputReport(streaming, voice)); // the last packet ends the stream
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(peer.audioFrames().size(), 1);
    QCOMPARE(alertTitles(), QStringList{});

    // A receiver whose microphone is a system audio input: there is none to record from.
    const QString systemInput = QStringLiteral("/dev/hidraw1");
    hid->attach(FakeHidManager::receiver(systemInput, 0xABC8, 0xCA05));
    QVERIFY(XVUserInfoData::sharedXVUserInfoData()->mouseInfoItem()->devieType() != 6);
    clock->advanceMs(5000);
    QVERIFY(hid->sendInputReport(systemInput, VoiceSessionRig::keyReport(0x21)));
    QVERIFY(monitor.hadStart());
    QTRY_COMPARE(finished.count(), 2); // the session fails once its connection is open
    QVERIFY(AlertProbe::waitForAlert());
    QCOMPARE(alertTitles(), QStringList{HLMLocalizedString::hlmAppLocalizedString(
                                QStringLiteral("未接入麦克风"))});
    QVERIFY(!engine->isConnected());
    QVERIFY(hid->sendInputReport(systemInput, VoiceSessionRig::keyReport(0x22)));
    QCOMPARE(alertTitles().size(), 1);
    AlertProbe::dismissAll();
}

QTEST_MAIN(tst_e2e_usbVoiceSessionWithoutMicrophone)
#include "tst_e2e_usbVoiceSessionWithoutMicrophone.moc"
