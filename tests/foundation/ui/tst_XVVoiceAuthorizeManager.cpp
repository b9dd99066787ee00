#include "foundation/XVLanguageManager.h"
#include "foundation/XVSettingsPanes.h"
#include "foundation/ui/XVAlertViewManager.h"
#include "foundation/ui/XVVoiceAuthorizeManager.h"
#include "platform/UserDefaults.h"
#include "support/AlertProbe.h"
#include "support/FakePermissionBackend.h"
#include "support/TestEnvironment.h"

#include <QMessageBox>
#include <QTest>
#include <QThread>

using Status = PermissionBackend::Status;
Q_DECLARE_METATYPE(PermissionBackend::Status)

class tst_XVVoiceAuthorizeManager : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void stateToAlert_data();
    void stateToAlert();
    void blockRunsOnlyOnceBothAreKnown();
    void deniedAlertButtonsOpenTheSettingsAddress_data();
    void deniedAlertButtonsOpenTheSettingsAddress();
    void answersFromOtherThreadsReachTheMainThread();
    void alertTitlesAreLocalisedAndEscaped();

private:
    std::unique_ptr<TestEnvironment> m_env;
};

void tst_XVVoiceAuthorizeManager::init()
{
    m_env = std::make_unique<TestEnvironment>();
    XVLanguageManager::sharedXVLanguageManager()->setUiLanguageIndex(0);
}

void tst_XVVoiceAuthorizeManager::cleanup()
{
    AlertProbe::dismissAll();
    m_env.reset();
}

namespace {
const QString kMicDenied = "抱歉，我们检测到您未授权麦克风使用权限，语言识别功能将不能使用！";
const QString kMicDeniedMsg =
    "请您在系统偏好设置-安全性与隐私-麦克风权限中找到Lumora并勾选进行授权";
const QString kSpeechDenied = "抱歉，我们检测到您未授权语音识别权限，语言识别功能将不能使用！";
const QString kSpeechDeniedMsg =
    "请您在系统偏好设置-安全性与隐私-语音识别权限中找到Lumora并勾选进行授权";
const QString kSpeechRestricted = "抱歉，我们检测到您设备不支持语音识别功能！";
} // namespace

void tst_XVVoiceAuthorizeManager::stateToAlert_data()
{
    QTest::addColumn<Status>("mic");
    QTest::addColumn<Status>("speech");
    QTest::addColumn<Status>("speechAnswer");
    QTest::addColumn<QStringList>("titles"); // one per alert, in order
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QList<QStringList>>("buttons");
    QTest::addColumn<bool>("micFlag");
    QTest::addColumn<bool>("speechFlag");

    const QStringList twoButtons{"重新授权", "不使用"};
    const QStringList gotIt{"知道了"};
    QTest::newRow("both authorised")
        << Status::Authorized << Status::Authorized << Status::Authorized << QStringList{}
        << QStringList{} << QList<QStringList>{} << true << true;
    QTest::newRow("mic denied") << Status::Denied << Status::Authorized << Status::Authorized
                                << QStringList{kMicDenied} << QStringList{kMicDeniedMsg}
                                << QList<QStringList>{twoButtons} << false << true;
    QTest::newRow("mic restricted")
        << Status::Restricted << Status::Authorized << Status::Authorized
        << QStringList{"未接入麦克风"} << QStringList{"请插入麦克风设备后再试"}
        << QList<QStringList>{gotIt} << false << true;
    QTest::newRow("speech denied")
        << Status::Authorized << Status::Denied << Status::Authorized << QStringList{kSpeechDenied}
        << QStringList{kSpeechDeniedMsg} << QList<QStringList>{twoButtons} << true << false;
    QTest::newRow("speech restricted")
        << Status::Authorized << Status::Restricted << Status::Authorized
        << QStringList{kSpeechRestricted} << QStringList{""} << QList<QStringList>{gotIt} << true
        << false;
    QTest::newRow("speech asked and denied")
        << Status::Authorized << Status::NotDetermined << Status::Denied
        << QStringList{kSpeechDenied} << QStringList{kSpeechDeniedMsg}
        << QList<QStringList>{twoButtons} << true << false;
    QTest::newRow("speech asked and restricted")
        << Status::Authorized << Status::NotDetermined << Status::Restricted
        << QStringList{kSpeechRestricted} << QStringList{""} << QList<QStringList>{gotIt} << true
        << false;
    QTest::newRow("both asked and granted")
        << Status::NotDetermined << Status::NotDetermined << Status::Authorized << QStringList{}
        << QStringList{} << QList<QStringList>{} << true << true;
    QTest::newRow("both denied: two alerts")
        << Status::Denied << Status::Denied << Status::Authorized
        << QStringList{kMicDenied, kSpeechDenied} << QStringList{kMicDeniedMsg, kSpeechDeniedMsg}
        << QList<QStringList>{twoButtons, twoButtons} << false << false;
}

void tst_XVVoiceAuthorizeManager::stateToAlert()
{
    QFETCH(Status, mic);
    QFETCH(Status, speech);
    QFETCH(Status, speechAnswer);
    QFETCH(QStringList, titles);
    QFETCH(QStringList, messages);
    QFETCH(QList<QStringList>, buttons);
    QFETCH(bool, micFlag);
    QFETCH(bool, speechFlag);

    FakePermissionBackend backend;
    backend.microphone = mic;
    backend.speech = speech;
    backend.answerSpeech = speechAnswer;
    XVVoiceAuthorizeManager manager(&backend);
    bool ran = false;
    manager.authorize([&] { ran = true; });
    QVERIFY(!ran);

    const auto alerts = AlertProbe::settledAlerts();
    QCOMPARE(alerts.size(), titles.size());
    for (int i = 0; i < alerts.size(); ++i) {
        QCOMPARE(alerts[i]->text(), titles[i]);
        QCOMPARE(alerts[i]->informativeText(), messages[i]);
        QCOMPARE(AlertProbe::buttonTitles(alerts[i]), buttons[i]);
    }
    QCOMPARE(manager.microPermission(), micFlag);
    QCOMPARE(manager.spPermission(), speechFlag);
    QCOMPARE(manager.voicePermission(), micFlag && speechFlag);
}

void tst_XVVoiceAuthorizeManager::blockRunsOnlyOnceBothAreKnown()
{
    FakePermissionBackend backend;
    XVVoiceAuthorizeManager manager(&backend);
    int runs = 0;
    manager.authorize([&] { ++runs; });
    QCOMPARE(runs, 0); // the first call only learns the answers
    manager.authorize([&] { ++runs; });
    QCOMPARE(runs, 1);
    manager.authorize(); // no block: nothing to run, nothing fails
    QCOMPARE(runs, 1);

    // A refusal is checked, and explained, again on every call.
    backend.microphone = Status::Denied;
    XVVoiceAuthorizeManager refused(&backend);
    refused.authorize([&] { ++runs; });
    QCOMPARE(AlertProbe::settledAlerts().size(), 1);
    AlertProbe::dismissAll();
    refused.authorize([&] { ++runs; });
    QCOMPARE(AlertProbe::settledAlerts().size(), 1);
    QCOMPARE(runs, 1);
}

void tst_XVVoiceAuthorizeManager::deniedAlertButtonsOpenTheSettingsAddress_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("button");
    QTest::addColumn<QStringList>("opened");
    QTest::newRow("re-authorise") << "settings://privacy/microphone" << 0
                                  << QStringList{"settings://privacy/microphone"};
    QTest::newRow("do not use") << "settings://privacy/microphone" << 1 << QStringList{};
    QTest::newRow("no address set") << "" << 0 << QStringList{};
}

void tst_XVVoiceAuthorizeManager::deniedAlertButtonsOpenTheSettingsAddress()
{
    QFETCH(QString, address);
    QFETCH(int, button);
    QFETCH(QStringList, opened);
    m_env->defaults()->setString(address,
                                 XVSettingsPanes::settingsKey(XVSettingsPanes::Microphone));
    FakePermissionBackend backend;
    backend.microphone = Status::Denied;
    XVVoiceAuthorizeManager manager(&backend);
    manager.microphoneAuthorize();
    QMessageBox *alert = AlertProbe::waitForAlert();
    QVERIFY(alert);
    QVERIFY(AlertProbe::clickButton(alert, button));
    QCOMPARE(backend.opened, opened);
}

void tst_XVVoiceAuthorizeManager::answersFromOtherThreadsReachTheMainThread()
{
    FakePermissionBackend backend;
    backend.microphone = Status::NotDetermined;
    backend.speech = Status::NotDetermined;
    backend.answerSpeech = Status::Denied;
    backend.answerOnOtherThread = true;
    XVVoiceAuthorizeManager manager(&backend);
    manager.authorize();
    QTRY_VERIFY(manager.microPermission());
    QMessageBox *alert = AlertProbe::waitForAlert();
    QVERIFY(alert);
    QCOMPARE(alert->text(), kSpeechDenied);
    QCOMPARE(alert->thread(), QThread::currentThread());
    QVERIFY(!manager.spPermission());
    QCOMPARE(backend.microphoneRequests, 1);
    QCOMPARE(backend.speechRequests, 1);
}

void tst_XVVoiceAuthorizeManager::alertTitlesAreLocalisedAndEscaped()
{
    XVLanguageManager::sharedXVLanguageManager()->setUiLanguageIndex(2);
    FakePermissionBackend backend;
    backend.microphone = Status::Restricted;
    XVVoiceAuthorizeManager manager(&backend);
    manager.microphoneAuthorize();
    QMessageBox *alert = AlertProbe::waitForAlert();
    QVERIFY(alert);
    QCOMPARE(alert->text(), QStringLiteral("No microphone connected"));
    QCOMPARE(AlertProbe::buttonTitles(alert), QStringList{"Got it"});
    AlertProbe::dismissAll();

    // Button titles are shown as given, "&" included; texts are never read as markup.
    int response = 0;
    XVAlertViewManager::showDoubleBtnAlertViewWithTitle("<b>A & B</b>", "msg", "", "Save & close",
                                                        [&](int r) { response = r; });
    alert = AlertProbe::waitForAlert();
    QVERIFY(alert);
    QCOMPARE(alert->textFormat(), Qt::PlainText);
    QCOMPARE(AlertProbe::buttonTitles(alert),
             QStringList{"Save & close"}); // empty left title: one button
    QVERIFY(AlertProbe::clickButton(alert, 0));
    QCOMPARE(response, int(XVAlertViewManager::AlertFirstButtonReturn));

    XVAlertViewManager::showSingleBtnAlertViewWithTitle("t", "m", "OK",
                                                        [&](int r) { response = r + 1; });
    alert = AlertProbe::waitForAlert();
    QCOMPARE(AlertProbe::buttonTitles(alert), QStringList{"OK"});
    QTest::keyClick(alert, Qt::Key_Escape);
    QTRY_COMPARE(response, int(XVAlertViewManager::AlertFirstButtonReturn) + 1);
}

QTEST_MAIN(tst_XVVoiceAuthorizeManager)
#include "tst_XVVoiceAuthorizeManager.moc"
