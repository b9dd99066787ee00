#include "app/AppDelegate.h"
#include "app/XVLaunchQueue.h"
#include "app/XVNewHomeViewController.h"
#include "app/XVNewHomeViewControllerUi.h"
#include "foundation/XVLanguageManager.h"
#include "foundation/XVNotifications.h"
#include "foundation/XVUserInfoData.h"
#include "platform/NotificationCenter.h"
#include "support/FakeLoginItems.h"
#include "support/FakeShellServices.h"
#include "support/FakeStatusItemHost.h"
#include "support/ShellPageFakes.h"
#include "support/TestEnvironment.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>
#include <utility>

namespace {

constexpr uint kZhHans = 0;
constexpr uint kEn = 2;

void setUiLanguage(uint index)
{
    XVLanguageManager::sharedXVLanguageManager()->setUiLanguageIndex(index);
}

QStringList sideTitles(XVNewHomeViewController &vc)
{
    QStringList titles;
    QTableWidget *table = vc.ui()->leftMenuTableView;
    for (int row = 0; row < table->rowCount(); ++row)
        titles << table->item(row, 0)->text();
    return titles;
}

// Every text the window shows from its own strings: labels, button titles, placeholders, column
// headers, side list and the command-type items (the language lists are names of languages).
QMap<QString, QString> shownTexts(XVNewHomeViewController &vc)
{
    QMap<QString, QString> texts;
    QWidget *view = vc.view();
    for (QLabel *l : view->findChildren<QLabel *>())
        texts[l->objectName()] = l->text();
    for (QAbstractButton *b : view->findChildren<QAbstractButton *>())
        texts[b->objectName()] = b->text();
    for (QLineEdit *e : view->findChildren<QLineEdit *>()) {
        if (!qobject_cast<QComboBox *>(e->parentWidget()))
            texts[e->objectName() + ".placeholder"] = e->placeholderText();
    }
    QTableWidget *commands = vc.ui()->commandTableView;
    for (int c = 0; c < commands->columnCount(); ++c)
        texts[QStringLiteral("command column %1").arg(c)] =
            commands->horizontalHeaderItem(c)->text();
    const QStringList side = sideTitles(vc);
    for (int r = 0; r < side.size(); ++r)
        texts[QStringLiteral("side row %1").arg(r)] = side.at(r);
    for (int i = 0; i < vc.ui()->commandTypeBtn->count(); ++i)
        texts[QStringLiteral("command type %1").arg(i)] = vc.ui()->commandTypeBtn->itemText(i);
    texts.remove(QString()); // unnamed helper widgets of Qt's own
    return texts;
}

const QRegularExpression kHan(QStringLiteral("\\p{Han}"));

// What every widget of the window shows and how it is set up, by name: texts, placeholders,
// pop-up items and choice, switch images, colours, check states, visibility, direction and the
// sizes the controller sets; the command table's columns and the my-apps grid.
QStringList windowState(XVNewHomeViewController &vc)
{
    QStringList state;
    QWidget *view = vc.view();
    for (QWidget *w : view->findChildren<QWidget *>()) {
        if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        QString line = QStringLiteral("%1 %2 visible=%3 rtl=%4 min=%5 max=%6")
                           .arg(w->objectName(), QString::fromLatin1(w->metaObject()->className()))
                           .arg(w->isVisibleTo(view))
                           .arg(w->layoutDirection() == Qt::RightToLeft)
                           .arg(w->minimumWidth())
                           .arg(w->maximumHeight());
        if (auto *label = qobject_cast<QLabel *>(w))
            line += QStringLiteral(" text=%1 wrap=%2").arg(label->text()).arg(label->wordWrap());
        if (auto *button = qobject_cast<QAbstractButton *>(w))
            line += QStringLiteral(" text=%1 image=%2 checked=%3")
                        .arg(button->text(), XVNewHomeViewController::buttonImageName(button))
                        .arg(button->isChecked());
        if (auto *well = qobject_cast<XVColorWell *>(w))
            line += QStringLiteral(" colour=%1").arg(well->color().name());
        if (auto *edit = qobject_cast<QLineEdit *>(w))
            line += QStringLiteral(" placeholder=%1").arg(edit->placeholderText());
        if (auto *box = qobject_cast<QComboBox *>(w)) {
            for (int i = 0; i < box->count(); ++i)
                line += QStringLiteral(" item=%1").arg(box->itemText(i));
            line += QStringLiteral(" current=%1").arg(box->currentIndex());
        }
        state << line;
    }
    // The last column's width is what the table leaves it once shown.
    QTableWidget *commands = vc.ui()->commandTableView;
    for (int c = 0; c < commands->columnCount(); ++c)
        state << QStringLiteral("column %1 %2 width=%3")
                     .arg(c)
                     .arg(commands->horizontalHeaderItem(c)->text())
                     .arg(commands->isVisibleTo(view) || c + 1 < commands->columnCount()
                              ? commands->horizontalHeader()->sectionSize(c)
                              : -1);
    QListWidget *grid = vc.ui()->myAppsCollectionView;
    state << QStringLiteral("grid mode=%1 size=%2x%3")
                 .arg(int(grid->viewMode()))
                 .arg(grid->gridSize().width())
                 .arg(grid->gridSize().height());
    state.sort();
    return state;
}

} // namespace

class tst_XVNewHomeViewController : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void sideListShowsOnePage_data();
    void sideListShowsOnePage();
    void everyTextIsLocalised();
    void everyInterfaceLanguageTranslatesTheWindow_data();
    void everyInterfaceLanguageTranslatesTheWindow();
    void languageChangeKeepsPageAndOneStatusItem();
    void pasteCommandLosesItsThirdItemOnce();
    void appearanceShowsUpdateButtonWhenANewVersionIsKnown();
    void observersLiveAsLongAsTheController();
    void pagesBuiltAfterTheWindowMatchThoseBuiltAtLoad_data();
    void pagesBuiltAfterTheWindowMatchThoseBuiltAtLoad();
    void pagesAreBuiltByWhatNeedsThemFirst();

private:
    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<ShellPageFakes> m_fakes;
};

void tst_XVNewHomeViewController::init()
{
    m_env = std::make_unique<TestEnvironment>();
    m_fakes = std::make_unique<ShellPageFakes>();
    setUiLanguage(kZhHans);
}

void tst_XVNewHomeViewController::sideListShowsOnePage_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("page");
    QTest::newRow("smart voice") << 0 << "intelligentVoiceView";
    QTest::newRow("voice control") << 1 << "voiceControlView";
    QTest::newRow("device") << 2 << "deviceManagerView";
    QTest::newRow("settings") << 3 << "settingView";
    QTest::newRow("feedback") << 4 << "feedBackView";
    QTest::newRow("about") << 5 << "aboutUsView";
}

void tst_XVNewHomeViewController::sideListShowsOnePage()
{
    QFETCH(int, row);
    QFETCH(QString, page);
    FakeShellServices services;
    XVNewHomeViewController vc(&services);
    QWidget *view = vc.view();
    QCOMPARE(vc.ui()->leftMenuTableView->rowCount(), 6);
    // At start the smart-voice page is the one shown.
    QCOMPARE(vc.selectedPage(), 0);
    auto visiblePages = [&] {
        QStringList names;
        for (QWidget *p : vc.pageViews()) {
            if (p->isVisibleTo(view))
                names << p->objectName();
        }
        return names;
    };
    for (QWidget *p : vc.pageViews())
        QCOMPARE(p->pos(), QPoint(140, 0));
    QCOMPARE(visiblePages(), QStringList{"intelligentVoiceView"});

    vc.ui()->leftMenuTableView->selectRow(row);
    QCOMPARE(visiblePages(), QStringList{page});
    if (page == "settingView")
        QVERIFY(vc.ui()->mKeyManagerView->isVisibleTo(view));
    // No row selected: the page stays.
    vc.ui()->leftMenuTableView->clearSelection();
    QCOMPARE(visiblePages(), QStringList{page});
}

void tst_XVNewHomeViewController::everyTextIsLocalised()
{
    FakeShellServices services;
    XVNewHomeViewController vc(&services);
    vc.view();
    // The device page's status texts come from its status check, as on every appearance.
    vc.getMouseConnectStatus();
    const QMap<QString, QString> zh = shownTexts(vc);
    QCOMPARE(sideTitles(vc),
             (QStringList{"智能语音", "语音控制", "设备管理", "M键设置", "意见反馈", "关于我们"}));
    QCOMPARE(zh.value("mKeyExplainTextView"), QString("该功能只支持带M键鼠标使用"));
    QCOMPARE(zh.value("commandPathTextView.placeholder"), QString("路径"));
    QCOMPARE(zh.value("deviceSnTextView"), QString("SN："));
    QCOMPARE(XVNewHomeViewController::versionText("1.2.0", "35"), QString("V1.2.0 (35)"));
    QVERIFY(QRegularExpression(R"(^V\d+\.\d+\.\d+ \(\w+\)$)")
                .match(zh.value("versionTextView"))
                .hasMatch());

    setUiLanguage(kEn);
    vc.refreshUIData();
    const QMap<QString, QString> en = shownTexts(vc);
    QCOMPARE(sideTitles(vc), (QStringList{"Smart Voice", "Voice Control", "Device", "M Key",
                                          "Feedback", "About Us"}));
    QCOMPARE(en.value("command column 0"), QString("Command words"));
    for (auto it = en.cbegin(); it != en.cend(); ++it) {
        // The serial-number format is the one text that is not localised.
        if (it.key() == "deviceSnTextView")
            continue;
        QVERIFY2(!it.value().contains(kHan), qPrintable(it.key() + ": " + it.value()));
        // Every text shown in Chinese is shown in English too.
        QVERIFY2(zh.value(it.key()).isEmpty() == it.value().isEmpty(), qPrintable(it.key()));
    }
}

void tst_XVNewHomeViewController::everyInterfaceLanguageTranslatesTheWindow_data()
{
    QTest::addColumn<uint>("index");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("aboutTitle");
    // In the order of the interface-language list: the position is the index the user picks.
    const std::pair<const char *, const char *> rows[] = {
        {"zh-Hans", "关于我们"}, {"zh-Hant", "關於我們"}, {"en", "About Us"},
        {"fr", "À propos"},      {"ja", "アプリ情報"},    {"ar", "حول"},
        {"de", "Über uns"},      {"id", "Tentang Kami"},  {"it", "Informazioni"},
        {"ko", "정보"},          {"fa", "درباره ما"},     {"pl", "O nas"},
        {"pt", "Sobre nós"},     {"ru", "О нас"},         {"es", "Acerca de"},
        {"th", "เกี่ยวกับเรา"},     {"tr", "Hakkımızda"},    {"uk", "Про нас"},
        {"vi", "Giới thiệu"},
    };
    uint index = 0;
    for (const auto &[code, aboutTitle] : rows)
        QTest::newRow(code) << index++ << QString::fromUtf8(code) << QString::fromUtf8(aboutTitle);
}

void tst_XVNewHomeViewController::everyInterfaceLanguageTranslatesTheWindow()
{
    QFETCH(uint, index);
    QFETCH(QString, code);
    QFETCH(QString, aboutTitle);
    FakeShellServices services;
    XVNewHomeViewController vc(&services);
    vc.view();
    // One window switched through the languages, as the settings page does it.
    setUiLanguage(index);
    vc.refreshUIData();
    QCOMPARE(XVLanguageManager::sharedXVLanguageManager()->readUILanguageCode(), code);
    QCOMPARE(vc.ui()->aboutUsTitleView->text(), aboutTitle);

    const QStringList sources{"智能语音", "语音控制", "设备管理",
                              "通用设置", "意见反馈", "关于我们"};
    const QList<QLabel *> titles{vc.ui()->smartVoiceTitleView,    vc.ui()->voiceControlTitleView,
                                 vc.ui()->deviceManagerTitleView, vc.ui()->settingTitleView,
                                 vc.ui()->feedbackTitleView,      vc.ui()->aboutUsTitleView};
    for (int i = 0; i < titles.size(); ++i) {
        // Only the source language shows the source text.
        QVERIFY2((titles.at(i)->text() == sources.at(i)) == (code == "zh-Hans"),
                 qPrintable(titles.at(i)->objectName() + ": " + titles.at(i)->text()));
    }

    // Languages not written in Han characters show none, in any text of the window.
    if (code == "zh-Hans" || code == "zh-Hant" || code == "ja")
        return;
    const QMap<QString, QString> shown = shownTexts(vc);
    for (auto it = shown.cbegin(); it != shown.cend(); ++it) {
        if (it.key() == "deviceSnTextView")
            continue;
        QVERIFY2(!it.value().contains(kHan), qPrintable(it.key() + ": " + it.value()));
    }
}

void tst_XVNewHomeViewController::languageChangeKeepsPageAndOneStatusItem()
{
    FakeShellServices services;
    FakeStatusItemHost tray;
    FakeLoginItems login;
    AppDelegate delegate(&services, &tray, &login);
    delegate.setStreamRedirect([](const QString &) {});
    delegate.applicationDidFinishLaunching();
    XVNewHomeViewController *vc = delegate.homeVC();
    vc->ui()->leftMenuTableView->selectRow(4);

    setUiLanguage(kEn);
    vc->refreshUIData();

    QCOMPARE(vc->selectedPage(), 4);
    QVERIFY(vc->ui()->feedBackView->isVisible());
    QVERIFY(!vc->ui()->intelligentVoiceView->isVisible());
    QCOMPARE(vc->ui()->feedbackTitleView->text(), QString("Feedback"));
    const QList<FakeStatusItemHost::Item> live = tray.liveItems();
    QCOMPARE(live.size(), 1);
    QCOMPARE(live.first().menuTitles(), (QStringList{"Open Lumora", "Quit Lumora"}));
}

void tst_XVNewHomeViewController::pasteCommandLosesItsThirdItemOnce()
{
    FakeShellServices services;
    XVNewHomeViewController vc(&services);
    vc.view();
    QComboBox *paste = vc.ui()->baseSetCopyCmdBtn;
    // The key sent is Control on Linux: the title that named Command says Ctrl.
    const QStringList items{"Ctrl + V", "Control + V"};
    auto texts = [paste] {
        QStringList t;
        for (int i = 0; i < paste->count(); ++i)
            t << paste->itemText(i);
        return t;
    };
    QCOMPARE(texts(), items);
    vc.refreshUIData();
    QCOMPARE(texts(), items);
}

void tst_XVNewHomeViewController::appearanceShowsUpdateButtonWhenANewVersionIsKnown()
{
    FakeShellServices services;
    XVNewHomeViewController vc(&services);
    QWidget *view = vc.view();
    view->show();
    QVERIFY(vc.ui()->checkVersionBtn->isHidden());
    // The launch event and the device status check follow once the page is on screen.
    QTRY_COMPARE(
        services.journal().mid(services.journal().indexOf("checkVersion")),
        (QStringList{"checkVersion", "createBLEModel", "statistics(3)", "statistics(42)"}));

    // An earlier check found a newer version: the next appearance shows the button at once.
    view->hide();
    services.newVersion = true;
    services.review = true;
    services.journal().clear();
    view->show();
    QVERIFY(!vc.ui()->checkVersionBtn->isHidden());
    QCOMPARE(services.journal(), (QStringList{"checkVersion", "createBLEModel"}));
}

void tst_XVNewHomeViewController::observersLiveAsLongAsTheController()
{
    using namespace XVNotifications;
    const QStringList names{HadUSBVidInfoNotification, HadUSBDpiInfoNotification,
                            HadDeviceSnInfoNotification, HadMKeyDpiChangeNotification,
                            HadMagnifierSwitchChangeNotifation};
    NotificationCenter *center = NotificationCenter::defaultCenter();
    QList<int> before;
    for (const QString &n : names)
        before << center->observerCount(n);
    {
        FakeShellServices services;
        XVNewHomeViewController vc(&services);
        vc.view();
        for (int i = 0; i < names.size(); ++i)
            QCOMPARE(center->observerCount(names.at(i)), before.at(i) + 1);
        // The launch event is made from the event loop.
        QCOMPARE(services.journal().count("statistics(3)"), 0);
        QTRY_COMPARE(services.journal().count("statistics(3)"), 1);
    }
    for (int i = 0; i < names.size(); ++i)
        QCOMPARE(center->observerCount(names.at(i)), before.at(i));
}

void tst_XVNewHomeViewController::pagesBuiltAfterTheWindowMatchThoseBuiltAtLoad_data()
{
    QTest::addColumn<uint>("language");
    QTest::newRow("zh-Hans") << kZhHans;
    QTest::newRow("ar (right to left)") << 5u;
    QTest::newRow("ru") << 13u;
}

void tst_XVNewHomeViewController::pagesBuiltAfterTheWindowMatchThoseBuiltAtLoad()
{
    QFETCH(uint, language);
    setUiLanguage(language);
    XVUserInfoData::sharedXVUserInfoData()->setMagnifyingSwitch(true);
    FakeShellServices atLoadServices;
    XVNewHomeViewController atLoad(&atLoadServices);
    atLoad.view()->show();
    QVERIFY(atLoad.arePagesLoaded());

    FakeShellServices laterServices;
    XVNewHomeViewController later(&laterServices);
    later.setBuildsPagesAfterWindowShown(true);
    {
        // As in the launch: the window is made and shown while the queued work waits.
        const XVLaunchQueue::LaunchHold launching;
        QWidget *view = later.view();
        view->show();
        QVERIFY(view->isVisible());
        QVERIFY(!later.arePagesLoaded());
        QCOMPARE(later.selectedPage(), 0);
    }
    QTRY_VERIFY(later.arePagesLoaded());
    // Each page as the user sees it once its row is chosen (the status check that follows the
    // window's appearance included).
    for (int row = 0; row < XVNewHomeViewController::PageCount; ++row) {
        atLoad.ui()->leftMenuTableView->selectRow(row);
        later.ui()->leftMenuTableView->selectRow(row);
        QTRY_COMPARE(windowState(later), windowState(atLoad));
    }
    // A later change of language reaches the pages built late as it does the others.
    setUiLanguage(language == kEn ? kZhHans : kEn);
    atLoad.refreshUIData();
    later.refreshUIData();
    QTRY_COMPARE(windowState(later), windowState(atLoad));
    XVUserInfoData::sharedXVUserInfoData()->setMagnifyingSwitch(false);
}

void tst_XVNewHomeViewController::pagesAreBuiltByWhatNeedsThemFirst()
{
    FakeShellServices services;
    XVNewHomeViewController vc(&services);
    vc.setBuildsPagesAfterWindowShown(true);
    const XVLaunchQueue::LaunchHold launching;
    vc.view();
    QVERIFY(!vc.arePagesLoaded());
    // A notification about a page the window has not built yet builds it and is shown there.
    XVUserInfoData::sharedXVUserInfoData()->setMagnifyingSwitch(true);
    NotificationCenter::defaultCenter()->postNotification(
        QString::fromLatin1(XVNotifications::HadMagnifierSwitchChangeNotifation));
    QVERIFY(vc.arePagesLoaded());
    QVERIFY(vc.ui()->magnifierSwitch->isChecked());
    XVUserInfoData::sharedXVUserInfoData()->setMagnifyingSwitch(false);
    // The firmware update's button is on the device page too.
    XVNewHomeViewController other(&services);
    other.setBuildsPagesAfterWindowShown(true);
    other.view();
    QVERIFY(!other.arePagesLoaded());
    QVERIFY(other.firmwareUpdate());
    QVERIFY(other.arePagesLoaded());
    // So is a page the user chooses.
    XVNewHomeViewController third(&services);
    third.setBuildsPagesAfterWindowShown(true);
    QWidget *view = third.view();
    auto *side = view->findChild<QTableWidget *>(QStringLiteral("leftMenuTableView"));
    QVERIFY(side);
    side->selectRow(XVNewHomeViewController::DeviceManager);
    QVERIFY(third.arePagesLoaded());
    QVERIFY(third.ui()->checkOnceBtn->isVisibleTo(view));
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setApplicationVersion(QStringLiteral(LUMORA_VERSION));
    tst_XVNewHomeViewController test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_XVNewHomeViewController.moc"
