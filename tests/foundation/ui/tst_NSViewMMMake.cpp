#include "foundation/NSObjectMMMake.h"
#include "foundation/ui/FlippedView.h"
#include "foundation/ui/NSViewMMMake.h"
#include "foundation/ui/NSWindowMM.h"
#include "platform/ScreenGeometry.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QTextEdit>
#include <functional>

class tst_NSViewMMMake : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void buildersConfigureAndReturnTheirObject();
    void getters_data();
    void getters();
    void setters_data();
    void setters();
    void cornerRoundTripKeepsTheFrame();
    void viewAccessorsMoveTheWidget();
    void windowAccessorsCountYUpwards();
    void buttonOnState_data();
    void buttonOnState();
    void textViewOfAScrollArea();
};

void tst_NSViewMMMake::buildersConfigureAndReturnTheirObject()
{
    auto *button = mm_make<QPushButton>([](QPushButton *b) { b->setText("OK"); });
    QCOMPARE(button->text(), QStringLiteral("OK"));
    QVERIFY(!button->parent());

    QStringList order;
    QPushButton *same = mm_put(mm_put(button,
                                      [&](QPushButton *b) {
                                          order << "a";
                                          b->setText("A");
                                      }),
                               [&](QPushButton *b) { order << "b:" + b->text(); });
    QCOMPARE(same, button);
    QCOMPARE(order, (QStringList{"a", "b:A"}));

    // Sent to a subclass, the builder makes the subclass.
    QObject *made = mm_anyMake<FlippedView>([](QObject *o) { o->setObjectName("v"); });
    QVERIFY(qobject_cast<FlippedView *>(made));
    QCOMPARE(mm_anyPut(made, [](QObject *o) { o->setObjectName("w"); })->objectName(), "w");
    delete made;
    delete button;
}

namespace {
using Setter = std::function<void(MMRectFrame &, const QPointF &)>;
const QHash<QString, Setter> &setterTable()
{
    static const QHash<QString, Setter> table = {
        {"x", [](MMRectFrame &f, const QPointF &p) { f.setX(p.x()); }},
        {"y", [](MMRectFrame &f, const QPointF &p) { f.setY(p.x()); }},
        {"width", [](MMRectFrame &f, const QPointF &p) { f.setWidth(p.x()); }},
        {"height", [](MMRectFrame &f, const QPointF &p) { f.setHeight(p.x()); }},
        {"left", [](MMRectFrame &f, const QPointF &p) { f.setLeft(p.x()); }},
        {"right", [](MMRectFrame &f, const QPointF &p) { f.setRight(p.x()); }},
        {"top", [](MMRectFrame &f, const QPointF &p) { f.setTop(p.x()); }},
        {"bottom", [](MMRectFrame &f, const QPointF &p) { f.setBottom(p.x()); }},
        {"centerX", [](MMRectFrame &f, const QPointF &p) { f.setCenterX(p.x()); }},
        {"centerY", [](MMRectFrame &f, const QPointF &p) { f.setCenterY(p.x()); }},
        {"origin", [](MMRectFrame &f, const QPointF &p) { f.setOrigin(p); }},
        {"size", [](MMRectFrame &f, const QPointF &p) { f.setSize(p); }},
        {"center", [](MMRectFrame &f, const QPointF &p) { f.setCenter(p); }},
        {"topLeft", [](MMRectFrame &f, const QPointF &p) { f.setTopLeft(p); }},
        {"leftBottom", [](MMRectFrame &f, const QPointF &p) { f.setLeftBottom(p); }},
        {"bottomRight", [](MMRectFrame &f, const QPointF &p) { f.setBottomRight(p); }},
        {"topRight", [](MMRectFrame &f, const QPointF &p) { f.setTopRight(p); }},
    };
    return table;
}
const QRectF kFrame(10, 20, 100, 50);
} // namespace

void tst_NSViewMMMake::getters_data()
{
    QTest::addColumn<bool>("flipped");
    QTest::addColumn<QList<double>>("edges");    // left right top bottom centerX centerY
    QTest::addColumn<QList<QPointF>>("corners"); // topLeft leftBottom bottomRight topRight center
    QTest::newRow("y up") << false << QList<double>{10, 110, 70, 20, 60, 45}
                          << QList<QPointF>{{10, 70}, {10, 20}, {110, 20}, {110, 70}, {60, 45}};
    QTest::newRow("flipped") << true << QList<double>{10, 110, 20, 70, 60, 45}
                             << QList<QPointF>{{10, 20}, {10, 70}, {110, 70}, {110, 20}, {60, 45}};
}

void tst_NSViewMMMake::getters()
{
    QFETCH(bool, flipped);
    QFETCH(QList<double>, edges);
    QFETCH(QList<QPointF>, corners);
    const MMRectFrame f(kFrame, flipped);
    QCOMPARE((QList<double>{f.left(), f.right(), f.top(), f.bottom(), f.centerX(), f.centerY()}),
             edges);
    QCOMPARE(
        (QList<QPointF>{f.topLeft(), f.leftBottom(), f.bottomRight(), f.topRight(), f.center()}),
        corners);
    QCOMPARE(f.origin(), QPointF(10, 20));
    QCOMPARE(f.size(), QSizeF(100, 50));
}

void tst_NSViewMMMake::setters_data()
{
    QTest::addColumn<QString>("accessor");
    QTest::addColumn<bool>("flipped");
    QTest::addColumn<QPointF>("value");
    QTest::addColumn<QRectF>("frame");
    for (bool flipped : {false, true}) {
        const char *tag = flipped ? " flipped" : "";
        auto row = [&](const char *name, QPointF v, QRectF expected) {
            QTest::addRow("%s%s", name, tag) << QString(name) << flipped << v << expected;
        };
        row("x", {5, 0}, {5, 20, 100, 50});
        row("y", {5, 0}, {10, 5, 100, 50});
        row("width", {30, 0}, {10, 20, 30, 50});
        row("height", {30, 0}, {10, 20, 100, 30});
        row("left", {0, 0}, {0, 20, 100, 50});
        row("right", {200, 0}, {100, 20, 100, 50});
        row("centerX", {0, 0}, {-50, 20, 100, 50});
        row("centerY", {0, 0}, {10, -25, 100, 50});
        row("origin", {1, 2}, {1, 2, 100, 50});
        row("size", {7, 8}, {10, 20, 7, 8});
        row("center", {0, 0}, {-50, -25, 100, 50});
        row("top", {100, 0}, flipped ? QRectF(10, 100, 100, 50) : QRectF(10, 50, 100, 50));
        row("bottom", {100, 0}, flipped ? QRectF(10, 50, 100, 50) : QRectF(10, 100, 100, 50));
        row("topLeft", {0, 100}, flipped ? QRectF(0, 100, 100, 50) : QRectF(0, 50, 100, 50));
        row("leftBottom", {0, 100}, flipped ? QRectF(0, 50, 100, 50) : QRectF(0, 100, 100, 50));
        row("bottomRight", {300, 100},
            flipped ? QRectF(200, 50, 100, 50) : QRectF(200, 100, 100, 50));
        row("topRight", {300, 100}, flipped ? QRectF(200, 100, 100, 50) : QRectF(200, 50, 100, 50));
    }
}

void tst_NSViewMMMake::setters()
{
    QFETCH(QString, accessor);
    QFETCH(bool, flipped);
    QFETCH(QPointF, value);
    QFETCH(QRectF, frame);
    MMRectFrame f(kFrame, flipped);
    setterTable().value(accessor)(f, value);
    QCOMPARE(f.frame(), frame);
}

void tst_NSViewMMMake::cornerRoundTripKeepsTheFrame()
{
    for (bool flipped : {false, true}) {
        MMRectFrame f(kFrame, flipped);
        f.setTopLeft(f.topLeft());
        f.setBottomRight(f.bottomRight());
        f.setTopRight(f.topRight());
        f.setLeftBottom(f.leftBottom());
        f.setTop(f.top());
        f.setBottom(f.bottom());
        QCOMPARE(f.frame(), kFrame);
    }
}

void tst_NSViewMMMake::viewAccessorsMoveTheWidget()
{
    FlippedView parent;
    parent.resize(400, 300);
    auto *child = new QLabel(&parent);
    child->setGeometry(10, 20, 100, 50);
    // Child widgets count y downwards: "top" is the geometry's y.
    QCOMPARE(mm_view(child).top(), 20.0);
    QCOMPARE(mm_view(child).bottom(), 70.0);
    mm_view(child).setBottom(300);
    QCOMPARE(child->geometry(), QRect(10, 250, 100, 50));
    mm_view(child).setCenter(QPointF(200, 150));
    QCOMPARE(child->geometry(), QRect(150, 125, 100, 50));
    QCOMPARE(mm_view(child).width(), 100.0);
}

void tst_NSViewMMMake::windowAccessorsCountYUpwards()
{
    const QRectF screen = ScreenGeometry::primaryScreenRect();
    QVERIFY(!screen.isEmpty());
    QWidget window;
    window.setGeometry(100, 40, 200, 80);
    // Top edge 40 px below the screen's top: y-up top is screen height - 40.
    const double top = screen.y() + screen.height() - 40;
    QCOMPARE(mm_window(&window).topLeft(), QPointF(100 - screen.x(), top));
    QCOMPARE(mm_window(&window).bottom(), top - 80);
    QCOMPARE(mm_window(&window).width(), 200.0);

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    mm_window(&window).setTopLeft(QPointF(50 - screen.x(), screen.y() + screen.height() - 10));
    QCOMPARE(window.geometry(), QRect(50, 10, 200, 80));
    mm_window(&window).setCenterPoint(mm_window(&window).centerPoint());
    QCOMPARE(window.geometry(), QRect(50, 10, 200, 80));

    // The conversion itself round-trips.
    const QRectF r(3, 4, 50, 60);
    QCOMPARE(ScreenGeometry::rectFromBottomLeft(ScreenGeometry::rectToBottomLeft(r)), r);
}

void tst_NSViewMMMake::buttonOnState_data()
{
    QTest::addColumn<int>("checkState");
    QTest::addColumn<bool>("on");
    QTest::newRow("on") << int(Qt::Checked) << true;
    QTest::newRow("off") << int(Qt::Unchecked) << false;
    QTest::newRow("mixed") << int(Qt::PartiallyChecked) << false;
}

void tst_NSViewMMMake::buttonOnState()
{
    QFETCH(int, checkState);
    QFETCH(bool, on);
    QCheckBox box;
    box.setTristate(true);
    box.setCheckState(Qt::CheckState(checkState));
    QCOMPARE(mm_isOn(&box), on);
    setMm_isOn(&box, !on);
    QCOMPARE(box.checkState(), on ? Qt::Unchecked : Qt::Checked);

    QPushButton push;
    QVERIFY(!mm_isOn(&push));
    setMm_isOn(&push, true);
    QVERIFY(push.isChecked() && mm_isOn(&push));
}

void tst_NSViewMMMake::textViewOfAScrollArea()
{
    QScrollArea direct;
    auto *text = new QTextEdit;
    direct.setWidget(text);
    QCOMPARE(getTextView(&direct), text);

    QScrollArea nested;
    auto *plain = new QWidget;
    new QTextEdit(plain);
    nested.setWidget(plain);
    QCOMPARE(getTextView(&nested), nullptr);

    QScrollArea empty;
    QCOMPARE(getTextView(&empty), nullptr);
}

QTEST_MAIN(tst_NSViewMMMake)
#include "tst_NSViewMMMake.moc"
