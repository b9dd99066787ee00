// The windows of the app beside the main window, in each of the 19 interface languages: the zoom
// instructions, the speech prompt, the toast, the alerts, the update offer, the translation panel
// and the capture loupe each show their texts whole; and in Arabic and Persian every window and
// every pop-up list the user opens reads right to left, those made before the language changed
// included.
#include "app/CheckUpdateInfo.h"
#include "app/XVCheckUpdateWindow.h"
#include "app/XVNewHomeViewControllerUi.h"
#include "capture/SnipFocusView.h"
#include "capture/SnipGeometry.h"
#include "foundation/HLMLocalizedString.h"
#include "foundation/XVLanguageManager.h"
#include "foundation/XVNotifications.h"
#include "foundation/XVUserInfoData.h"
#include "foundation/ui/XVAccessibilityAuthorizeManager.h"
#include "foundation/ui/XVSettingsSaveAlert.h"
#include "foundation/ui/XVVoiceAuthorizeManager.h"
#include "platform/NotificationCenter.h"
#include "platform/Platform.h"
#include "platform/UserDefaults.h"
#include "support/AlertProbe.h"
#include "support/FakeClipboard.h"
#include "support/FakeKeySynthesizer.h"
#include "support/FakePermissionBackend.h"
#include "support/FakeTranslateEngine.h"
#include "support/FakeWindowManager.h"
#include "support/FakeWorkspace.h"
#include "support/HomePageRig.h"
#include "support/HttpTestPeer.h"
#include "support/TestEnvironment.h"
#include "support/TextFit.h"
#include "support/TranslatePanelRig.h"
#include "translate/Configuration.h"
#include "translate/PopUpButton.h"
#include "translate/TranslateViewController.h"
#include "translate/TranslateWindow.h"
#include "translate/TranslateWindowController.h"
#include "translate/ViewTestAppearance.h"
#include "voice/overlay/XVMagnifierInstructionsWindow.h"
#include "voice/overlay/XVPartialZoomViewShow.h"
#include "voice/overlay/XVSpeechViewShow.h"
#include "voice/overlay/XVToastManager.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <functional>

namespace {

using Look = std::function<void(const QString &state, QWidget *window)>;
// Opens a window in interface language `language` on an environment of its own and lets `look`
// see each of its states.
using Opener = std::function<void(uint language, const Look &look)>;

XVLanguageManager *languages()
{
    return XVLanguageManager::sharedXVLanguageManager();
}

QString loc(const char *source)
{
    return HLMLocalizedString::hlmAppLocalizedString(QString::fromUtf8(source));
}

// The interface languages' codes, in the order of the app's list (the position is the index);
// read at the start of the test.
QStringList &interfaceLanguageCodes()
{
    static QStringList codes;
    return codes;
}

uint indexOfLanguage(const QString &code)
{
    return uint(interfaceLanguageCodes().indexOf(code));
}

void postUILanguageChange()
{
    NotificationCenter::defaultCenter()->postNotification(
        QString::fromLatin1(XVNotifications::HadUILanguageChangeNotifation));
}

// The zoom instructions, opened in the language of the moment and, while open, after a switch
// to it from Simplified Chinese (the settings page announces a switch to the open windows).
void zoomInstructions(uint language, const Look &look)
{
    TestEnvironment env;
    languages()->setUiLanguageIndex(language);
    {
        XVPartialZoomViewShow zoom;
        zoom.showMagnifierInstructionsWindow();
        QVERIFY(QTest::qWaitForWindowExposed(zoom.modeWindow()));
        look(QStringLiteral("opened"), zoom.modeWindow());
    }
    languages()->setUiLanguageIndex(0);
    XVPartialZoomViewShow zoom;
    zoom.showMagnifierInstructionsWindow();
    QVERIFY(QTest::qWaitForWindowExposed(zoom.modeWindow()));
    languages()->setUiLanguageIndex(language);
    postUILanguageChange();
    look(QStringLiteral("after a switch while open"), zoom.modeWindow());
}

// Every text a voice session shows in the prompt.
void speechPrompt(uint language, const Look &look)
{
    TestEnvironment env;
    languages()->setUiLanguageIndex(language);
    XVSpeechViewShow prompt;
    for (const char *text : {"请说话······", "处理中...", "点击太快了", "切换到打字模式",
                             "切换到翻译模式", "打开失败"}) {
        prompt.showSpeechView(loc(text), 33, 0);
        look(QString::fromUtf8(text), prompt.speechWindow());
    }
}

// The toast shows the DPI the M key has set.
void toast(uint language, const Look &look)
{
    TestEnvironment env;
    languages()->setUiLanguageIndex(language);
    XVToastManager toast;
    for (const QString &dpi : XVUserInfoData::sharedXVUserInfoData()->getMouseDpiArray()) {
        toast.showText(dpi);
        look(dpi, toast.window());
    }
}

// The alerts of missing permissions and of settings that cannot be saved.
void alerts(uint language, const Look &look)
{
    TestEnvironment env;
    languages()->setUiLanguageIndex(language);
    FakePermissionBackend denied;
    denied.microphone = PermissionBackend::Status::Denied;
    denied.speech = PermissionBackend::Status::Denied;
    denied.trusted = false;
    XVVoiceAuthorizeManager voice(&denied);
    XVAccessibilityAuthorizeManager accessibility(&denied);
    XVPartialZoomViewShow zoom(nullptr, &denied);
    const QList<std::pair<QString, std::function<void()>>> shown{
        {QStringLiteral("microphone"), [&] { voice.microphoneAuthorize(); }},
        {QStringLiteral("no microphone"), [] { XVVoiceAuthorizeManager::showNoMicrophoneAlert(); }},
        {QStringLiteral("speech recognition"), [&] { voice.speechRecognitionAuthorize(); }},
        {QStringLiteral("accessibility"), [&] { accessibility.showAccessibilityStateCloseTips(); }},
        {QStringLiteral("zoom"), [&] { zoom.systemAccessibilityStatus(); }},
        {QStringLiteral("settings not saved"),
         [] {
             XVSettingsSaveAlert::handler()(QStringLiteral("/home/user/.config/Lumora/Lumora.json"),
                                            QString());
         }},
    };
    for (const auto &[name, show] : shown) {
        show();
        QMessageBox *box = AlertProbe::waitForAlert();
        QVERIFY2(box, qPrintable(name));
        QVERIFY(QTest::qWaitForWindowExposed(box));
        look(name, box);
        AlertProbe::dismissAll();
    }
}

// The offer of a newer version, from a local release server.
void updateOffer(uint language, const Look &look)
{
    TestEnvironment env;
    languages()->setUiLanguageIndex(language);
    HttpTestPeer peer;
    env.defaults()->setString(peer.baseUrl(), QStringLiteral("server/appUpdateStorageURL"));
    peer.setReply(QStringLiteral("/macOS/Lumora/update_release.xml"),
                  {200, "application/xml",
                   "<plist><version>10.12.3</version><url>https://example.com/u</url>"
                   "<Content>notes</Content></plist>"});
    FakeWorkspace workspace;
    CheckUpdateInfo info(&workspace);
    info.setCurrentVersion(QStringLiteral("1.2.0"));
    QSignalSpy checked(&info, &CheckUpdateInfo::checkFinished);
    info.checkVersion();
    QVERIFY(checked.wait(10000));
    QVERIFY(QTest::qWaitForWindowExposed(info.checkUpdateWindow()));
    look(QStringLiteral("offered"), info.checkUpdateWindow());
}

// The translation panel with its typing hint, while translating, with a result and an error.
void translationPanel(uint language, const Look &look)
{
    TranslatePanelRig rig;
    languages()->setUiLanguageIndex(language);
    rig.controller()->inputTranslate();
    QVERIFY(QTest::qWaitForWindowExposed(rig.window()));
    look(QStringLiteral("typing hint"), rig.window());
    rig.viewController()->translateText(QStringLiteral("hello world"));
    look(QStringLiteral("translating"), rig.window());
    rig.engine->succeed(0, {QStringLiteral("你好，世界")});
    look(QStringLiteral("result"), rig.window());
    rig.viewController()->translateText(QStringLiteral("hello again"));
    rig.engine->fail(1, QStringLiteral("网络连接失败"));
    look(QStringLiteral("error"), rig.window());
}

// The loupe of a screen capture with the largest coordinates and sizes of a wide desktop.
void captureLoupe(uint language, const Look &look)
{
    TestEnvironment env;
    languages()->setUiLanguageIndex(language);
    QWidget window;
    window.setObjectName(QStringLiteral("captureWindow"));
    window.resize(400, 300);
    auto *loupe = new SnipFocusView(&window);
    loupe->move(100, 100);
    loupe->setTexts(SnipGeometry::coordinatesLabel(QPointF(7679, 0), 4320),
                    SnipGeometry::sizeLabel(true, QRectF(0, 0, 7680, 4320)));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    look(QStringLiteral("largest"), &window);
}

const QList<std::pair<const char *, Opener>> &windows()
{
    static const QList<std::pair<const char *, Opener>> list{
        {"zoom instructions", zoomInstructions},
        {"prompt", speechPrompt},
        {"toast", toast},
        {"alerts", alerts},
        {"update offer", updateOffer},
        {"translation panel", translationPanel},
        {"capture loupe", captureLoupe},
    };
    return list;
}

void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

// Opens a pop-up list with a click, as the user does; null when no list opened.
QAbstractItemView *openList(QComboBox *box)
{
    QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
    QAbstractItemView *list = box->view();
    return QTest::qWaitFor([list] { return list->isVisible(); }, 2000) ? list : nullptr;
}

// The columns of `image` that hold more than the background of its first column, as [first, last].
std::pair<int, int> inkedColumns(const QImage &image, const QRect &band)
{
    const QColor background = image.pixelColor(band.left(), band.center().y());
    int first = -1, last = -1;
    for (int x = band.left(); x <= band.right(); ++x) {
        for (int y = band.top(); y <= band.bottom(); ++y) {
            if (image.pixelColor(x, y) != background) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
        }
    }
    return {first, last};
}

// What of an open pop-up list does not read right to left: its window, its view and where its
// first entry's text is drawn (nearer the right edge than the left).
QStringList listProblems(const QString &name, QAbstractItemView *list)
{
    QStringList found;
    if (!list->window()->isRightToLeft())
        found << name + QStringLiteral(": the list's window reads left to right");
    if (!list->isRightToLeft())
        found << name + QStringLiteral(": the list reads left to right");
    const QRect row = list->visualRect(list->model()->index(0, 0));
    const QImage image = list->viewport()->grab().toImage();
    const auto [first, last] = inkedColumns(image, row);
    if (first < 0 || row.right() - last >= first - row.left())
        found << name +
                     QStringLiteral(": the first entry is drawn from the left (%1..%2 of %3..%4)")
                         .arg(first)
                         .arg(last)
                         .arg(row.left())
                         .arg(row.right());
    return found;
}

// A translation panel beside the main window's rig, on the fakes that rig installed and a few more.
struct Panel
{
    Panel()
    {
        viewTestAppearance()->setDark(false);
        Platform::install<Clipboard>(std::make_unique<FakeClipboard>());
        Platform::install<KeySynthesizer>(std::make_unique<FakeKeySynthesizer>());
        Platform::install<WindowManager>(std::make_unique<FakeWindowManager>());
        std::vector<std::unique_ptr<Translate>> engines;
        engines.push_back(std::make_unique<FakeTranslateEngine>());
        controller =
            std::make_unique<TranslateWindowController>(&configuration, std::move(engines));
    }

    Configuration configuration;
    std::unique_ptr<TranslateWindowController> controller;
};

} // namespace

class tst_e2e_interfaceLanguages : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void everyWindowShowsItsTextsWhole_data();
    void everyWindowShowsItsTextsWhole();
    void everyWindowAndListReadsRightToLeft_data();
    void everyWindowAndListReadsRightToLeft();
};

void tst_e2e_interfaceLanguages::initTestCase()
{
    TestEnvironment env;
    for (const QVariantMap &row : languages()->getUILanguageDicList())
        interfaceLanguageCodes() << row.value(QStringLiteral("code")).toString();
}

void tst_e2e_interfaceLanguages::everyWindowShowsItsTextsWhole_data()
{
    QTest::addColumn<int>("window");
    QTest::addColumn<uint>("language");
    const QStringList codes = interfaceLanguageCodes();
    for (int w = 0; w < windows().size(); ++w) {
        for (int i = 0; i < codes.size(); ++i)
            QTest::addRow("%s/%s", windows().at(w).first, qPrintable(codes.at(i))) << w << uint(i);
    }
}

void tst_e2e_interfaceLanguages::everyWindowShowsItsTextsWhole()
{
    QFETCH(int, window);
    QFETCH(uint, language);
    const auto restore = qScopeGuard([] { languages()->setUiLanguageIndex(0); });
    QStringList problems;
    windows().at(window).second(language, [&problems](const QString &state, QWidget *shown) {
        settle();
        for (const QString &p : TextFit::problemsOf(shown))
            problems << state + QStringLiteral(": ") + p;
    });
    QVERIFY2(problems.isEmpty(), qPrintable(QLatin1Char('\n') + problems.join(QLatin1Char('\n'))));
}

void tst_e2e_interfaceLanguages::everyWindowAndListReadsRightToLeft_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("switched"); // the windows were made before the switch to it
    for (const char *code : {"ar", "fa"}) {
        QTest::addRow("%s from the start", code) << QString::fromLatin1(code) << false;
        QTest::addRow("%s after a switch", code) << QString::fromLatin1(code) << true;
    }
}

void tst_e2e_interfaceLanguages::everyWindowAndListReadsRightToLeft()
{
    QFETCH(QString, code);
    QFETCH(bool, switched);
    HomePageRig rig;
    if (!switched)
        languages()->setUiLanguageIndex(indexOfLanguage(code));
    const auto restore = qScopeGuard([] { languages()->setUiLanguageIndex(0); });
    rig.load();
    Ui::XVNewHomeViewController *ui = rig.ui();
    QWidget *view = rig.vc->view();
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view));

    // The windows beside the main window: the zoom instructions, the prompt, the toast, the
    // translation panel with its language list, and the colour chooser of the caption colour.
    XVPartialZoomViewShow zoom;
    zoom.showMagnifierInstructionsWindow();
    XVSpeechViewShow prompt;
    prompt.showSpeechView(loc("请说话······"), 33, 0);
    XVToastManager toast;
    toast.showText(QStringLiteral("1000dpi"));
    Panel panel;
    panel.controller->inputTranslate();
    TranslateViewController *panelView = panel.controller->viewController();
    QVERIFY(QTest::qWaitForWindowExposed(panel.controller->window()));

    // Every pop-up list of the main window's pages, each opened once before the switch when the
    // windows are made first.
    QList<std::pair<int, QComboBox *>> lists;
    for (int page = 0; page < XVNewHomeViewController::PageCount; ++page) {
        for (QComboBox *box : rig.vc->pageViews().at(page)->findChildren<QComboBox *>())
            lists.append({page, box});
    }
    const auto showPage = [&](int page) {
        rig.clickSideRow(page);
        settle();
    };
    // Opens each list on show with a click, lets `look` see it and closes it.
    const auto openEveryList =
        [&](const std::function<void(QComboBox *, QAbstractItemView *)> &look) {
            for (const auto &[page, box] : lists) {
                showPage(page);
                if (!box->isVisible())
                    continue;
                QAbstractItemView *list = openList(box);
                QVERIFY2(list, qPrintable(box->objectName()));
                look(box, list);
                QTest::keyClick(list, Qt::Key_Escape);
            }
        };
    if (switched) {
        openEveryList([](QComboBox *, QAbstractItemView *) {});
        if (QTest::currentTestFailed())
            return;
        // Chosen as the user does, on the settings page: the list opened with a click, the
        // entry reached with the arrow keys and taken with Return.
        showPage(XVNewHomeViewController::Setting);
        QAbstractItemView *list = openList(ui->baseSetUILanguageBtn);
        QVERIFY(list);
        const int entry = int(indexOfLanguage(code));
        for (int steps = 0; steps < entry && list->currentIndex().row() < entry; ++steps)
            QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(languages()->readUILanguageCode(), code);
        settle();
    }

    QStringList problems;
    const QList<std::pair<QString, QWidget *>> shown{
        {QStringLiteral("main window"), view},
        {QStringLiteral("zoom instructions"), zoom.modeWindow()},
        {QStringLiteral("prompt"), prompt.speechWindow()},
        {QStringLiteral("toast"), toast.window()},
        {QStringLiteral("translation panel"), panel.controller->window()},
    };
    for (const auto &[name, window] : shown) {
        if (!window->isRightToLeft())
            problems << name + QStringLiteral(" reads left to right");
    }
    // Laid out from the right: the prompt's image, the panel's pin and its first language.
    if (prompt.tipImageView()->x() < prompt.tipTextView()->x())
        problems << QStringLiteral("prompt: the image is left of the text");
    if (panelView->pinButton()->x() < panelView->foldButton()->x())
        problems << QStringLiteral("translation panel: the pin is left of the fold button");
    if (panelView->fromLanguageButton()->x() < panelView->toLanguageButton()->x())
        problems << QStringLiteral("translation panel: the source language is on the left");

    // The main window's lists, opened with a click.
    openEveryList([&problems](QComboBox *box, QAbstractItemView *list) {
        problems << listProblems(box->objectName(), list);
    });
    if (QTest::currentTestFailed())
        return;
    // The panel's language list, opened with a click.
    PopUpButton *from = panelView->fromLanguageButton();
    QTest::mouseClick(from, Qt::LeftButton, {}, from->rect().center());
    QMenu *menu = from->findChild<QMenu *>();
    QVERIFY(menu && QTest::qWaitFor([menu] { return menu->isVisible(); }, 2000));
    if (!menu->isRightToLeft())
        problems << QStringLiteral("translation panel: the language list reads left to right");
    // It opens under the button, from the button's right edge.
    if (menu->geometry().right() != from->mapToGlobal(from->rect().topRight()).x())
        problems << QStringLiteral("translation panel: the language list opens at %1, the "
                                   "button ends at %2")
                        .arg(menu->geometry().right())
                        .arg(from->mapToGlobal(from->rect().topRight()).x());
    menu->close();

    // The caption colour's chooser, opened with a click on its well.
    showPage(XVNewHomeViewController::SmartVoice);
    QTest::mouseClick(ui->laserPenCaptionColorWell, Qt::LeftButton);
    QWidget *chooser = nullptr;
    QVERIFY(QTest::qWaitFor(
        [&] { return (chooser = view->findChild<QWidget *>(QStringLiteral("colorWellDialog"))); },
        2000));
    if (!chooser->isRightToLeft())
        problems << QStringLiteral("colour chooser reads left to right");
    chooser->close();

    // An alert, shown after the switch.
    FakePermissionBackend denied;
    denied.trusted = false;
    XVAccessibilityAuthorizeManager(&denied).showAccessibilityStateCloseTips();
    QMessageBox *box = AlertProbe::waitForAlert();
    QVERIFY(box);
    if (!box->isRightToLeft())
        problems << QStringLiteral("alert reads left to right");
    // Nor does any other window on show.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && !window->isRightToLeft())
            problems << QStringLiteral("%1 (%2) reads left to right")
                            .arg(window->objectName(),
                                 QString::fromLatin1(window->metaObject()->className()));
    }
    AlertProbe::dismissAll();

    QVERIFY2(problems.isEmpty(), qPrintable(QLatin1Char('\n') + problems.join(QLatin1Char('\n'))));
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setApplicationVersion(QStringLiteral(LUMORA_VERSION));
    tst_e2e_interfaceLanguages test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_e2e_interfaceLanguages.moc"
