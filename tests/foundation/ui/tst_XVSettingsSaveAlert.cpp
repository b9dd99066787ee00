#include "foundation/XVLanguageManager.h"
#include "foundation/XVUserInfoData.h"
#include "foundation/ui/XVSettingsSaveAlert.h"
#include "platform/UserDefaults.h"
#include "support/AlertProbe.h"
#include "support/ScopedHook.h"
#include "support/TestEnvironment.h"

#include <QMessageBox>
#include <QTest>

class tst_XVSettingsSaveAlert : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { AlertProbe::dismissAll(); }
    void firstFailedSaveOfARunShowsTheAlert();
};

void tst_XVSettingsSaveAlert::firstFailedSaveOfARunShowsTheAlert()
{
    TestEnvironment env;
    XVLanguageManager::sharedXVLanguageManager()->setUiLanguageIndex(2); // English
    ScopedHook handler(&UserDefaults::setSaveFailureHandler, XVSettingsSaveAlert::handler());
    XVUserInfoData *settings = XVUserInfoData::sharedXVUserInfoData();
    settings->setLargeNum(settings->largeNum() + 1);
    QVERIFY(AlertProbe::settledAlerts().isEmpty());

    QVERIFY(env.blockSettingsFolder());
    settings->setMagnifyingSwitch(!settings->MagnifyingSwitch());
    QMessageBox *alert = AlertProbe::waitForAlert();
    QVERIFY(alert);
    QCOMPARE(alert->text(), QStringLiteral("Settings cannot be saved"));
    // The file is named, as one left-to-right piece in any language.
    QVERIFY2(
        alert->informativeText().startsWith(QStringLiteral("Changes to the settings")) &&
            alert->informativeText().contains(QChar(0x2066) + env.settingsPath() + QChar(0x2069)),
        qPrintable(alert->informativeText()));
    QCOMPARE(AlertProbe::buttonTitles(alert), QStringList{"Got it"});

    // Later failures of the same run, before and after the answer, only go to the log.
    settings->setLargeNum(settings->largeNum() + 1);
    QCOMPARE(AlertProbe::settledAlerts().size(), 1);
    QVERIFY(AlertProbe::clickButton(alert, 0));
    XVLanguageManager::sharedXVLanguageManager()->setUiLanguageIndex(3);
    settings->setMagnifyingSwitch(!settings->MagnifyingSwitch());
    QVERIFY(AlertProbe::settledAlerts().isEmpty());
}

QTEST_MAIN(tst_XVSettingsSaveAlert)
#include "tst_XVSettingsSaveAlert.moc"
