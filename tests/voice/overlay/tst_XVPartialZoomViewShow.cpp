#include "foundation/XVNotifications.h"
#include "foundation/XVUserInfoData.h"
#include "platform/NotificationCenter.h"
#include "platform/UserDefaults.h"
#include "support/AlertProbe.h"
#include "support/FakeKeySynthesizer.h"
#include "support/FakePermissionBackend.h"
#include "support/LogRecorder.h"
#include "support/TestEnvironment.h"
#include "support/VoiceSessionRig.h"
#include "voice/XVAudioMonitorService.h"
#include "voice/overlay/ASMagnifierManger.h"
#include "voice/overlay/XVMagnifierInstructionsWindow.h"
#include "voice/overlay/XVPartialZoomViewShow.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using Key = FakeKeySynthesizer::Event;

class tst_XVPartialZoomViewShow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void zoomKeys_data();
    void zoomKeys();
    void noMoreBoxFollowsTheSetting();
    void accessibilityStatusExplainsARefusal();
    void setUpConfiguresTheMagnifier();
};

void tst_XVPartialZoomViewShow::zoomKeys_data()
{
    QTest::addColumn<bool>("noMore");     // MagnifyingSwitch
    QTest::addColumn<int>("code");        // from the receiver
    QTest::addColumn<QString>("setting"); // voice/zoomShortcut; empty: not set
    QTest::addColumn<bool>("trusted");
    QTest::addColumn<bool>("window");
    QTest::addColumn<QList<Key>>("keys");
    // Alt+Super+8 is key 28 with Option (0x80000) and Command (0x100000).
    const QList<Key> zoom{{28, 0x180000, true}, {28, 0x180000, false}};
    QTest::newRow("on, first time: instructions, then the shortcut")
        << false << 41 << QString() << true << true << zoom;
    QTest::newRow("on, not again") << true << 41 << QString() << true << false << zoom;
    QTest::newRow("off: the same toggle, no instructions")
        << false << 48 << QString() << true << false << zoom;
    QTest::newRow("on, not trusted: no keys")
        << false << 41 << QString() << false << true << QList<Key>{};
    QTest::newRow("shortcut from the setting")
        << true << 41 << "Ctrl+Alt+Z" << true << false
        << QList<Key>{{6, 0xC0000, true}, {6, 0xC0000, false}};
    QTest::newRow("super and a function key")
        << true << 48 << "super + F8" << true << false
        << QList<Key>{{100, 0x100000, true}, {100, 0x100000, false}};
    QTest::newRow("unreadable setting: the default")
        << true << 41 << "Hyper+8" << true << false << zoom;
    QTest::newRow("bare key refused: the default") << true << 41 << "8" << true << false << zoom;
}

void tst_XVPartialZoomViewShow::zoomKeys()
{
    QFETCH(bool, noMore);
    QFETCH(int, code);
    QFETCH(QString, setting);
    QFETCH(bool, trusted);
    QFETCH(bool, window);
    QFETCH(QList<Key>, keys);
    TestEnvironment env;
    VoiceSessionRig rig;
    rig.permissions->trusted = trusted;
    XVUserInfoData::sharedXVUserInfoData()->setMagnifyingSwitch(noMore);
    if (!setting.isEmpty())
        env.defaults()->setString(setting, QStringLiteral("voice/zoomShortcut"));
    XVPartialZoomViewShow *zoom = XVPartialZoomViewShow::sharedXVPartialZoomViewShow();
    if (zoom->hasModeWindow())
        zoom->modeWindow()->hide();
    LogRecorder log;

    rig.service->hidCallbackType(code);

    QCOMPARE(zoom->hasModeWindow() && zoom->modeWindow()->isVisible(), window);
    QCOMPARE(rig.keys->events(), keys);
    QCOMPARE(log.matching({"放大镜"}),
             QStringList{code == 41 ? QStringLiteral("放大镜开启") : QStringLiteral("放大镜关闭")});
    AlertProbe::dismissAll();
}

void tst_XVPartialZoomViewShow::noMoreBoxFollowsTheSetting()
{
    TestEnvironment env;
    XVUserInfoData *info = XVUserInfoData::sharedXVUserInfoData();
    info->setMagnifyingSwitch(false);
    XVPartialZoomViewShow zoom;
    XVMagnifierInstructionsWindow *window = zoom.modeWindow();
    QCOMPARE(window->titleLabel()->text(),
             QStringLiteral("使用放大镜功能请先前往：系统偏好设置 -  辅助功能，进行如下设置"));
    QCOMPARE(window->noMoreBtn()->text(), QStringLiteral("不再弹出"));
    QCOMPARE(window->okButton()->text(), QStringLiteral("知道了"));
    QVERIFY(!window->noMoreBtn()->isChecked());

    // Ticking stores at once and tells the others.
    int posted = 0;
    QObject context;
    NotificationCenter::defaultCenter()->addObserver(
        QString::fromLatin1(XVNotifications::HadMagnifierSwitchChangeNotifation), &context,
        [&](const QVariant &, const QVariantMap &) { ++posted; });
    zoom.showMagnifierInstructionsWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    window->noMoreBtn()->click();
    QVERIFY(info->MagnifyingSwitch());
    QCOMPARE(posted, 1);
    QCOMPARE(env.reopenDefaults()->boolValue(QStringLiteral("MagnifyingSwitchKey")), true);

    // A change made elsewhere (the main window's switch) moves the box.
    info->setMagnifyingSwitch(false);
    NotificationCenter::defaultCenter()->postNotification(
        QString::fromLatin1(XVNotifications::HadMagnifierSwitchChangeNotifation));
    QVERIFY(!window->noMoreBtn()->isChecked());

    // OK only hides the window.
    window->okButton()->click();
    QVERIFY(!window->isVisible());
    QCOMPARE(zoom.modeWindow(), window);
}

void tst_XVPartialZoomViewShow::accessibilityStatusExplainsARefusal()
{
    TestEnvironment env;
    VoiceSessionRig rig;
    XVPartialZoomViewShow zoom;
    QVERIFY(zoom.systemAccessibilityStatus());
    QVERIFY(AlertProbe::settledAlerts().isEmpty());

    rig.permissions->trusted = false;
    QVERIFY(!zoom.canSystemAccessibility());
    QCOMPARE(rig.permissions->accessibilityPrompts, 0); // asked without the system's prompt
    QVERIFY(!zoom.systemAccessibilityStatus());
    QMessageBox *alert = AlertProbe::waitForAlert();
    QVERIFY(alert);
    QCOMPARE(AlertProbe::buttonTitles(alert), (QStringList{"重新授权", "不使用"}));
    QVERIFY(AlertProbe::clickButton(alert, 1));
    QVERIFY(rig.permissions->opened.isEmpty());
}

void tst_XVPartialZoomViewShow::setUpConfiguresTheMagnifier()
{
    TestEnvironment env;
    ASMagnifierManger *magnifier = ASMagnifierManger::sharedInstance();
    magnifier->setMagnification(3.0f);
    magnifier->setMagnifierWidth(120);
    magnifier->setMagStyle(2);
    XVPartialZoomViewShow zoom;
    QCOMPARE(magnifier->magnification(), 1.5f);
    QCOMPARE(magnifier->magStyle(), 0);
    QCOMPARE(magnifier->magnifierWidth(), 80.0f);
}

QTEST_MAIN(tst_XVPartialZoomViewShow)
#include "tst_XVPartialZoomViewShow.moc"
