#include "platform/ScreenGeometry.h"
#include "support/FakeClipboard.h"
#include "support/FakeKeySynthesizer.h"
#include "support/FakeTranslateEngine.h"
#include "support/FakeWindowManager.h"
#include "support/LogRecorder.h"
#include "support/TranslatePanelRig.h"
#include "translate/Configuration.h"
#include "translate/PanelPlacement.h"
#include "translate/QueryView.h"
#include "translate/Selection.h"
#include "translate/TextView.h"
#include "translate/TranslateViewController.h"
#include "translate/TranslateWindow.h"
#include "translate/TranslateWindowController.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <cmath>

namespace {

// Installs a capture-in-progress answer for one test.
class ScopedSnapshottingProbe
{
public:
    explicit ScopedSnapshottingProbe(std::function<bool()> probe)
    {
        TranslateWindowController::setSnapshottingProbe(std::move(probe));
    }
    ~ScopedSnapshottingProbe() { TranslateWindowController::setSnapshottingProbe(nullptr); }
};

// Waits until every copy wait started so far has run: a timer of the same length started now
// fires after them.
void waitPastCopyWaits()
{
    bool passed = false;
    QTimer::singleShot(Selection::kCopyWaitMs, [&passed] { passed = true; });
    QTRY_VERIFY_WITH_TIMEOUT(passed, Selection::kCopyWaitMs * 5);
}

// The pointer at a point of bottom-left coordinates.
void putPointerAt(const QPointF &bottomLeft)
{
    QCursor::setPos(ScreenGeometry::pointFromBottomLeft(bottomLeft).toPoint());
}

QPointF panelTopLeft(TranslateWindow *window)
{
    const QRectF frame = ScreenGeometry::rectToBottomLeft(QRectF(window->geometry()));
    return QPointF(frame.x(), frame.y() + frame.height());
}

} // namespace

class tst_TranslateWindowController : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void placement_data();
    void placement();
    void keptOnScreenAfterReply_data();
    void keptOnScreenAfterReply();
    void markedTextIsTranslatedAtThePointer();
    void dragThatMarksNothingShowsNothing();
    void selectionIgnoredWhileCapturing();
    void pinnedVisiblePanelStaysWhereItIs();
    void typedEntryShowsTheHintAndShortcutsWork();
    void frontmostApplicationIsRememberedAndGivenBack();
};

using ScreenList = QList<QRectF>; // frame, visible frame, frame, visible frame, ...

void tst_TranslateWindowController::placement_data()
{
    QTest::addColumn<QPointF>("mouse");
    QTest::addColumn<QSizeF>("panel");
    QTest::addColumn<ScreenList>("screens");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QPointF>("topLeft");

    // A 1440x900 screen with a 25-point menu bar at the top.
    const ScreenList one{QRectF(0, 0, 1440, 900), QRectF(0, 0, 1440, 875)};
    // And a second one to its right, its dock taking 80 points on the left.
    const ScreenList two =
        one + ScreenList{QRectF(1440, 0, 1920, 1080), QRectF(1520, 0, 1840, 1080)};
    const QSizeF panel(400, 341);
    QTest::newRow("fits at the pointer")
        << QPointF(500, 600) << panel << one << true << QPointF(500, 600);
    QTest::newRow("right edge keeps 10")
        << QPointF(1430, 600) << panel << one << true << QPointF(1030, 600);
    QTest::newRow("left edge keeps 10")
        << QPointF(3, 600) << panel << one << true << QPointF(10, 600);
    QTest::newRow("5 above the bottom: whole panel 10 above it")
        << QPointF(500, 5) << panel << one << true << QPointF(500, 351);
    QTest::newRow("in the menu bar: 10 under the visible top")
        << QPointF(500, 890) << panel << one << true << QPointF(500, 865);
    QTest::newRow("taller than the screen: top wins")
        << QPointF(500, 300) << QSizeF(400, 870) << one << true << QPointF(500, 865);
    QTest::newRow("on the far right edge: inclusive test")
        << QPointF(1440, 600) << panel << one << true << QPointF(1030, 600);
    QTest::newRow("on the far top edge: inclusive test")
        << QPointF(700, 900) << panel << one << true << QPointF(700, 865);
    QTest::newRow("shared edge belongs to the right screen")
        << QPointF(1440, 600) << panel << two << true << QPointF(1530, 600);
    QTest::newRow("right screen, right edge")
        << QPointF(3359, 1000) << panel << two << true << QPointF(2950, 1000);
    QTest::newRow("off every screen") << QPointF(-5, 600) << panel << two << false << QPointF();
    QTest::newRow("not a number") << QPointF(std::nan(""), 600) << panel << one << false
                                  << QPointF();
}

void tst_TranslateWindowController::placement()
{
    QFETCH(QPointF, mouse);
    QFETCH(QSizeF, panel);
    QFETCH(ScreenList, screens);
    QFETCH(bool, shown);
    QFETCH(QPointF, topLeft);
    QList<ScreenFrames> frames;
    for (qsizetype i = 0; i + 1 < screens.size(); i += 2)
        frames.append({screens.at(i), screens.at(i + 1)});
    const std::optional<QPointF> placed = panelTopLeftAtMouseLocation(mouse, panel, frames);
    QCOMPARE(placed.has_value(), shown);
    if (shown)
        QCOMPARE(*placed, topLeft);
}

void tst_TranslateWindowController::keptOnScreenAfterReply_data()
{
    QTest::addColumn<QRectF>("frame");
    QTest::addColumn<QRectF>("kept");
    const QRectF w(0, 0, 400, 341);
    QTest::newRow("inside") << w.translated(100, 100) << w.translated(100, 100);
    QTest::newRow("bottom 3 above the visible bottom")
        << w.translated(100, 3) << w.translated(100, 10);
    QTest::newRow("below the screen") << w.translated(100, -200) << w.translated(100, 10);
    QTest::newRow("over the right edge") << w.translated(1100, 100) << w.translated(1030, 100);
    QTest::newRow("over the left edge: left alone")
        << w.translated(-50, 100) << w.translated(-50, 100);
    QTest::newRow("over the top: left alone") << w.translated(100, 800) << w.translated(100, 800);
}

void tst_TranslateWindowController::keptOnScreenAfterReply()
{
    QFETCH(QRectF, frame);
    QFETCH(QRectF, kept);
    QCOMPARE(panelFrameKeptOnScreen(frame, QRectF(0, 0, 1440, 875)), kept);
}

void tst_TranslateWindowController::markedTextIsTranslatedAtThePointer()
{
    TranslatePanelRig rig;
    rig.clipboard->copyTextFromElsewhere(QStringLiteral("earlier contents"));
    Selection::markingMayStart(); // the drag's press
    rig.clipboard->markTextElsewhere(QStringLiteral("selected words"));
    rig.controller()->selectionTranslate();

    QTRY_COMPARE(rig.engine->requestCount(), 1);
    QCOMPARE(rig.engine->requests().at(0).text, QStringLiteral("selected words"));
    QVERIFY(rig.window()->isVisible());
    QCOMPARE(rig.queryText(), QStringLiteral("selected words"));
    QCOMPARE(rig.stateText(), QStringLiteral("翻译中..."));
    // The pasteboard holds the marked text, not what it held before; no key was typed for it.
    QCOMPARE(rig.clipboard->string(), QStringLiteral("selected words"));
    QVERIFY(rig.keys->events().isEmpty());
}

void tst_TranslateWindowController::dragThatMarksNothingShowsNothing()
{
    TranslatePanelRig rig;
    LogRecorder log;
    rig.clipboard->copyTextFromElsewhere(QStringLiteral("earlier contents"));
    rig.clipboard->markTextElsewhere(QStringLiteral("marked minutes ago"));
    Selection::markingMayStart(); // a window is moved
    rig.controller()->selectionTranslate();
    QTRY_VERIFY_WITH_TIMEOUT(
        !log.matching({QStringLiteral("The drag marked no new text")}).isEmpty(),
        Selection::kCopyWaitMs * 5);
    QCOMPARE(rig.engine->requestCount(), 0);
    QVERIFY(!rig.window()->isVisible());
    QVERIFY(!rig.controller()->hadShow());
    // Nothing was read: what another application copied stays.
    QCOMPARE(rig.clipboard->string(), QStringLiteral("earlier contents"));
}

void tst_TranslateWindowController::selectionIgnoredWhileCapturing()
{
    TranslatePanelRig rig;
    ScopedSnapshottingProbe capturing([] { return true; });
    rig.clipboard->copyTextFromElsewhere(QStringLiteral("earlier contents"));
    rig.controller()->selectionTranslate();
    // Ignored before the pasteboard is touched.
    QCOMPARE(rig.clipboard->string(), QStringLiteral("earlier contents"));
    QVERIFY(rig.keys->events().isEmpty());
    waitPastCopyWaits();
    QCOMPARE(rig.engine->requestCount(), 0);
}

void tst_TranslateWindowController::pinnedVisiblePanelStaysWhereItIs()
{
    TranslatePanelRig rig;
    const QRectF visible = ScreenGeometry::rectToBottomLeft(
        QRectF(QGuiApplication::primaryScreen()->availableGeometry()));
    const QPointF first(visible.x() + 50, visible.y() + visible.height() - 50);
    putPointerAt(first);
    rig.controller()->ensureShowAtMouseLocation();
    QVERIFY(rig.window()->isVisible());
    QCOMPARE(panelTopLeft(rig.window()), first);

    // Pinned and on screen: a new selection translates in place.
    rig.configuration()->setIsPin(true);
    const QPointF second = first + QPointF(100, -50);
    putPointerAt(second);
    rig.controller()->ensureShowAtMouseLocation();
    QCOMPARE(panelTopLeft(rig.window()), first);

    // Pinned but closed: it comes back at the pointer.
    rig.controller()->close();
    rig.controller()->ensureShowAtMouseLocation();
    QVERIFY(rig.window()->isVisible());
    QCOMPARE(panelTopLeft(rig.window()), second);

    // Unpinned: it follows the pointer.
    rig.configuration()->setIsPin(false);
    putPointerAt(first);
    rig.controller()->ensureShowAtMouseLocation();
    QCOMPARE(panelTopLeft(rig.window()), first);
}

void tst_TranslateWindowController::typedEntryShowsTheHintAndShortcutsWork()
{
    TranslatePanelRig rig;
    rig.configuration()->setIsFold(true);
    rig.controller()->inputTranslate();
    QVERIFY(!rig.configuration()->isFold());
    QVERIFY(rig.viewController()->queryView()->isVisibleTo(rig.window()));
    QCOMPARE(
        rig.stateText(),
        QStringLiteral("↩︎ 翻译\n⇧ + ↩︎ 换行\nCtrl + R 重试\nCtrl + W 关闭"));
    QVERIFY(QTest::qWaitForWindowActive(rig.window()));

    // Ctrl+R retries the typed text; Ctrl+W closes the panel.
    rig.viewController()->queryView()->textView()->setString(QStringLiteral("typed"));
    QTest::keyClick(rig.window(), Qt::Key_R, Qt::ControlModifier);
    QCOMPARE(rig.engine->requestCount(), 1);
    QCOMPARE(rig.engine->requests().at(0).text, QStringLiteral("typed"));
    QTest::keyClick(rig.window(), Qt::Key_W, Qt::ControlModifier);
    QVERIFY(!rig.window()->isVisible());
}

void tst_TranslateWindowController::frontmostApplicationIsRememberedAndGivenBack()
{
    TranslatePanelRig rig;
    FakeWindowManager *wm = rig.windowManager;
    TranslateWindowController *controller = rig.controller();

    // Read before anything else, even while a capture ignores the selection.
    wm->m_active = 0x400001;
    {
        ScopedSnapshottingProbe capturing([] { return true; });
        controller->selectionTranslate();
    }
    QCOMPARE(controller->lastFrontmostApplication(), 0x400001u);

    // Our own window, or none, leaves the remembered one as it was.
    wm->m_active = 0x800002;
    wm->m_own.insert(0x800002);
    controller->selectionTranslate();
    wm->m_active = 0;
    controller->inputTranslate();
    QCOMPARE(controller->lastFrontmostApplication(), 0x400001u);

    // Another application's, by typed entry as well.
    wm->m_active = 0x400007;
    controller->inputTranslate();
    QCOMPARE(controller->lastFrontmostApplication(), 0x400007u);

    controller->activeLastFrontmostApplication();
    QCOMPARE(wm->m_activations, QList<WindowManager::WindowId>{0x400007});
    QCOMPARE(controller->lastFrontmostApplication(), 0u);

    // A window that is gone is not asked for, and is forgotten all the same.
    wm->m_active = 0x400009;
    controller->saveFrontmostApplication();
    wm->m_closed.insert(0x400009);
    controller->activeLastFrontmostApplication();
    QCOMPARE(wm->m_activations.size(), 1);
    QCOMPARE(controller->lastFrontmostApplication(), 0u);
    waitPastCopyWaits();
}

QTEST_MAIN(tst_TranslateWindowController)
#include "tst_TranslateWindowController.moc"
