#include "platform/events/LocalEventMonitors.h"
#include "platform/events/linux/XInput2GlobalEventMonitor.h"

#include <QTest>
#include <QWidget>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace {

// The pointer of the X server, moved and clicked through XTest as a real mouse would.
class XTestPointer
{
public:
    XTestPointer()
        : m_display(XOpenDisplay(nullptr))
    {}
    ~XTestPointer()
    {
        if (m_display)
            XCloseDisplay(m_display);
    }
    XTestPointer(const XTestPointer &) = delete;
    XTestPointer &operator=(const XTestPointer &) = delete;

    bool isOpen() const { return m_display != nullptr; }
    void moveTo(int x, int y)
    {
        XTestFakeMotionEvent(m_display, -1, x, y, CurrentTime);
        XFlush(m_display);
    }
    void button(unsigned int button, bool down)
    {
        XTestFakeButtonEvent(m_display, button, down ? True : False, CurrentTime);
        XFlush(m_display);
    }

private:
    Display *m_display;
};

using Seen = QList<QPair<int, QPoint>>;

// The other x11 tests run beside this one on the same server: the pointer stays in the screen's
// top-right and bottom-right corners (1440 x 900), clear of their windows.

} // namespace

class tst_XInput2GlobalEventMonitor : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void rawEventTypes_data();
    void rawEventTypes();
    void reportsMovesClicksAndDrags();
    void leavesOwnWindowsToLocalMonitors();
    void removedMonitorHearsNothing();
};

void tst_XInput2GlobalEventMonitor::rawEventTypes_data()
{
    // XI_RawButtonPress 15, XI_RawButtonRelease 16, XI_RawMotion 17; Button1Mask 0x100,
    // Button2Mask 0x200, Button3Mask 0x400.
    QTest::addColumn<int>("xiType");
    QTest::addColumn<int>("detail");
    QTest::addColumn<uint>("state");
    QTest::addColumn<int>("type");
    QTest::newRow("move") << 17 << 0 << 0u << 5;
    QTest::newRow("move, left held") << 17 << 0 << 0x100u << 6;
    QTest::newRow("move, left and right held") << 17 << 0 << 0x500u << 6;
    QTest::newRow("move, right held") << 17 << 0 << 0x400u << 7;
    QTest::newRow("move, middle held") << 17 << 0 << 0x200u << 27;
    QTest::newRow("left down") << 15 << 1 << 0u << 1;
    QTest::newRow("left up") << 16 << 1 << 0x100u << 2;
    QTest::newRow("right down") << 15 << 3 << 0u << 3;
    QTest::newRow("right up") << 16 << 3 << 0x400u << 4;
    QTest::newRow("middle down") << 15 << 2 << 0u << 25;
    QTest::newRow("back button up") << 16 << 8 << 0u << 26;
    QTest::newRow("wheel step") << 15 << 5 << 0u << 22;
    QTest::newRow("wheel release") << 16 << 5 << 0u << 0;
}

void tst_XInput2GlobalEventMonitor::rawEventTypes()
{
    QFETCH(int, xiType);
    QFETCH(int, detail);
    QFETCH(uint, state);
    QFETCH(int, type);
    QCOMPARE(XInput2GlobalEventMonitor::typeForRawEvent(xiType, detail, state), type);
}

void tst_XInput2GlobalEventMonitor::reportsMovesClicksAndDrags()
{
    XInput2GlobalEventMonitor monitor;
    QVERIFY(monitor.isAvailable());
    XTestPointer pointer;
    QVERIFY(pointer.isOpen());
    pointer.moveTo(1380, 10);

    Seen seen;
    const quint64 mask = MonitoredEvent::maskBit(MonitoredEvent::MouseMoved) |
                         MonitoredEvent::maskBit(MonitoredEvent::LeftMouseDown) |
                         MonitoredEvent::maskBit(MonitoredEvent::LeftMouseUp) |
                         MonitoredEvent::maskBit(MonitoredEvent::LeftMouseDragged);
    QVERIFY(monitor.addMonitor(mask, [&](const MonitoredEvent &e) {
        seen.append({e.type, e.globalPosition});
    }));

    pointer.moveTo(1400, 20);
    QTRY_VERIFY(!seen.isEmpty() && seen.last() == qMakePair(5, QPoint(1400, 20)));
    seen.clear();
    // One step at a time: the position of a raw event is read when it is reported.
    pointer.button(1, true);
    QTRY_COMPARE(seen.size(), 1);
    pointer.moveTo(1420, 30);
    QTRY_COMPARE(seen.size(), 2);
    pointer.button(1, false);
    QTRY_COMPARE(seen.size(), 3);
    QCOMPARE(seen, (Seen{{1, QPoint(1400, 20)}, {6, QPoint(1420, 30)}, {2, QPoint(1420, 30)}}));
}

void tst_XInput2GlobalEventMonitor::leavesOwnWindowsToLocalMonitors()
{
    XInput2GlobalEventMonitor monitor;
    XTestPointer pointer;
    QWidget window(nullptr, Qt::X11BypassWindowManagerHint);
    window.setGeometry(1380, 860, 50, 30);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    Seen global, local;
    const quint64 moves = MonitoredEvent::maskBit(MonitoredEvent::MouseMoved);
    monitor.addMonitor(moves, [&](const MonitoredEvent &e) {
        global.append({e.type, e.globalPosition});
    });
    const auto localToken =
        LocalEventMonitors::shared()->addMonitor(moves, [&](const MonitoredEvent &e) {
            local.append({e.type, e.globalPosition});
        });

    pointer.moveTo(1400, 875);
    QTRY_VERIFY(!local.isEmpty() && local.last().second == QPoint(1400, 875));
    pointer.moveTo(1400, 20);
    QTRY_VERIFY(!global.isEmpty() && global.last().second == QPoint(1400, 20));
    // The move over our window came before the one outside, so it would have been seen first.
    for (const auto &event : global)
        QVERIFY2(!window.geometry().contains(event.second), "a move over our window was reported");
    LocalEventMonitors::shared()->removeMonitor(localToken);
}

void tst_XInput2GlobalEventMonitor::removedMonitorHearsNothing()
{
    XInput2GlobalEventMonitor monitor;
    XTestPointer pointer;
    const quint64 moves = MonitoredEvent::maskBit(MonitoredEvent::MouseMoved);
    int removedCalls = 0;
    Seen kept;
    const auto removed = monitor.addMonitor(moves, [&](const MonitoredEvent &) { ++removedCalls; });
    monitor.removeMonitor(removed);
    monitor.removeMonitor(removed); // a second removal does nothing
    QVERIFY(monitor.addMonitor(moves, [&](const MonitoredEvent &e) {
        kept.append({e.type, e.globalPosition});
    }));
    QCOMPARE(monitor.addMonitor(0, [](const MonitoredEvent &) {}), 0u);

    pointer.moveTo(1390, 15);
    pointer.moveTo(1410, 25);
    QTRY_VERIFY(!kept.isEmpty() && kept.last().second == QPoint(1410, 25));
    QCOMPARE(removedCalls, 0);
}

QTEST_MAIN(tst_XInput2GlobalEventMonitor)
#include "tst_XInput2GlobalEventMonitor.moc"
