#include "foundation/ui/XVTextFiledCenter.h"

#include <QTest>

namespace {
// A label whose text needs a fixed height, so the arithmetic is seen exactly.
class FixedHeightLabel : public XVTextFiledCenter
{
public:
    double height = 17.2;

protected:
    double fittedTextHeight(double) const override { return height; }
};
} // namespace

class tst_XVTextFiledCenter : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void centredFrame_data();
    void centredFrame();
    void centringIsStableAndNotDoneWhilePainting();
};

void tst_XVTextFiledCenter::centredFrame_data()
{
    QTest::addColumn<double>("rectHeight");
    QTest::addColumn<double>("textHeight");
    QTest::addColumn<double>("offset");
    QTest::newRow("17.2 in 100") << 100.0 << 17.2 << 41.0; // floor((100 - 18) / 2)
    QTest::newRow("exact 20 in 100") << 100.0 << 20.0 << 40.0;
    QTest::newRow("odd remainder") << 25.0 << 10.0 << 7.0; // floor(7.5)
    QTest::newRow("text taller") << 10.0 << 30.5 << -11.0; // floor((10 - 31) / 2)
}

void tst_XVTextFiledCenter::centredFrame()
{
    QFETCH(double, rectHeight);
    QFETCH(double, textHeight);
    QFETCH(double, offset);
    QWidget parent;
    auto *label = new FixedHeightLabel;
    label->setParent(&parent);
    label->height = textHeight;
    label->setGeometry(5, 30, 60, 20);
    const QRectF r = label->adjustedFrameToVerticallyCenterText(QRectF(0, 0, 80, rectHeight));
    QCOMPARE(r, QRectF(5, 30 + offset, 80, textHeight));
}

void tst_XVTextFiledCenter::centringIsStableAndNotDoneWhilePainting()
{
    QWidget parent;
    parent.resize(200, 200);
    auto *label = new FixedHeightLabel;
    label->setParent(&parent);
    label->setCenteringRect(QRectF(10, 50, 120, 100));
    const QRect placed = label->geometry();
    QCOMPARE(placed, QRect(10, 91, 120, 18));
    label->setText("再来一次");
    label->setCenteringRect(label->centeringRect());
    QCOMPARE(label->geometry(), placed); // no drift from repeated centring

    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    label->repaint();
    QCOMPARE(label->geometry(), placed);

    // The real font metrics give a positive height that grows with the text.
    XVTextFiledCenter real(&parent);
    real.setText("一");
    real.setCenteringRect(QRectF(0, 0, 40, 300));
    const int one = real.height();
    real.setText("一二三四五六七八九十一二三四五六七八九十");
    QVERIFY(one > 0);
    QVERIFY(real.height() > one);
}

QTEST_MAIN(tst_XVTextFiledCenter)
#include "tst_XVTextFiledCenter.moc"
