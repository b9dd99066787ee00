#include "capture/Snip.h"
#include "capture/SnipFocusView.h"
#include "capture/SnipViewController.h"
#include "capture/SnipWindow.h"
#include "capture/SnipWindowController.h"
#include "platform/Platform.h"
#include "platform/ScreenGeometry.h"
#include "support/FakeGlobalEventMonitor.h"
#include "support/FakeSnipDesktop.h"
#include "support/FakeWindowManager.h"
#include "support/LogRecorder.h"
#include "support/TestEnvironment.h"

#include <QPainter>
#include <QTest>
#include <optional>
#include <stdexcept>

namespace {

// Two scripted screens side by side, B at backing scale 2.
const QRectF kFrameA(0, 0, 800, 600);
const QRectF kFrameB(800, 0, 640, 480);

QImage filled(QSize size, QColor color)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(color);
    return image;
}

} // namespace

class tst_Snip : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void startCoversEveryScreenAndFollowsThePointer();
    void pointerOnAnEdgeBelongsToTheNextScreen();
    void dragKeepsTheLoupeOnItsWindow();
    void cancelEndsWithoutImage_data();
    void cancelEndsWithoutImage();
    void selectionCropsAtPixelResolution_data();
    void selectionCropsAtPixelResolution();
    void secondStartReplacesOnlyAGivenCompletion();
    void completionMayStartTheNextCapture();
    void throwingCompletionIsCalledOnce();
    void loupeShowsPlaceLabelsAndBlackBeyondTheEdge();
    void loupeBorderShowsOnAllFourSides();

private:
    SnipViewController *content(int index) const
    {
        return Snip::shared()->windowControllers().at(index)->snipViewController();
    }
    // The fake pointer goes to a global bottom-left point and the event to the widget under it.
    QPoint localPoint(QWidget *widget, QPointF global) const
    {
        return widget->mapFromGlobal(ScreenGeometry::pointFromBottomLeft(global).toPoint());
    }
    void moveTo(QPointF global)
    {
        m_fake->m_pointer = global;
        m_global->deliver(MonitoredEvent::MouseMoved);
    }
    void press(SnipViewController *view, QPointF global)
    {
        m_fake->m_pointer = global;
        QTest::mousePress(view, Qt::LeftButton, {}, localPoint(view, global));
    }
    void drag(SnipViewController *view, QPointF global)
    {
        m_fake->m_pointer = global;
        QTest::mouseMove(view, localPoint(view, global));
    }
    void release(SnipViewController *view, QPointF global)
    {
        m_fake->m_pointer = global;
        QTest::mouseRelease(view, Qt::LeftButton, {}, localPoint(view, global));
    }
    void start()
    {
        m_results.clear();
        Snip::shared()->startWithCompletion([this](const QImage &image) { m_results << image; });
    }

    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<ScopedSnipDesktop> m_desktop;
    FakeSnipDesktop *m_fake = nullptr;
    FakeGlobalEventMonitor *m_global = nullptr;
    FakeWindowManager *m_windowManager = nullptr;
    QList<QImage> m_results;
};

void tst_Snip::init()
{
    m_env = std::make_unique<TestEnvironment>();
    auto global = std::make_unique<FakeGlobalEventMonitor>();
    m_global = global.get();
    Platform::install<GlobalEventMonitor>(std::move(global));
    auto windowManager = std::make_unique<FakeWindowManager>();
    m_windowManager = windowManager.get();
    Platform::install<WindowManager>(std::move(windowManager));
    m_desktop = std::make_unique<ScopedSnipDesktop>();
    m_fake = m_desktop->get();
    QImage a = filled({800, 600}, Qt::red);
    {
        // A blue block whose top-left pixel is at (100, 200) from the image's top.
        QPainter painter(&a);
        painter.fillRect(QRect(100, 200, 60, 40), Qt::blue);
    }
    m_fake->m_screens = {{kFrameA, 1, a}, {kFrameB, 2, filled({1280, 960}, Qt::green)}};
    m_fake->m_pointer = {100, 100};
}

void tst_Snip::cleanup()
{
    Snip::shared()->stop();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_desktop.reset();
    m_env.reset();
}

void tst_Snip::startCoversEveryScreenAndFollowsThePointer()
{
    m_fake->m_pointer = {900, 100};
    start();
    Snip *snip = Snip::shared();
    QVERIFY(snip->isSnapshotting());
    QCOMPARE(snip->windowControllers().size(), 2);
    QCOMPARE(m_fake->m_screenshots, 2);
    QCOMPARE(snip->windowControllers().at(0)->window()->geometry(),
             ScreenGeometry::rectFromBottomLeft(kFrameA).toRect());
    QCOMPARE(snip->windowControllers().at(1)->window()->geometry(),
             ScreenGeometry::rectFromBottomLeft(kFrameB).toRect());
    // The window under the pointer is current at once, before any move.
    QCOMPARE(snip->currentMainWindowController(), snip->windowControllers().at(1));
    QVERIFY(content(1)->focusView()->isVisible());
    QVERIFY(content(0)->focusView()->isHidden());

    moveTo({100, 100});
    QCOMPARE(snip->currentMainWindowController(), snip->windowControllers().at(0));
    QVERIFY(content(0)->focusView()->isVisible());
    QVERIFY(content(1)->focusView()->isHidden());
}

void tst_Snip::pointerOnAnEdgeBelongsToTheNextScreen()
{
    m_fake->m_pointer = {1440, 100}; // right edge of B: no window
    start();
    QCOMPARE(Snip::shared()->currentMainWindowController(), nullptr);
    QVERIFY(content(0)->focusView()->isHidden());
    QVERIFY(content(1)->focusView()->isHidden());

    moveTo({800, 100}); // A's right edge is B's left edge
    QCOMPARE(Snip::shared()->currentMainWindowController(),
             Snip::shared()->windowControllers().at(1));
    moveTo({900, 480}); // B's top edge, over nothing: B keeps the loupe
    QCOMPARE(Snip::shared()->currentMainWindowController(),
             Snip::shared()->windowControllers().at(1));
    QVERIFY(content(1)->focusView()->isVisible());
}

void tst_Snip::dragKeepsTheLoupeOnItsWindow()
{
    start();
    SnipViewController *a = content(0);
    press(a, {700, 100});
    QVERIFY(a->isStart());
    drag(a, {900, 50}); // over B, clipped to A
    moveTo({900, 50});
    QCOMPARE(Snip::shared()->currentMainWindowController(),
             Snip::shared()->windowControllers().at(0));
    QVERIFY(a->focusView()->isVisible());
    QCOMPARE(a->targetRect(), QRectF(700, 50, 100, 51));
    release(a, {900, 50});
    QCOMPARE(m_results.size(), 1);
    QCOMPARE(m_results.first().size(), QSize(100, 51));
}

void tst_Snip::cancelEndsWithoutImage_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("screenChangeLog"); // empty: none
    QTest::newRow("right button elsewhere") << "global right" << QString();
    QTest::newRow("right button here") << "local right" << QString();
    QTest::newRow("escape") << "escape" << QString();
    QTest::newRow("screens changed") << "screens"
                                     << "屏幕改变 test";
    QTest::newRow("workspace switched") << "workspace"
                                        << "屏幕改变 workspace switched";
    QTest::newRow("click without drag") << "click" << QString();
    QTest::newRow("too small") << "small" << QString();
}

void tst_Snip::cancelEndsWithoutImage()
{
    QFETCH(QString, how);
    QFETCH(QString, screenChangeLog);
    LogRecorder log;
    start();
    QCOMPARE(m_windowManager->workspaceObserverCount(), 1);
    QPointer<SnipWindow> window = Snip::shared()->windowControllers().at(0)->window();
    SnipViewController *a = content(0);
    if (how == "global right") {
        m_global->deliver(MonitoredEvent::RightMouseDown);
    } else if (how == "local right") {
        QTest::mouseClick(a, Qt::RightButton, {}, {10, 10});
    } else if (how == "escape") {
        QTest::keyClick(window, Qt::Key_Escape);
    } else if (how == "screens") {
        Snip::shared()->screenChanged("test");
    } else if (how == "workspace") {
        m_windowManager->switchWorkspace();
    } else if (how == "click") {
        press(a, {100, 100});
        release(a, {100, 100});
    } else {
        press(a, {100, 100});
        drag(a, {103, 199});
        release(a, {103, 199});
    }
    QCOMPARE(m_results.size(), 1);
    QVERIFY(m_results.first().isNull());
    QVERIFY(!Snip::shared()->isSnapshotting());
    QVERIFY(Snip::shared()->windowControllers().isEmpty());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!window);
    const QStringList messages = log.messages();
    const bool logged = std::any_of(messages.cbegin(), messages.cend(),
                                    [](const QString &m) { return m.startsWith("屏幕改变"); });
    QCOMPARE(logged, !screenChangeLog.isEmpty());
    if (logged)
        QVERIFY(messages.contains(screenChangeLog));
    // Nothing watches the pointer or the workspaces any more.
    QCOMPARE(m_global->monitorCount(), 0);
    QCOMPARE(m_windowManager->workspaceObserverCount(), 0);
    Snip::shared()->stop();
    QCOMPARE(m_results.size(), 1);
}

void tst_Snip::selectionCropsAtPixelResolution_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QColor>("color");
    // The blue block lies at image rows 200..239, which is y 360..399 bottom-up.
    QTest::newRow("scale 1, inside the block")
        << 0 << QPointF(110.4, 395.6) << QPointF(149.5, 370.2) << QSize(41, 27) << QColor(Qt::blue);
    QTest::newRow("scale 2, 51x22 points")
        << 1 << QPointF(1050, 200) << QPointF(1100, 221) << QSize(102, 44) << QColor(Qt::green);
}

void tst_Snip::selectionCropsAtPixelResolution()
{
    QFETCH(int, screen);
    QFETCH(QPointF, from);
    QFETCH(QPointF, to);
    QFETCH(QSize, size);
    QFETCH(QColor, color);
    start();
    SnipViewController *view = content(screen);
    press(view, from);
    drag(view, to);
    release(view, to);
    QCOMPARE(m_results.size(), 1);
    const QImage image = m_results.first();
    QCOMPARE(image.size(), size);
    QCOMPARE(image.pixelColor(0, 0), color);
    QCOMPARE(image.pixelColor(size.width() - 1, size.height() - 1), color);
}

void tst_Snip::secondStartReplacesOnlyAGivenCompletion()
{
    QStringList called;
    Snip *snip = Snip::shared();
    snip->startWithCompletion([&](const QImage &) { called << "first"; });
    snip->startWithCompletion(nullptr);
    QCOMPARE(snip->windowControllers().size(), 2);
    snip->startWithCompletion([&](const QImage &) { called << "second"; });
    snip->stop();
    QCOMPARE(called, QStringList{"second"});

    // A new session has new windows and monitors.
    start();
    QCOMPARE(snip->windowControllers().size(), 2);
    QCOMPARE(m_global->monitorCount(), 2);
}

void tst_Snip::completionMayStartTheNextCapture()
{
    QStringList called;
    Snip *snip = Snip::shared();
    snip->startWithCompletion([&](const QImage &) {
        called << "first";
        snip->startWithCompletion([&](const QImage &) { called << "second"; });
    });
    snip->stop();
    QVERIFY(snip->isSnapshotting());
    QCOMPARE(snip->windowControllers().size(), 2);
    snip->stop();
    QCOMPARE(called, (QStringList{"first", "second"}));
}

void tst_Snip::throwingCompletionIsCalledOnce()
{
    LogRecorder log;
    int calls = 0;
    Snip::shared()->startWithCompletion([&](const QImage &) {
        ++calls;
        throw std::runtime_error("boom");
    });
    SnipViewController *a = content(0);
    press(a, {100, 100});
    drag(a, {200, 200});
    release(a, {200, 200});
    QCOMPARE(calls, 1);
    QVERIFY(log.messages().contains("截取图片异常 boom"));
    QVERIFY(!Snip::shared()->isSnapshotting());
}

void tst_Snip::loupeShowsPlaceLabelsAndBlackBeyondTheEdge()
{
    start();
    SnipViewController *a = content(0);
    moveTo({20, 20});
    SnipFocusView *loupe = a->focusView();
    // Window point (37, 37) bottom-up in a 600-high window.
    QCOMPARE(loupe->geometry(), QRect(37, 600 - 37 - 132, 100, 132));
    QCOMPARE(loupe->locationTextField()->text(), QStringLiteral("坐标: (20, 580)"));
    QCOMPARE(loupe->sizeTextFiled()->text(), QStringLiteral("尺寸: (0, 0)"));
    QCOMPARE(loupe->image().size(), QSize(20, 20));
    QCOMPARE(loupe->image().pixelColor(10, 10), QColor(Qt::red));

    moveTo({4, 300}); // 6 points of the sample lie left of the screen
    QCOMPARE(loupe->image().size(), QSize(20, 20));
    QCOMPARE(loupe->image().pixelColor(5, 10), QColor(Qt::black));
    QCOMPARE(loupe->image().pixelColor(6, 10), QColor(Qt::red));

    press(a, {100, 100});
    QCOMPARE(loupe->sizeTextFiled()->text(), QStringLiteral("尺寸: (0, 0)"));
    drag(a, {150, 120});
    QCOMPARE(loupe->sizeTextFiled()->text(), QStringLiteral("尺寸: (51, 21)"));
}

void tst_Snip::loupeBorderShowsOnAllFourSides()
{
    SnipFocusView loupe;
    QImage cut(20, 20, QImage::Format_ARGB32_Premultiplied);
    cut.fill(Qt::red); // a picture that reaches every edge of its square
    loupe.setImage(cut);
    const QImage shot = loupe.grab().toImage();
    QCOMPARE(shot.size(), QSize(100, 132));
    const QColor white(Qt::white);
    for (int x : {1, 25, 75, 98}) {
        QCOMPARE(shot.pixelColor(x, 0), white);   // top, over the picture
        QCOMPARE(shot.pixelColor(x, 131), white); // bottom, under the labels
    }
    for (int y : {1, 30, 70, 120}) {
        QCOMPARE(shot.pixelColor(0, y), white);  // left
        QCOMPARE(shot.pixelColor(99, y), white); // right
    }
    // Just inside the border: the picture, and the blue strip of the labels.
    QCOMPARE(shot.pixelColor(1, 30), QColor(Qt::red));
    QCOMPARE(shot.pixelColor(98, 120), QColor("#007AFF"));
}

QTEST_MAIN(tst_Snip)
#include "tst_Snip.moc"
