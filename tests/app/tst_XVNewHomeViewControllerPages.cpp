#include "app/XVNewHomeViewController.h"
#include "app/XVNewHomeViewControllerUi.h"
#include "foundation/MMEventMonitor.h"
#include "foundation/XVLanguageManager.h"
#include "foundation/XVMouseInfoItem.h"
#include "foundation/XVNotifications.h"
#include "foundation/XVUserInfoData.h"
#include "platform/NotificationCenter.h"
#include "platform/UserDefaults.h"
#include "support/AlertProbe.h"
#include "support/HomePageRig.h"
#include "support/LogRecorder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <functional>

namespace {

XVUserInfoData *settings()
{
    return XVUserInfoData::sharedXVUserInfoData();
}

XVMouseInfoItem *mouse()
{
    return settings()->mouseInfoItem();
}

XVLanguageManager *languages()
{
    return XVLanguageManager::sharedXVLanguageManager();
}

// Chooses an item as the user does: the pop-up reports it through its activation.
void choose(QComboBox *box, int index)
{
    box->setCurrentIndex(index);
    Q_EMIT box->activated(index);
}

QString imageOf(QWidget *w)
{
    return w->property("xvImageName").toString();
}

void post(const char *name)
{
    NotificationCenter::defaultCenter()->postNotification(QString::fromLatin1(name));
}

QStringList eventIds(const FakeShellServices &services)
{
    QStringList ids;
    for (const XVStatisticalEventModel &m : services.statistics)
        ids << m.eventTypeId;
    return ids;
}

void writeDesktopEntry(const QString &folder, const QString &file, const QString &body)
{
    QFile f(folder + "/" + file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(("[Desktop Entry]\nType=Application\nExec=true\n" + body).toUtf8());
}

// A click of the pointer: pressed and released at `pos` in `w` (its centre by default), sent to
// the window it is on, which hands it to the widget under the pointer as for a real click.
void clickAt(QWidget *w, QPoint pos = {})
{
    if (pos.isNull())
        pos = w->rect().center();
    QWidget *top = w->window();
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, w->mapTo(top, pos));
}

// Shows the window on the voice-control page with the command table's row `row` in sight.
bool showCommandRow(HomePageRig &rig, int row)
{
    QWidget *view = rig.vc->view();
    view->show();
    if (!QTest::qWaitForWindowExposed(view))
        return false;
    Ui::XVNewHomeViewController *ui = rig.ui();
    ui->leftMenuTableView->selectRow(XVNewHomeViewController::VoiceControl);
    QTableWidget *table = ui->commandTableView;
    if (row >= table->rowCount())
        return false;
    table->scrollTo(table->model()->index(row, 0));
    ui->scrollView->ensureWidgetVisible(table, 0, 0);
    return table->isVisible();
}

XVVoiceCommandItem webCommand(const QString &words, const QString &address)
{
    XVVoiceCommandItem item;
    item.setCustomCmd(words);
    item.setCmdType("website");
    item.setCustomName(address);
    return item;
}

} // namespace

class tst_XVNewHomeViewControllerPages : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void popUpsStoreTheirSetting_data();
    void popUpsStoreTheirSetting();
    void interfaceLanguageOnlyOnChange();
    void switches();
    void startAtLoginFailurePutsTheSwitchBack();
    void dpiWrite_data();
    void dpiWrite();
    void mKeyStepWrapsAndToasts();
    void dragBurstTranslatesOnce();
    void selectTextNeedsPermission();
    void commandCreateAndDelete();
    void deleteIconOnlyAsksAndEscapeKeeps();
    void savedCommandsShowFromTheStart();
    void choosingARowOpensItsTarget_data();
    void choosingARowOpensItsTarget();
    void commandFailuresShowTheReason_data();
    void commandFailuresShowTheReason();
    void myAppsFilter();
    void connectionModes_data();
    void connectionModes();
    void versionLineInTheInterfaceLanguage_data();
    void versionLineInTheInterfaceLanguage();
    void dpiShowsNothingUntilAMouseReports();
    void batteryImage_data();
    void batteryImage();
    void microphoneTexts_data();
    void microphoneTexts();
    void connectionChainShowsFromTheFirstAppearance_data();
    void connectionChainShowsFromTheFirstAppearance();
    void feedbackValidationAndUpload();
};

void tst_XVNewHomeViewControllerPages::popUpsStoreTheirSetting_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("log");
    QTest::addColumn<QString>("event");
    QTest::newRow("search engine") << "baseSetSearchEngineBtn" << 1 << "baseSetSearchEngineBtn:"
                                   << "20";
    QTest::newRow("M key") << "mKeyFuctionSetBtn" << 1 << "mKeyFuctionSetBtn:"
                           << "";
    QTest::newRow("recognition") << "languageSetVoiceInputBtn" << 3 << "languageSetVoiceInputBtn:"
                                 << "8";
    QTest::newRow("paste") << "baseSetCopyCmdBtn" << 1 << "baseSetCopyCmdBtn:"
                           << "";
    QTest::newRow("translation") << "languageSetVoiceOutputBtn" << 4 << "languageSetVoiceOutputBtn:"
                                 << "9";
    QTest::newRow("magnification") << "laserPenEnlargeSetBtn" << 3 << "laserPenEnlargeSetBtn:2.5"
                                   << "";
    QTest::newRow("feedback device") << "typePopUpBtn" << 1 << ""
                                     << "";
}

void tst_XVNewHomeViewControllerPages::popUpsStoreTheirSetting()
{
    QFETCH(QString, control);
    QFETCH(int, index);
    QFETCH(QString, log);
    QFETCH(QString, event);
    HomePageRig rig;
    rig.load();
    const QHash<QString, std::function<double()>> stored{
        {"baseSetSearchEngineBtn", [] { return languages()->searchEngineTag(); }},
        {"mKeyFuctionSetBtn", [] { return languages()->mKeyIndex(); }},
        {"languageSetVoiceInputBtn", [] { return languages()->audioLanguageIndex(); }},
        {"baseSetCopyCmdBtn", [] { return languages()->copyCmdIndex(); }},
        {"languageSetVoiceOutputBtn", [] { return languages()->toLanguageIndex(); }},
        {"laserPenEnlargeSetBtn", [] { return settings()->largeNum(); }},
        {"typePopUpBtn", [] { return -1.0; }},
    };
    auto *box = rig.vc->view()->findChild<QComboBox *>(control);
    QVERIFY(box);
    rig.services.statistics.clear();
    LogRecorder logs;
    choose(box, index);

    const double expected = control == "laserPenEnlargeSetBtn" ? 2.5
                            : control == "typePopUpBtn"        ? -1.0
                                                               : index;
    QCOMPARE(stored.value(control)(), expected);
    // Stored at once, not only in memory.
    if (control == "baseSetSearchEngineBtn")
        QCOMPARE(
            int(UserDefaults::standardUserDefaults()->integerForKey("XV_Search_Engine_Key", -1)),
            index);
    QCOMPARE(logs.matching({control + ":"}).size(), log.isEmpty() ? 0 : 1);
    if (!log.isEmpty())
        QVERIFY2(logs.matching({control}).first().startsWith(log),
                 qPrintable(logs.matching({control}).first()));
    QCOMPARE(eventIds(rig.services), event.isEmpty() ? QStringList() : QStringList{event});
    if (!event.isEmpty())
        QCOMPARE(rig.services.statistics.first().eventInfo, box->currentText());
}

void tst_XVNewHomeViewControllerPages::interfaceLanguageOnlyOnChange()
{
    HomePageRig rig;
    languages()->setUiLanguageIndex(0);
    rig.load();
    int magnifierNotes = 0;
    NotificationCenter::defaultCenter()->addObserver(
        XVNotifications::HadMagnifierSwitchChangeNotifation, rig.vc.get(),
        [&](const QVariant &, const QVariantMap &) { ++magnifierNotes; });
    rig.services.statistics.clear();

    choose(rig.ui()->baseSetUILanguageBtn, 0);
    QVERIFY(rig.services.statistics.isEmpty());
    QCOMPARE(magnifierNotes, 0);

    choose(rig.ui()->baseSetUILanguageBtn, 2); // English
    QCOMPARE(languages()->uiLanguageIndex(), 2u);
    QCOMPARE(rig.ui()->feedbackTitleView->text(), QString("Feedback"));
    QCOMPARE(rig.ui()->feedbackLogNoteView->text(),
             QString("The log of this session is attached when you submit; it contains the "
                     "recognised text."));
    QCOMPARE(eventIds(rig.services).count("18"), 1);
    QCOMPARE(rig.services.statistics.at(eventIds(rig.services).indexOf("18")).eventInfo,
             rig.ui()->baseSetUILanguageBtn->currentText());
    QCOMPARE(magnifierNotes, 1);
    languages()->setUiLanguageIndex(0);
}

void tst_XVNewHomeViewControllerPages::switches()
{
    HomePageRig rig;
    settings()->setSprtPuncSwitch(true);
    rig.load();
    Ui::XVNewHomeViewController *ui = rig.ui();

    // Punctuation follows its image; the light switch changes nothing at all.
    ui->sprtPuncBtn->click();
    QCOMPARE(XVNewHomeViewController::buttonImageName(ui->sprtPuncBtn), QString("check_nor"));
    QCOMPARE(settings()->sprtPuncSwitch(), false);
    ui->sprtPuncBtn->click();
    QCOMPARE(settings()->sprtPuncSwitch(), true);
    const QString light = XVNewHomeViewController::buttonImageName(ui->baseSetLightEffectSwitchBtn);
    ui->baseSetLightEffectSwitchBtn->click();
    QCOMPARE(XVNewHomeViewController::buttonImageName(ui->baseSetLightEffectSwitchBtn), light);
    // Two switches only flip their image.
    ui->translateOriginalBtn->click();
    QCOMPARE(XVNewHomeViewController::buttonImageName(ui->translateOriginalBtn),
             QString("check_sel"));

    // Start at login toggles from the stored value, whatever the image says.
    XVNewHomeViewController::setButtonImageName(ui->baseSetBootUpSwitchBtn, "check_sel");
    ui->baseSetBootUpSwitchBtn->click();
    QCOMPARE(settings()->bootUpSwitch(), true);
    QCOMPARE(rig.login->startAtLoginOn, true);
    QCOMPARE(XVNewHomeViewController::buttonImageName(ui->baseSetBootUpSwitchBtn),
             QString("check_sel"));

    // The magnifier check box stores its state and tells the other windows.
    ui->magnifierSwitch->click();
    QCOMPARE(settings()->MagnifyingSwitch(), ui->magnifierSwitch->isChecked());
    settings()->setMagnifyingSwitch(false);
    post(XVNotifications::HadMagnifierSwitchChangeNotifation);
    QVERIFY(!ui->magnifierSwitch->isChecked());

    // Colour wells store the chosen colour.
    ui->laserPenColorWell->setColor(QColor("#00ff00"));
    rig.vc->doSelectColorWell(ui->laserPenColorWell);
    QCOMPARE(settings()->digitalLaserColor(), QColor("#00ff00"));
}

void tst_XVNewHomeViewControllerPages::startAtLoginFailurePutsTheSwitchBack()
{
    HomePageRig rig;
    rig.load();
    rig.login->refuseStartAtLogin = true;
    rig.ui()->baseSetBootUpSwitchBtn->click();
    QCOMPARE(settings()->bootUpSwitch(), false);
    QCOMPARE(XVNewHomeViewController::buttonImageName(rig.ui()->baseSetBootUpSwitchBtn),
             QString("check_nor"));
    QMessageBox *alert = AlertProbe::waitForAlert();
    QVERIFY(alert);
    QCOMPARE(alert->text(), QString("开机自启动设置失败"));
}

void tst_XVNewHomeViewControllerPages::dpiWrite_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("usbWrites");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<bool>("bluetooth");
    // Type 5 (pid CA05 family 3): entry 2 is code 5.
    QTest::newRow("receiver says YES") << "usb"
                                       << "0a03220500000000" << true << true;
    QTest::newRow("receiver says NO") << "usb-fails"
                                      << "0a03220500000000" << false << false;
    QTest::newRow("no receiver, no reply") << "none"
                                           << "" << false << false;
    QTest::newRow("Bluetooth only") << "ble"
                                    << "" << true << true;
}

void tst_XVNewHomeViewControllerPages::dpiWrite()
{
    QFETCH(QString, link);
    QFETCH(QString, usbWrites);
    QFETCH(bool, stored);
    QFETCH(bool, bluetooth);
    HomePageRig rig;
    rig.load();
    QVERIFY(rig.connectBluetooth());
    if (link.startsWith("usb")) {
        rig.hidFake.attach(FakeHidManager::receiver(HomePageRig::kReceiver, 0xABC8, 0xCA05));
        mouse()->setDeviceConnectionMode(3);
    } else {
        mouse()->setDeviceConnectionMode(link == "ble" ? 2 : 0);
    }
    mouse()->setType(5);
    mouse()->setDpi(3);
    rig.hidFake.clearWrites();
    rig.hidFake.setWriteFails(link == "usb-fails");
    rig.central.clearWrites();

    choose(rig.ui()->baseSetDPISetBtn, 2);

    QStringList hex;
    for (const auto &w : rig.hidFake.writes())
        hex << QString::fromLatin1(w.data.toHex());
    // A failed write is still attempted; only its answer differs.
    QCOMPARE(hex.join(","), usbWrites);
    QCOMPARE(mouse()->dpi(), stored ? 5 : 3);
    const QList<QByteArray> packets = rig.central.dataWrites(HomePageRig::kMouse);
    QCOMPARE(packets.contains(QByteArray::fromHex("0a032205")), bluetooth);
    // The choice is counted whatever the mouse answered.
    QCOMPARE(eventIds(rig.services).count("17"), 1);
}

void tst_XVNewHomeViewControllerPages::mKeyStepWrapsAndToasts()
{
    HomePageRig rig;
    rig.load();
    rig.hidFake.attach(FakeHidManager::receiver(HomePageRig::kReceiver, 0xABC8, 0xCA05));
    mouse()->setDeviceConnectionMode(1);
    mouse()->setType(5);
    QComboBox *dpi = rig.ui()->baseSetDPISetBtn;
    QVERIFY(dpi->count() > 1);
    dpi->setCurrentIndex(dpi->count() - 1);
    rig.hidFake.clearWrites();
    rig.services.statistics.clear();

    post(XVNotifications::HadMKeyDpiChangeNotification);

    QCOMPARE(dpi->currentIndex(), 0);
    QCOMPARE(rig.hidFake.writes().size(), 1);
    QCOMPARE(rig.hidFake.writes().first().data.toHex(), QByteArray("0a03220300000000"));
    QCOMPARE(rig.hooks.toasts, QStringList{dpi->itemText(0)});
    // The M-key step is not a choice of the user: no event.
    QVERIFY(!eventIds(rig.services).contains("17"));
}

void tst_XVNewHomeViewControllerPages::dragBurstTranslatesOnce()
{
    HomePageRig rig;
    settings()->setWordInputSwitch(true);
    rig.load();
    QVERIFY(rig.vc->globalEventMonitor());
    QCOMPARE(rig.global->monitorCount(), 1);

    QElapsedTimer sinceLast;
    for (int i = 0; i < 6; ++i) {
        rig.global->deliver(i == 0 ? MonitoredEvent::LeftMouseDown
                                   : MonitoredEvent::LeftMouseDragged);
        sinceLast.start();
        QTest::qWait(100);
        QCOMPARE(rig.hooks.selectionTranslations, 0);
    }
    rig.global->deliver(MonitoredEvent::LeftMouseUp);
    QTRY_COMPARE(rig.hooks.selectionTranslations, 1);
    QVERIFY(sinceLast.elapsed() >= 450);
    // The press told the selection reader that a marking may begin.
    QCOMPARE(rig.hooks.markingStarts, 1);
    QTest::qWait(600);
    QCOMPARE(rig.hooks.selectionTranslations, 1);

    // A hand that holds still mid-drag has marked nothing yet: the drag is read once, at its end.
    for (const bool goesOn : {true, false}) {
        LogRecorder log;
        const int before = rig.hooks.selectionTranslations;
        rig.global->deliver(MonitoredEvent::LeftMouseDown);
        rig.global->deliver(MonitoredEvent::LeftMouseDragged);
        QTRY_VERIFY(
            !log.matching({QStringLiteral("The drag pauses with the button held")}).isEmpty());
        QCOMPARE(rig.hooks.selectionTranslations, before);
        if (goesOn)
            rig.global->deliver(MonitoredEvent::LeftMouseDragged);
        rig.global->deliver(MonitoredEvent::LeftMouseUp);
        QTRY_COMPARE(rig.hooks.selectionTranslations, before + 1);
        QCOMPARE(rig.hooks.markingStarts, before + 1);
    }

    // Switching off removes the monitor.
    rig.ui()->wordInputSwitchBtn->click();
    QCOMPARE(settings()->wordInputSwitch(), false);
    QCOMPARE(rig.global->monitorCount(), 0);
    QVERIFY(!rig.vc->globalEventMonitor());
}

void tst_XVNewHomeViewControllerPages::selectTextNeedsPermission()
{
    HomePageRig rig;
    settings()->setWordInputSwitch(true);
    rig.permissions.trusted = false;
    rig.load();
    // A stored "on" without the permission is taken back at start.
    QCOMPARE(settings()->wordInputSwitch(), false);
    QCOMPARE(rig.global->monitorCount(), 0);
    rig.ui()->wordInputSwitchBtn->click();
    QCOMPARE(XVNewHomeViewController::buttonImageName(rig.ui()->wordInputSwitchBtn),
             QString("check_nor"));
    QCOMPARE(settings()->wordInputSwitch(), false);
    QVERIFY(rig.permissions.accessibilityPrompts >= 1);

    rig.permissions.trusted = true;
    rig.ui()->wordInputSwitchBtn->click();
    QCOMPARE(settings()->wordInputSwitch(), true);
    QCOMPARE(rig.global->monitorCount(), 1);
}

void tst_XVNewHomeViewControllerPages::commandCreateAndDelete()
{
    HomePageRig rig;
    rig.load();
    Ui::XVNewHomeViewController *ui = rig.ui();
    QTemporaryDir target;
    rig.peer.setReply({200, "application/json", R"({"rc":0,"msg":"ok","data":{}})"});

    // Empty fields: an alert, nothing sent.
    ui->commandCreateBtn->click();
    QMessageBox *empty = AlertProbe::waitForAlert();
    QVERIFY(empty);
    QCOMPARE(empty->text(), QString("信息不能为空"));
    AlertProbe::dismissAll();
    QCOMPARE(rig.peer.requestCount(), 0);

    ui->commandTextView->setText("打开资料");
    ui->commandPathTextView->setText(QUrl::fromLocalFile(target.path()).toString());
    ui->commandTypeBtn->setCurrentIndex(0);
    ui->commandCreateBtn->click();
    // The event goes out before the server answers.
    QCOMPARE(eventIds(rig.services).count("5"), 1);
    QTRY_COMPARE(ui->commandTableView->rowCount(), 1);
    QCOMPARE(ui->commandTextView->text(), QString());
    QCOMPARE(ui->commandTableView->item(0, 0)->text(), QString("打开资料"));
    QCOMPARE(ui->commandTableView->item(0, 1)->text(), QString("文件夹"));

    // Selecting the row opens its folder through the bookmark made at creation.
    ui->commandTableView->selectRow(0);
    QCOMPARE(rig.workspace.files(), QList<QString>{target.path()});

    // Delete: cancel only logs; confirm deletes on the server and in the table.
    auto *remove = qobject_cast<QPushButton *>(ui->commandTableView->cellWidget(0, 3));
    QVERIFY(remove);
    remove->click();
    QMessageBox *ask = AlertProbe::waitForAlert();
    QVERIFY(ask);
    QCOMPARE(ask->text(), QString("确定要删除语音指令‘打开资料’？"));
    QCOMPARE(AlertProbe::buttonTitles(ask), (QStringList{"取消", "确定"}));
    QVERIFY(AlertProbe::clickButton(ask, 0));
    QCOMPARE(ui->commandTableView->rowCount(), 1);
    const int before = rig.peer.requestCount();
    qobject_cast<QPushButton *>(ui->commandTableView->cellWidget(0, 3))->click();
    QVERIFY(AlertProbe::clickButton(AlertProbe::waitForAlert(), 1));
    QTRY_COMPARE(ui->commandTableView->rowCount(), 0);
    QCOMPARE(rig.peer.requestCount(), before + 1);
}

void tst_XVNewHomeViewControllerPages::deleteIconOnlyAsksAndEscapeKeeps()
{
    HomePageRig rig;
    rig.model->customizeCmdListArray() = {webCommand("百度", "www.baidu.com"),
                                          webCommand("新闻", "news.example")};
    rig.load();
    QVERIFY(showCommandRow(rig, 1));
    QTableWidget *table = rig.ui()->commandTableView;
    // The user has been in the table: choosing the first row opened its page.
    clickAt(table->viewport(), table->visualItemRect(table->item(0, 0)).center());
    QCOMPARE(rig.workspace.urls(), QList<QByteArray>{"http://www.baidu.com"});
    auto *remove = qobject_cast<QPushButton *>(table->cellWidget(1, 3));
    QVERIFY(remove);
    const int requests = rig.peer.requestCount();

    // The click on the second row's icon asks, and opens nothing.
    clickAt(remove);
    QMessageBox *ask = AlertProbe::waitForAlert();
    QVERIFY(ask);
    QCOMPARE(ask->text(), QString("确定要删除语音指令‘新闻’？"));
    QCOMPARE(rig.workspace.openCount(), 1);

    // Escape is "取消": the command stays, on the server too.
    QVERIFY(QTest::qWaitForWindowExposed(ask));
    QPointer<QMessageBox> guard(ask);
    QTest::keyClick(ask->focusWidget() ? ask->focusWidget() : ask, Qt::Key_Escape);
    QTRY_VERIFY(!guard || !guard->isVisible());
    QCoreApplication::processEvents();
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(rig.model->getLocalCustomizeCmdList().size(), 2);
    QCOMPARE(rig.peer.requestCount(), requests);
    QCOMPARE(rig.workspace.openCount(), 1);
}

void tst_XVNewHomeViewControllerPages::savedCommandsShowFromTheStart()
{
    HomePageRig rig;
    // Saved by an earlier run: in the database only, no mouse connected, nothing fetched.
    rig.model->createSQLTableWithtableName("DBCustomizeCmdList", XVVoiceCommandItem());
    rig.db.insertDataBaseWithtableName("DBCustomizeCmdList", webCommand("百度", "www.baidu.com"));
    rig.model = std::make_unique<XVHomeViewModel>(&rig.db, &rig.requests);
    rig.load();
    QTableWidget *table = rig.ui()->commandTableView;
    // The table is on a page the window does not open on: it fills right after the launch.
    QTRY_COMPARE(table->rowCount(), 1);
    QCOMPARE(table->item(0, 0)->text(), QString("百度"));
    QCOMPARE(table->item(0, 1)->text(), QString("网页"));
    QCOMPARE(rig.peer.requestCount(), 0);

    // The Type column follows the interface language.
    choose(rig.ui()->baseSetUILanguageBtn, 2); // English
    QCOMPARE(table->rowCount(), 1);
    QCOMPARE(table->item(0, 1)->text(), QString("Web page"));
    languages()->setUiLanguageIndex(0);
}

void tst_XVNewHomeViewControllerPages::choosingARowOpensItsTarget_data()
{
    QTest::addColumn<bool>("desktopOpens");
    QTest::newRow("opened") << true;
    QTest::newRow("the desktop fails") << false;
}

void tst_XVNewHomeViewControllerPages::choosingARowOpensItsTarget()
{
    QFETCH(bool, desktopOpens);
    HomePageRig rig;
    rig.model->customizeCmdListArray() = {webCommand("百度", "www.baidu.com")};
    rig.workspace.setSucceeds(desktopOpens);
    rig.load();
    QVERIFY(showCommandRow(rig, 0));
    QTableWidget *table = rig.ui()->commandTableView;
    clickAt(table->viewport(), table->visualItemRect(table->item(0, 0)).center());
    QCOMPARE(rig.workspace.urls(), QList<QByteArray>{"http://www.baidu.com"});
    const QList<QMessageBox *> alerts = AlertProbe::settledAlerts();
    if (desktopOpens) {
        QVERIFY(alerts.isEmpty());
        return;
    }
    QCOMPARE(alerts.size(), 1);
    QCOMPARE(alerts.first()->text(), QString());
    QCOMPARE(alerts.first()->informativeText(), QString("打开失败"));
    QCOMPARE(AlertProbe::buttonTitles(alerts.first()), QStringList{"知道了"});
}

void tst_XVNewHomeViewControllerPages::commandFailuresShowTheReason_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("title");
    QTest::newRow("create") << "create"
                            << "创建失败";
    QTest::newRow("delete") << "delete"
                            << "删除失败";
}

void tst_XVNewHomeViewControllerPages::commandFailuresShowTheReason()
{
    QFETCH(QString, operation);
    QFETCH(QString, title);
    HomePageRig rig;
    XVVoiceCommandItem item;
    item.setCustomCmd("百度");
    item.setCmdType("website");
    item.setCustomName("www.baidu.com");
    rig.model->customizeCmdListArray() = {item};
    rig.load();
    rig.peer.setReply({200, "application/json", R"({"rc":3,"msg":"命令已存在"})"});
    if (operation == "create")
        rig.vc->requestCreateCustomizeCmd(item);
    else
        rig.vc->requestDeleteCustomizeCmd(item);
    QMessageBox *alert = AlertProbe::waitForAlert();
    QVERIFY(alert);
    QCOMPARE(alert->text(), title);
    QCOMPARE(alert->informativeText(), QString("命令已存在"));
    QCOMPARE(AlertProbe::buttonTitles(alert), QStringList{"知道了"});
    QCOMPARE(rig.model->getLocalCustomizeCmdList().size(), 1);
}

void tst_XVNewHomeViewControllerPages::myAppsFilter()
{
    HomePageRig rig;
    const QString dir = rig.apps.path();
    QDir(dir).mkpath("sub");
    writeDesktopEntry(dir, "wps.desktop", "Name=WPS Office\nName[zh_CN]=WPS 文字\n");
    writeDesktopEntry(dir, "telegram.desktop", "Name=Telegram\n");
    writeDesktopEntry(dir, "store.desktop", "Name=应用 App Store\n");
    writeDesktopEntry(dir, "firefox.desktop", "Name=Firefox\n");
    writeDesktopEntry(dir, "hidden.desktop", "Name=隐藏\nHidden=true\n");
    writeDesktopEntry(dir, "nodisplay.desktop", "Name=后台\nNoDisplay=true\n");
    writeDesktopEntry(dir, "sub/calc.desktop", "Name=计算器\n");
    writeDesktopEntry(dir, "emoji.desktop",
                      QString("Name=%1\n").arg(QString::fromUcs4(U"\U0001F600")));
    {
        QFile link(dir + "/link.desktop");
        QVERIFY(link.open(QIODevice::WriteOnly));
        link.write("[Desktop Entry]\nType=Link\nName=链接\nURL=https://example.com\n");
    }
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
    rig.load();
    QSignalSpy spy(rig.vc.get(), &XVNewHomeViewController::myAppsGathered);
    QVERIFY(spy.wait(5000));

    auto words = [&] {
        QStringList w;
        for (const XVVoiceCommandItem &i : rig.vc->myAppList())
            w << i.customCmd();
        return w;
    };
    // Chinese names once, Telegram once, a Chinese name with "App Store" twice.
    const QStringList expected{"打开计算器", "打开应用 App Store", "打开应用 App Store",
                               "打开Telegram", "打开WPS 文字"};
    QStringList got = words();
    got.sort();
    QStringList want = expected;
    want.sort();
    QCOMPARE(got, want);
    QCOMPARE(rig.vc->myAppList().first().cmdType(), QString("file"));
    QVERIFY(rig.vc->myAppList().first().customName().startsWith("file://" + dir));
    QCOMPARE(rig.model->getLocalMyAppsCmdList().size(), expected.size());
    QCOMPARE(rig.ui()->myAppsCollectionView->count(), expected.size());
    QVERIFY(!rig.ui()->myAppsCollectionView->item(0)->text().startsWith("打开"));

    // Running it again gives the same lists; a listed app opens through the workspace.
    rig.ui()->OneClickAdaptation->click();
    QVERIFY(spy.wait(5000));
    got = words();
    got.sort();
    QCOMPARE(got, want);
    QCOMPARE(rig.model->getLocalMyAppsCmdList().size(), expected.size());
    const XVVoiceCommandItem telegram =
        *std::find_if(rig.vc->myAppList().begin(), rig.vc->myAppList().end(),
                      [](const XVVoiceCommandItem &i) { return i.customCmd() == "打开Telegram"; });
    bool opened = false;
    rig.cmd.openFileWithCmdPath(telegram.customName(), telegram.cmdType(),
                                [&opened](bool ok) { opened = ok; });
    QVERIFY(opened);
    QCOMPARE(rig.workspace.files(), QList<QString>{dir + "/telegram.desktop"});
    QLocale::setDefault(QLocale::c());
}

void tst_XVNewHomeViewControllerPages::connectionModes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("bleName");
    QTest::addColumn<QString>("usbImage");
    QTest::addColumn<QString>("usbLabel");
    QTest::addColumn<QString>("version"); // empty: hidden
    QTest::addColumn<bool>("microphoneShown");
    QTest::addColumn<int>("firmwareChecks");
    QTest::newRow("none") << 0 << ""
                          << "usb异常"
                          << "USB接收器"
                          << "" << true << 0;
    QTest::newRow("receiver") << 1 << ""
                              << "usb正常"
                              << "USB接收器"
                              << "App版本：1.0.0" << true << 0;
    QTest::newRow("Bluetooth") << 2 << "Lumora M1"
                               << "蓝牙模式"
                               << "蓝牙"
                               << "固件版本号：v7    App版本：1.0.0" << false << 1;
    QTest::newRow("both") << 3 << "Lumora M1"
                          << "蓝牙模式"
                          << "蓝牙"
                          << "固件版本号：v7    App版本：1.0.0" << false << 1;
    QTest::newRow("oMira hides the versions") << 2 << "oMira-1234"
                                              << "蓝牙模式"
                                              << "蓝牙"
                                              << "" << false << 1;
}

void tst_XVNewHomeViewControllerPages::connectionModes()
{
    QFETCH(int, mode);
    QFETCH(QString, bleName);
    QFETCH(QString, usbImage);
    QFETCH(QString, usbLabel);
    QFETCH(QString, version);
    QFETCH(bool, microphoneShown);
    QFETCH(int, firmwareChecks);
    HomePageRig rig;
    rig.env.defaults()->setString(rig.peer.baseUrl(), "server/firmwareStorageURL");
    rig.load();
    if (!bleName.isEmpty())
        QVERIFY(rig.connectBluetooth(bleName));
    QTRY_COMPARE(rig.ble->BLEName(), bleName);
    mouse()->setDeviceConnectionMode(mode);
    mouse()->setSoftwareVersion("7");
    const int manifestsBefore = rig.peer.requestCount();
    post(XVNotifications::HadUSBDpiInfoNotification);

    Ui::XVNewHomeViewController *ui = rig.ui();
    QCOMPARE(imageOf(ui->USBStatusView), usbImage);
    QCOMPARE(imageOf(ui->USBConnectStatusView),
             mode == 0 ? QString("通道异常") : QString("通道正常"));
    QCOMPARE(ui->usbLb->text(), usbLabel);
    QCOMPARE(ui->softwareVersionLb->isVisibleTo(ui->deviceManagerView), !version.isEmpty());
    if (!version.isEmpty())
        QCOMPARE(ui->softwareVersionLb->text(), version);
    QCOMPARE(ui->microphoneStatusView->isVisibleTo(ui->deviceManagerView), microphoneShown);
    if (mode == 0)
        QVERIFY(ui->OTAButton->isHidden());
    // Modes 2 and 3 ask the firmware storage for the model's manifest.
    if (firmwareChecks)
        QTRY_VERIFY(rig.peer.requestCount() > manifestsBefore ||
                    mouse()->dualModeDeviceType() == 0);
    else
        QCOMPARE(rig.peer.requestCount(), manifestsBefore);
}

void tst_XVNewHomeViewControllerPages::versionLineInTheInterfaceLanguage_data()
{
    QTest::addColumn<uint>("language");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("line");
    QTest::newRow("zh-Hans receiver") << 0u << 1 << "App版本：1.0.0";
    QTest::newRow("en receiver") << 2u << 1 << "App version: 1.0.0";
    QTest::newRow("ja Bluetooth") << 4u << 2
                                  << "ファームウェアバージョン：v7    アプリバージョン：1.0.0";
    QTest::newRow("ar both") << 5u << 3 << "إصدار البرنامج الثابت: v7    إصدار التطبيق: 1.0.0";
    QTest::newRow("ru receiver") << 13u << 1 << "Версия приложения: 1.0.0";
}

void tst_XVNewHomeViewControllerPages::versionLineInTheInterfaceLanguage()
{
    QFETCH(uint, language);
    QFETCH(int, mode);
    QFETCH(QString, line);
    HomePageRig rig;
    rig.env.defaults()->setString(rig.peer.baseUrl(), "server/firmwareStorageURL");
    languages()->setUiLanguageIndex(language);
    rig.load();
    mouse()->setDeviceConnectionMode(mode);
    mouse()->setSoftwareVersion("7");
    post(XVNotifications::HadUSBDpiInfoNotification);
    QCOMPARE(rig.ui()->softwareVersionLb->text(), line);
}

void tst_XVNewHomeViewControllerPages::dpiShowsNothingUntilAMouseReports()
{
    HomePageRig rig;
    rig.load();
    QComboBox *dpi = rig.ui()->baseSetDPISetBtn;
    // The values are there to choose from, but none is shown as the mouse's own.
    QVERIFY(dpi->count() > 0);
    QCOMPARE(dpi->currentIndex(), -1);
    QCOMPARE(dpi->currentText(), QString());
    rig.vc->refreshUIData();
    QCOMPARE(dpi->currentIndex(), -1);

    mouse()->setDeviceConnectionMode(1);
    mouse()->setType(5);
    settings()->setMouseDpiArrayWithType(5);
    mouse()->setDpi(4);
    post(XVNotifications::HadUSBDpiInfoNotification);
    QCOMPARE(dpi->currentText(), QString("1000dpi"));
    // Once reported, a refill of the page keeps it.
    rig.vc->refreshUIData();
    QCOMPARE(dpi->currentText(), QString("1000dpi"));
}

void tst_XVNewHomeViewControllerPages::batteryImage_data()
{
    QTest::addColumn<double>("power");
    QTest::addColumn<QString>("image");
    QTest::newRow("100") << 100.0 << "power5";
    QTest::newRow("99.9") << 99.9 << "power5";
    QTest::newRow("80") << 80.0 << "power5";
    QTest::newRow("20") << 20.0 << "power2";
    QTest::newRow("19.9") << 19.9 << "power1";
    QTest::newRow("0") << 0.0 << "power1";
    // Reports out of range still name an existing image.
    QTest::newRow("250") << 250.0 << "power5";
    QTest::newRow("-5") << -5.0 << "power1";
}

void tst_XVNewHomeViewControllerPages::batteryImage()
{
    QFETCH(double, power);
    QFETCH(QString, image);
    QCOMPARE(XVNewHomeViewController::powerImageName(power), image);
    QVERIFY(QFile::exists(QString(":/app/images/%1.svg").arg(image)));
}

void tst_XVNewHomeViewControllerPages::microphoneTexts_data()
{
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QString>("defaultMicrophone");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("eventInfo");
    QTest::newRow("none") << QStringList{} << ""
                          << "默认麦克风：未接入麦克风"
                          << "麦克风状态异常"
                          << "未接入麦克风";
    QTest::newRow("mouse is default") << QStringList{"oMira"} << "oMira"
                                      << "默认麦克风：oMira "
                                      << "麦克风状态正常"
                                      << "";
    QTest::newRow("mouse available") << QStringList{"Talvex", "oMira"} << "Built-in Audio"
                                     << "默认麦克风：Built-in Audio ,有鼠标麦克风可选"
                                     << "麦克风状态正常"
                                     << "";
    QTest::newRow("plain") << QStringList{"Built-in Audio"} << "Built-in Audio"
                           << "默认麦克风：Built-in Audio "
                           << "麦克风状态正常"
                           << "";
}

void tst_XVNewHomeViewControllerPages::microphoneTexts()
{
    QFETCH(QStringList, inputs);
    QFETCH(QString, defaultMicrophone);
    QFETCH(QString, text);
    QFETCH(QString, status);
    QFETCH(QString, eventInfo);
    HomePageRig rig;
    rig.audio.inputs = inputs;
    rig.audio.defaultMicrophone = defaultMicrophone;
    rig.load();
    rig.services.statistics.clear();
    rig.ui()->checkOnceBtn->click();
    QCOMPARE(rig.ui()->defaultMicphoneView->text(), text);
    QCOMPARE(rig.ui()->microphoneStatusTitleView->text(), QString("麦克风状态 ："));
    QCOMPARE(rig.ui()->microphoneStatusView->text(), status);
    QCOMPARE(imageOf(rig.ui()->microphoneImgView),
             defaultMicrophone.isEmpty() ? QString("麦克风异常") : QString("麦克风正常"));
    QCOMPARE(eventIds(rig.services), QStringList{"42"});
    QCOMPARE(rig.services.statistics.first().eventInfo, eventInfo);
    // The receiver link and the network report to the page.
    rig.requests.networkReachabilityManager();
    rig.reachability.setStatus(Reachability::Status::NotReachable);
    QTRY_COMPARE(imageOf(rig.ui()->networkStatusView), QString("云异常"));
    rig.hidFake.attach(FakeHidManager::receiver(HomePageRig::kReceiver));
    QTRY_COMPARE(imageOf(rig.ui()->USBStatusView), QString("usb正常"));
}

void tst_XVNewHomeViewControllerPages::connectionChainShowsFromTheFirstAppearance_data()
{
    QTest::addColumn<QString>("state");
    // Pictures in chain order: mouse, its channel, receiver, the receiver's channel, the
    // application, the network's channel, the cloud.
    QTest::addColumn<QStringList>("images");
    QTest::newRow("nothing connected")
        << "none"
        << QStringList{"鼠标异常", "通道异常", "usb异常", "通道异常", "Icon", "通道正常", "云正常"};
    QTest::newRow("receiver without mouse")
        << "receiver"
        << QStringList{"鼠标异常", "通道异常", "usb正常", "通道正常", "Icon", "通道正常", "云正常"};
    QTest::newRow("Bluetooth mouse")
        << "bluetooth" << QStringList{"鼠标正常", "通道正常", "蓝牙模式", "通道正常",
                                      "Icon",     "通道正常", "云正常"};
    QTest::newRow("network down") << "offline"
                                  << QStringList{"鼠标异常", "通道异常", "usb异常", "通道异常",
                                                 "Icon",     "通道异常", "云异常"};
}

void tst_XVNewHomeViewControllerPages::connectionChainShowsFromTheFirstAppearance()
{
    QFETCH(QString, state);
    QFETCH(QStringList, images);
    HomePageRig rig;
    rig.load();
    if (state == "receiver") {
        rig.hidFake.attach(FakeHidManager::receiver(HomePageRig::kReceiver));
        QTRY_VERIFY(!rig.usb->attachedDevices().isEmpty());
    } else if (state == "bluetooth") {
        QVERIFY(rig.connectBluetooth());
    } else if (state == "offline") {
        rig.reachability.setStatus(Reachability::Status::NotReachable);
    }
    Ui::XVNewHomeViewController *ui = rig.ui();
    ui->leftMenuTableView->selectRow(2);
    // Nothing has called back yet: the window has only just been shown.
    rig.vc->view()->show();
    const QList<QAbstractButton *> chain{ui->mouseStatusView,  ui->mouseConnectStatusView,
                                         ui->USBStatusView,    ui->USBConnectStatusView,
                                         ui->AppStatusView,    ui->networkConnectStatusView,
                                         ui->networkStatusView};
    QStringList shown;
    for (QAbstractButton *picture : chain) {
        shown << imageOf(picture);
        QVERIFY2(!picture->icon().isNull(), qPrintable(picture->objectName()));
        QVERIFY(picture->isVisibleTo(ui->deviceManagerView));
    }
    QCOMPARE(shown, images);
    QCOMPARE(ui->checkLogViewUSB->isHidden(), state == "receiver" || state == "bluetooth");
    QCOMPARE(ui->checkLogViewNetwork->isHidden(), state != "offline");

    // The receiver's mouse reports in and then goes with its receiver: the chain follows.
    if (state == "receiver") {
        QTRY_VERIFY(!rig.services.journal().filter("statistics(42)").isEmpty());
        rig.hidFake.remove(HomePageRig::kReceiver);
        QTRY_COMPARE(imageOf(ui->USBStatusView), QString("usb异常"));
        QCOMPARE(imageOf(ui->mouseStatusView), QString("鼠标异常"));
        QCOMPARE(imageOf(ui->mouseConnectStatusView), QString("通道异常"));
    }
}

void tst_XVNewHomeViewControllerPages::feedbackValidationAndUpload()
{
    HomePageRig rig;
    rig.load();
    Ui::XVNewHomeViewController *ui = rig.ui();
    rig.peer.setReply("/api/addUserFeedback", {200, "application/json", R"({"rc":0})"});
    // The form says that this session's log goes along, as it does below.
    {
        QVERIFY(QDir().mkpath(rig.env.dataPath()));
        QFile log(QDir(rig.env.dataPath()).filePath("session.log"));
        QVERIFY(log.open(QIODevice::WriteOnly));
        log.write("识别结果：你好\n");
        XVUserInfoData::sharedXVUserInfoData()->setLogFilepath(log.fileName());
    }
    ui->leftMenuTableView->selectRow(4);
    QVERIFY(ui->feedbackLogNoteView->isVisibleTo(rig.vc->view()));
    QCOMPARE(ui->feedbackLogNoteView->text(),
             QString("提交时将附上本次运行的日志，其中包含识别出的文字。"));

    // The telephone number is required.
    ui->detailContentTextView->setPlainText("鼠标很好用");
    ui->submitBtn->click();
    QMessageBox *alert = AlertProbe::waitForAlert();
    QVERIFY(alert);
    QCOMPARE(alert->text(), QString("信息不能为空"));
    AlertProbe::dismissAll();
    QCOMPARE(rig.peer.requestCount(), 0);
    QVERIFY(!eventIds(rig.services).contains("25"));

    // Empty name, no radio on, second device type.
    ui->telContentTextView->setText("13800000000");
    ui->typePopUpBtn->setCurrentIndex(1);
    ui->submitBtn->click();
    QCOMPARE(eventIds(rig.services).count("25"), 1);
    QCOMPARE(rig.services.statistics.last().deviceType, QString("Laser pen"));
    QTRY_COMPARE(rig.peer.requestCount(), 1);
    const RecordedRequest request = rig.peer.lastRequest();
    QCOMPARE(request.path, QString("/api/addUserFeedback"));
    QCOMPARE(request.part("sex")->body, QByteArray("Female"));
    QCOMPARE(request.part("devType")->body, QByteArray("Laser pen"));
    QCOMPARE(request.part("name")->body, QByteArray());
    QCOMPARE(request.part("phone")->body, QByteArray("13800000000"));
    QCOMPARE(request.part("log")->body, QByteArray("识别结果：你好\n"));
    QMessageBox *done = AlertProbe::waitForAlert();
    QVERIFY(done);
    QCOMPARE(done->text(), QString("请求成功"));
    // The form keeps its contents.
    QCOMPARE(ui->telContentTextView->text(), QString("13800000000"));
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setApplicationVersion(QStringLiteral(LUMORA_VERSION));
    tst_XVNewHomeViewControllerPages test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_XVNewHomeViewControllerPages.moc"
