// Selection translation on a real desktop: two X screens of the test's own under openbox. With the
// select-text switch on, the user drags over text in another program: a terminal (xterm), whose
// running program Ctrl+C would interrupt, a line edit of another Qt process, or an older program
// that answers a request for UTF-8 with Latin-1. The main window's drag monitor, on the real
// XInput2 monitor, calls the panel, which reads the marked text from the X selection, leaves it on
// the clipboard and translates it through the local Baidu peer. Nothing is typed into the program;
// a drag that marks nothing (a window move, a drag on the desktop) opens nothing and leaves the
// clipboard of another program alone; a drag that pauses with the button held is read once; a
// drag begun in the program is read when it is let go over one of our windows, and a press in the
// program over our main window closes an unpinned panel.
#include "app/XVPageHooks.h"
#include "foundation/XVUserInfoData.h"
#include "platform/Platform.h"
#include "platform/UserDefaults.h"
#include "platform/clipboard/Clipboard.h"
#include "platform/events/GlobalEventMonitor.h"
#include "platform/keys/KeySynthesizer.h"
#include "platform/linux/LinuxPlatform.h"
#include "platform/windowmanager/WindowManager.h"
#include "support/HomePageRig.h"
#include "support/LogRecorder.h"
#include "support/PrivateDesktop.h"
#include "support/XSelectionHolder.h"
#include "support/XTestDesktop.h"
#include "translate/Configuration.h"
#include "translate/NormalResultView.h"
#include "translate/QueryView.h"
#include "translate/ResultView.h"
#include "translate/Selection.h"
#include "translate/TextView.h"
#include "translate/TranslateViewController.h"
#include "translate/TranslateWindow.h"
#include "translate/TranslateWindowController.h"
#include "translate/ViewTestAppearance.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrlQuery>
#include <cstdio>
#include <memory>

namespace {

const char kLineEditArgument[] = "--line-edit";
const char kPath[] = "/api/trans/vip/translate";
const QString kMarked = QStringLiteral("hello world");
const QString kThirdLine = QStringLiteral("good morning");
const QString kTranslated = QStringLiteral("你好，世界");
const QStringList kNothingNew{QStringLiteral("The drag marked no new text")};

// The other program the text is marked in.
enum Program { Terminal, LineEdit, Latin1Holder };

// The translation panel before a drag: not on screen, or shown pinned or unpinned.
enum PanelBefore { Hidden, Pinned, Unpinned };

// The other Qt application: a line edit holding the text, which prints the place of its text
// (device pixels of its X screen) once it is on screen.
int lineEdit(int argc, char **argv)
{
    QApplication app(argc, argv);
    QLineEdit edit;
    edit.setText(QString::fromUtf8(argv[2]));
    edit.setGeometry(100, 120, 300, 40);
    edit.show();
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!edit.isVisible() || !edit.windowHandle() || !edit.windowHandle()->isExposed())
            return;
        const QRect r(edit.mapToGlobal(edit.rect().topLeft()), edit.size());
        std::printf("%d %d %d %d\n", r.x(), r.y(), r.width(), r.height());
        std::fflush(stdout);
        poll.stop();
    });
    poll.start(20);
    return app.exec();
}

// A program of this test (the line edit, or xterm), ended when the object goes.
class OtherProgram
{
public:
    ~OtherProgram()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(5000);
        }
    }
    QProcess process;
};

// The display of the test on X screen `xScreen` (":93.1").
QString displayOfScreen(int xScreen)
{
    QString display = qEnvironmentVariable("DISPLAY");
    const qsizetype dot = display.lastIndexOf(QLatin1Char('.'));
    if (dot > display.lastIndexOf(QLatin1Char(':')))
        display.truncate(dot);
    return display + QLatin1Char('.') + QString::number(xScreen);
}

// The panel of this test, called by the main window's drag monitor in place of the shared one;
// the press that begins a drag goes to the real selection reader. Both are counted.
class ScopedPanelHooks
{
public:
    ScopedPanelHooks(TranslateWindowController *controller, int *presses, int *calls)
        : m_savedSelection(XVPageHooks::setSelectionTranslate([controller, calls] {
            ++*calls;
            controller->selectionTranslate();
        }))
        , m_savedMarking(XVPageHooks::setMarkingMayStart([presses] {
            ++*presses;
            Selection::markingMayStart();
        }))
    {}
    ~ScopedPanelHooks()
    {
        XVPageHooks::setSelectionTranslate(std::move(m_savedSelection));
        XVPageHooks::setMarkingMayStart(std::move(m_savedMarking));
    }

private:
    XVPageHooks::SelectionTranslate m_savedSelection;
    XVPageHooks::MarkingMayStart m_savedMarking;
};

// The main window's pages with the select-text switch on, on the desktop's real services, a
// panel of its own on the real Baidu engine, and the local Baidu peer.
struct SelectionRig
{
    SelectionRig()
    {
        Platform::install<Clipboard>(createLinuxClipboard());
        Platform::install<GlobalEventMonitor>(createLinuxGlobalEventMonitor());
        Platform::install<WindowManager>(createLinuxWindowManager());
        // The real one, so a copy key, were one typed, would reach the terminal.
        Platform::install<KeySynthesizer>(createLinuxKeySynthesizer());
        peer.setReply(kPath, {200, "application/json",
                              R"({"from":"en","to":"zh","trans_result":[{"src":"hello world",)"
                              R"("dst":"你好，世界"}]})"});
        UserDefaults::standardUserDefaults()->setString(peer.url(kPath),
                                                        "server/baiduTranslateURL");
        XVUserInfoData::sharedXVUserInfoData()->setWordInputSwitch(true);
        home.load();
    }

    QString resultText() const
    {
        return controller.viewController()->resultView()->normalResultView()->textView()->string();
    }

    // A left-button drag from `from` to `to` on X screen `xScreen`, in steps, as a hand makes it:
    // the press is seen before the pointer goes on, and the window manager follows each step
    // before the next (it starts moving a window only on a move it has seen).
    void drag(XTestDesktop &desktop, int xScreen, QPoint from, QPoint to)
    {
        desktop.movePointer(xScreen, from);
        const int before = presses;
        desktop.button(1, true);
        QTRY_COMPARE(presses, before + 1);
        for (int step = 1; step <= 4; ++step) {
            QVERIFY(desktop.waitForWindowManager());
            desktop.movePointer(xScreen, from + (to - from) * step / 4);
        }
        QVERIFY(desktop.waitForWindowManager());
        desktop.button(1, false);
    }

    HomePageRig home;
    FakeAppearanceSource *appearance = viewTestAppearance();
    HttpTestPeer peer;
    Configuration configuration;
    TranslateWindowController controller{&configuration};
    int presses = 0;
    int calls = 0;
    ScopedPanelHooks hooks{&controller, &presses, &calls};
};

} // namespace

class tst_e2e_selectionTranslate : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void markedTextIsTranslated_data();
    void markedTextIsTranslated();
    void dragThatPausesIsReadOnce_data();
    void dragThatPausesIsReadOnce();
    void desktopDragLeavesTheClipboardAlone();
    void dragLetGoOverOurWindowIsRead_data();
    void dragLetGoOverOurWindowIsRead();

private:
    // Starts xterm on the X screen showing the text under a program that notes each Ctrl+C in
    // `interrupts`; returns the place of the text (device pixels), empty when it did not come up,
    // and its window.
    QRect startTerminal(OtherProgram &terminal, XTestDesktop &desktop, int xScreen,
                        const QString &interrupts, quint64 *window,
                        const QStringList &lines = {kMarked});
    QTemporaryDir m_dir;
};

QRect tst_e2e_selectionTranslate::startTerminal(OtherProgram &terminal, XTestDesktop &desktop,
                                                int xScreen, const QString &interrupts,
                                                quint64 *window, const QStringList &lines)
{
    const QString windowFile = m_dir.filePath(QStringLiteral("window-%1").arg(xScreen));
    QFile::remove(windowFile);
    // The font "fixed" is built into every X server: 6 x 13 pixels a character. The title that
    // follows the text says xterm has shown it.
    const QString script =
        QStringLiteral("trap 'echo GOT_SIGINT >> \"%1\"' INT; printf '%2\\033]2;shown\\007'; "
                       "echo $WINDOWID > \"%3\"; "
                       "while true; do sleep 0.2; done")
            .arg(interrupts, lines.join(QLatin1String("\\n")), windowFile);
    terminal.process.start(
        QStringLiteral("xterm"),
        {QStringLiteral("-display"), displayOfScreen(xScreen), QStringLiteral("-fn"),
         QStringLiteral("fixed"), QStringLiteral("-b"), QStringLiteral("0"),
         QStringLiteral("-geometry"), QStringLiteral("40x%1+40+60").arg(lines.size() + 3),
         QStringLiteral("-e"), QStringLiteral("bash"), QStringLiteral("-c"), script});
    if (!terminal.process.waitForStarted(10000))
        return {};
    QFile file(windowFile);
    if (!QTest::qWaitFor([&] { return file.exists() && file.size() > 0; }, 15000) ||
        !file.open(QIODevice::ReadOnly))
        return {};
    *window = file.readAll().trimmed().toULongLong();
    QRect inside;
    if (!QTest::qWaitFor(
            [&] {
                return desktop.nameOf(*window) == QLatin1String("shown") &&
                       !(inside = desktop.geometryOf(*window)).isEmpty();
            },
            10000))
        return {};
    // The text window lies inside the top-level one with a border of one pixel. A mark covers a
    // cell from the pointer past its middle: the row reaches into the blank cell after the text.
    return QRect(inside.x() + 1, inside.y() + 1, 6 * int(lines.first().size() + 1), 13);
}

void tst_e2e_selectionTranslate::markedTextIsTranslated_data()
{
    QTest::addColumn<int>("program");
    QTest::addColumn<int>("xScreen");
    QTest::addColumn<QString>("marked");
    QTest::newRow("xterm, first screen") << int(Terminal) << 0 << kMarked;
    QTest::newRow("xterm, second screen") << int(Terminal) << 1 << kMarked;
    QTest::newRow("a line edit of another Qt process") << int(LineEdit) << 0 << kMarked;
    QTest::newRow("a program that answers UTF-8 requests with Latin-1")
        << int(Latin1Holder) << 0 << QStringLiteral("café");
}

void tst_e2e_selectionTranslate::markedTextIsTranslated()
{
    QFETCH(int, program);
    QFETCH(int, xScreen);
    QFETCH(QString, marked);
    const bool terminal = program == Terminal;
    SelectionRig rig;
    XTestDesktop desktop;
    QVERIFY(desktop.isOpen());
    const QString interrupts = m_dir.filePath(QStringLiteral("interrupts"));
    QFile::remove(interrupts);

    OtherProgram other;
    std::unique_ptr<XSelectionHolder> holder;
    QRect text;
    quint64 terminalWindow = 0;
    if (terminal) {
        text = startTerminal(other, desktop, xScreen, interrupts, &terminalWindow);
    } else if (program == LineEdit) {
        other.process.start(QCoreApplication::applicationFilePath(),
                            {QString::fromLatin1(kLineEditArgument), marked});
        QVERIFY(other.process.waitForStarted(10000));
        QTRY_VERIFY_WITH_TIMEOUT(other.process.canReadLine(), 15000);
        const QList<QByteArray> r = other.process.readLine().trimmed().split(' ');
        QCOMPARE(r.size(), 4);
        // Beyond the text's two ends: the whole text is marked.
        text = QRect(r[0].toInt() + 1, r[1].toInt(), r[2].toInt() - 2, r[3].toInt());
    } else {
        holder = std::make_unique<XSelectionHolder>("PRIMARY", marked,
                                                    XSelectionHolder::Utf8Answer::Latin1);
        text = QRect(100, 120, 300, 40);
        QVERIFY(holder->showWindow(text));
    }
    QVERIFY(!text.isEmpty());

    const int y = text.center().y();
    rig.drag(desktop, xScreen, QPoint(text.left() + 1, y), QPoint(text.right() - 1, y));
    if (QTest::currentTestFailed())
        return;

    // A copy key typed into the terminal would interrupt its program before any translation.
    QTRY_VERIFY_WITH_TIMEOUT(rig.resultText() == kTranslated || QFile::exists(interrupts), 15000);
    QVERIFY2(!QFile::exists(interrupts), "the terminal's program got Ctrl+C");
    QCOMPARE(rig.resultText(), kTranslated);
    QVERIFY(rig.controller.window()->isVisible());
    QCOMPARE(desktop.screenOf(rig.controller.window()->winId()), xScreen);
    QCOMPARE(rig.controller.viewController()->queryView()->textView()->string(), marked);
    QCOMPARE(rig.peer.requestCount(), 1);
    const QUrlQuery form(QString::fromUtf8(rig.peer.lastRequest().body));
    QCOMPARE(form.queryItemValue("q", QUrl::FullyDecoded), marked);
    // The marked text is on the clipboard afterwards.
    QCOMPARE(QGuiApplication::clipboard()->text(QClipboard::Clipboard), marked);
    if (!terminal || xScreen != 0)
        return;

    // A window move after it marks nothing, and opens nothing. Openbox (which manages the first X
    // screen) puts a title bar above the window's inside: dragging it moves the window.
    rig.controller.close();
    QTRY_VERIFY(desktop.geometryOf(rig.controller.window()->winId()).isEmpty());
    LogRecorder log;
    const QPoint titleBar(text.center().x(), text.top() - 8);
    rig.drag(desktop, xScreen, titleBar, titleBar + QPoint(120, 80));
    if (QTest::currentTestFailed())
        return;
    QTRY_VERIFY_WITH_TIMEOUT(!log.matching(kNothingNew).isEmpty(), 15000);
    QTRY_COMPARE(desktop.geometryOf(terminalWindow).topLeft(),
                 text.topLeft() - QPoint(1, 1) + QPoint(120, 80));
    QVERIFY(!rig.controller.window()->isVisible());
    QCOMPARE(rig.peer.requestCount(), 1);
}

void tst_e2e_selectionTranslate::dragThatPausesIsReadOnce_data()
{
    QTest::addColumn<bool>("goesOn"); // after the pause, before the release
    QTest::newRow("goes on after the pause") << true;
    QTest::newRow("lets go after the pause") << false;
}

void tst_e2e_selectionTranslate::dragThatPausesIsReadOnce()
{
    QFETCH(bool, goesOn);
    SelectionRig rig;
    XTestDesktop desktop;
    QVERIFY(desktop.isOpen());
    const QString interrupts = m_dir.filePath(QStringLiteral("interrupts"));
    QFile::remove(interrupts);
    OtherProgram terminal;
    quint64 terminalWindow = 0;
    const QRect text = startTerminal(terminal, desktop, 0, interrupts, &terminalWindow);
    QVERIFY(!text.isEmpty());
    LogRecorder log;

    // Over the text the hand holds still with the button down for longer than the delay after the
    // last move (xterm takes the marking only on release); then it goes on or lets go at once.
    const int y = text.center().y();
    const QPoint from(text.left() + 1, y);
    const QPoint to(text.right() - 1, y);
    desktop.movePointer(0, from);
    desktop.button(1, true);
    QTRY_COMPARE(rig.presses, 1);
    desktop.movePointer(0, goesOn ? (from + to) / 2 : to);
    QTRY_VERIFY_WITH_TIMEOUT(
        !log.matching({QStringLiteral("The drag pauses with the button held")}).isEmpty(), 10000);
    QCOMPARE(rig.calls, 0);
    if (goesOn) {
        desktop.movePointer(0, to);
        QVERIFY(desktop.waitForWindowManager());
    }
    desktop.button(1, false);

    // The whole drag's marking is read once and translated.
    QTRY_VERIFY_WITH_TIMEOUT(rig.resultText() == kTranslated, 15000);
    QCOMPARE(rig.calls, 1);
    QVERIFY(log.matching(kNothingNew).isEmpty());
    QVERIFY2(!QFile::exists(interrupts), "the terminal's program got Ctrl+C");
    QCOMPARE(rig.peer.requestCount(), 1);
    QCOMPARE(rig.controller.viewController()->queryView()->textView()->string(), kMarked);
    QCOMPARE(QGuiApplication::clipboard()->text(QClipboard::Clipboard), kMarked);
}

void tst_e2e_selectionTranslate::desktopDragLeavesTheClipboardAlone()
{
    SelectionRig rig;
    XTestDesktop desktop;
    QVERIFY(desktop.isOpen());
    const QString copied = QStringLiteral("copied in another program");
    XSelectionHolder holder("CLIPBOARD", copied);
    QVERIFY(holder.isOpen());
    QVERIFY(holder.own());
    QTRY_COMPARE(QGuiApplication::clipboard()->text(QClipboard::Clipboard), copied);
    LogRecorder log;

    // Over the empty desktop: nothing is marked.
    rig.drag(desktop, 0, QPoint(450, 350), QPoint(650, 450));
    if (QTest::currentTestFailed())
        return;
    QTRY_VERIFY_WITH_TIMEOUT(!log.matching(kNothingNew).isEmpty(), 15000);
    QVERIFY(holder.ownsSelection());
    QVERIFY(!holder.lostSelection());
    QCOMPARE(QGuiApplication::clipboard()->text(QClipboard::Clipboard), copied);
    QVERIFY(!rig.controller.window()->isVisible());
    QCOMPARE(rig.peer.requestCount(), 0);
}

void tst_e2e_selectionTranslate::dragLetGoOverOurWindowIsRead_data()
{
    QTest::addColumn<int>("panel");      // Hidden, Pinned or Unpinned
    QTest::addColumn<bool>("overPanel"); // let go over the panel, else over the main window
    QTest::newRow("over the pinned panel") << int(Pinned) << true;
    QTest::newRow("where the unpinned panel stood, pressed over the main window")
        << int(Unpinned) << true;
    QTest::newRow("over the main window") << int(Hidden) << false;
}

void tst_e2e_selectionTranslate::dragLetGoOverOurWindowIsRead()
{
    QFETCH(int, panel);
    QFETCH(bool, overPanel);
    SelectionRig rig;
    rig.configuration.setIsPin(panel == Pinned);
    XTestDesktop desktop;
    QVERIFY(desktop.isOpen());
    // The main window first, so the terminal started after it lies over it.
    QWidget *mainWindow = rig.home.vc->view();
    mainWindow->move(0, 0);
    mainWindow->show();
    QVERIFY(QTest::qWaitForWindowExposed(mainWindow));
    const QString interrupts = m_dir.filePath(QStringLiteral("interrupts"));
    QFile::remove(interrupts);
    OtherProgram terminal;
    quint64 terminalWindow = 0;
    const QRect first = startTerminal(terminal, desktop, 0, interrupts, &terminalWindow,
                                      {kMarked, QString(), kThirdLine});
    QVERIFY(!first.isEmpty());
    const QRect terminalFrame = desktop.geometryOf(desktop.topLevelOf(terminalWindow));

    // From the start of the third line to past its end, where the panel or the main window is.
    const int y = first.center().y() + 2 * 13;
    const QPoint from(first.left() + 1, y);
    QPoint to(terminalFrame.right() + 40, y);
    TranslateWindow *window = rig.controller.window();
    QRect panelPlace;
    if (panel != Hidden) {
        const QPoint corner(first.left() + 6 * int(kThirdLine.size() + 3), y - 4);
        desktop.movePointer(0, corner);
        QTRY_COMPARE(QCursor::pos(), corner);
        rig.controller.showAtMouseLocation();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTRY_COMPARE(window->pos(), corner);
        panelPlace = window->frameGeometry();
        to = corner + QPoint(6, 4);
    }
    QVERIFY(mainWindow->frameGeometry().contains(from));
    QVERIFY(overPanel ? panelPlace.contains(to) && terminalFrame.contains(to)
                      : mainWindow->frameGeometry().contains(to));

    desktop.movePointer(0, from);
    desktop.button(1, true);
    QTRY_COMPARE(rig.presses, 1);
    // The press is in the terminal, though our main window lies under it there.
    if (panel == Unpinned)
        QTRY_VERIFY(!window->isVisible());
    else if (panel == Pinned)
        QVERIFY(window->isVisible());
    for (int step = 1; step <= 4; ++step) {
        QVERIFY(desktop.waitForWindowManager());
        desktop.movePointer(0, from + (to - from) * step / 4);
    }
    QVERIFY(desktop.waitForWindowManager());
    desktop.button(1, false);

    QTRY_VERIFY_WITH_TIMEOUT(rig.resultText() == kTranslated, 15000);
    QCOMPARE(rig.calls, 1);
    QVERIFY2(!QFile::exists(interrupts), "the terminal's program got Ctrl+C");
    QCOMPARE(rig.peer.requestCount(), 1);
    const QUrlQuery form(QString::fromUtf8(rig.peer.lastRequest().body));
    // Let go past the end of the line, xterm marks the line break too.
    const QString marked = kThirdLine + QLatin1Char('\n');
    QCOMPARE(form.queryItemValue("q", QUrl::FullyDecoded), marked);
    QCOMPARE(QGuiApplication::clipboard()->text(QClipboard::Clipboard), marked);
    QVERIFY(window->isVisible());
    // A pinned panel on screen stays where it is.
    if (panel == Pinned)
        QCOMPARE(window->frameGeometry(), panelPlace);
}

int main(int argc, char **argv)
{
    if (argc > 2 && qstrcmp(argv[1], kLineEditArgument) == 0)
        return lineEdit(argc, argv);
    return runOnPrivateDesktops(argc, argv, {{{"800x600x24", "640x480x24"}}},
                                [](int childArgc, char **childArgv) {
                                    QApplication app(childArgc, childArgv);
                                    tst_e2e_selectionTranslate test;
                                    return QTest::qExec(&test, childArgc, childArgv);
                                });
}

#include "tst_e2e_selectionTranslate.moc"
