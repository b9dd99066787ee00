#include "foundation/XVLanguageManager.h"
#include "foundation/XVSettingsPanes.h"
#include "foundation/ui/XVAccessibilityAuthorizeManager.h"
#include "platform/UserDefaults.h"
#include "support/AlertProbe.h"
#include "support/FakePermissionBackend.h"
#include "support/TestEnvironment.h"

#include <QMessageBox>
#include <QTest>

class tst_XVAccessibilityAuthorizeManager : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void trustedRunsTheBlock();
    void oneAlertAtATime();
};

void tst_XVAccessibilityAuthorizeManager::trustedRunsTheBlock()
{
    TestEnvironment env;
    FakePermissionBackend backend;
    XVAccessibilityAuthorizeManager manager(&backend);
    int runs = 0;
    manager.authorize([&] { ++runs; });
    QCOMPARE(runs, 1);
    QVERIFY(manager.aPermission());
    QCOMPARE(backend.accessibilityPrompts, 2); // every check lets the system ask
    QVERIFY(AlertProbe::settledAlerts().isEmpty());
}

void tst_XVAccessibilityAuthorizeManager::oneAlertAtATime()
{
    TestEnvironment env;
    XVLanguageManager::sharedXVLanguageManager()->setUiLanguageIndex(0);
    env.defaults()->setString("settings://privacy/accessibility",
                              XVSettingsPanes::settingsKey(XVSettingsPanes::Accessibility));
    FakePermissionBackend backend;
    backend.trusted = false;
    XVAccessibilityAuthorizeManager manager(&backend);
    int runs = 0;
    manager.authorize([&] { ++runs; });
    manager.authorize([&] { ++runs; });
    manager.showAccessibilityStateCloseTips();
    QVERIFY(manager.isShow());
    const auto alerts = AlertProbe::settledAlerts();
    QCOMPARE(alerts.size(), 1);
    QCOMPARE(runs, 0);
    QCOMPARE(alerts[0]->text(), QStringLiteral("抱歉，我们检测到您未授权辅助功能权限"));
    QCOMPARE(
        alerts[0]->informativeText(),
        QStringLiteral("请您在系统偏好设置-安全性与隐私-辅助功能权限中找到Lumora并勾选进行授权"));
    QCOMPARE(AlertProbe::buttonTitles(alerts[0]), (QStringList{"重新授权", "不使用"}));

    QVERIFY(AlertProbe::clickButton(alerts[0], 0));
    QVERIFY(!manager.isShow());
    QCOMPARE(backend.opened, QStringList{"settings://privacy/accessibility"});

    // Once it is gone, the next refusal explains again; "不使用" opens nothing.
    manager.authorize({});
    QMessageBox *again = AlertProbe::waitForAlert();
    QVERIFY(again);
    QVERIFY(AlertProbe::clickButton(again, 1));
    QCOMPARE(backend.opened.size(), 1);
    QVERIFY(!manager.isShow());
}

QTEST_MAIN(tst_XVAccessibilityAuthorizeManager)
#include "tst_XVAccessibilityAuthorizeManager.moc"
