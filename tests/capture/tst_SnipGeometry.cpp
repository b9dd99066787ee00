#include "capture/SnipGeometry.h"

#include <QTest>

using namespace SnipGeometry;

class tst_SnipGeometry : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void selection_data();
    void selection();
    void cropRectInPixels_data();
    void cropRectInPixels();
    void loupePlacement_data();
    void loupePlacement();
    void labels();
    void halfOpenFrames_data();
    void halfOpenFrames();
    void screenRectForScreenshot();
};

void tst_SnipGeometry::selection_data()
{
    QTest::addColumn<QPointF>("start");
    QTest::addColumn<QPointF>("end");
    QTest::addColumn<QRectF>("frame");
    QTest::addColumn<QRectF>("rect");
    QTest::addColumn<bool>("image");
    const QRectF screen(0, 0, 1440, 900);
    // Points are rounded halves away from zero before they get here.
    QTest::newRow("drag down-left") << rounded({300.4, 400.6}) << rounded({249.5, 380.2}) << screen
                                    << QRectF(250, 380, 51, 22) << true;
    QTest::newRow("opposite drag") << rounded({249.5, 380.2}) << rounded({300.4, 400.6}) << screen
                                   << QRectF(250, 380, 51, 22) << true;
    QTest::newRow("5x5 yields") << QPointF(100, 100) << QPointF(104, 104) << screen
                                << QRectF(100, 100, 5, 5) << true;
    QTest::newRow("4 wide does not")
        << QPointF(100, 100) << QPointF(103, 199) << screen << QRectF(100, 100, 4, 100) << false;
    QTest::newRow("clipped at far corner")
        << QPointF(1400, 850) << QPointF(1600, 1000) << screen << QRectF(1400, 850, 40, 50) << true;
    QTest::newRow("window coordinates of a second screen")
        << QPointF(1500, 100) << QPointF(1520, 130) << QRectF(1440, 0, 800, 600)
        << QRectF(60, 100, 21, 31) << true;
    QTest::newRow("no overlap") << QPointF(2000, 100) << QPointF(2010, 110) << screen << QRectF()
                                << false;
}

void tst_SnipGeometry::selection()
{
    QFETCH(QPointF, start);
    QFETCH(QPointF, end);
    QFETCH(QRectF, frame);
    QFETCH(QRectF, rect);
    QFETCH(bool, image);
    QCOMPARE(selectionRect(start, end, frame), rect);
    QCOMPARE(yieldsImage(rect), image);
}

void tst_SnipGeometry::cropRectInPixels_data()
{
    QTest::addColumn<QRectF>("windowRect");
    QTest::addColumn<double>("scale");
    QTest::addColumn<double>("imageHeight");
    QTest::addColumn<QRectF>("pixels");
    QTest::newRow("scale 1") << QRectF(250, 380, 51, 22) << 1.0 << 900.0
                             << QRectF(250, 498, 51, 22);
    QTest::newRow("scale 2") << QRectF(250, 380, 51, 22) << 2.0 << 1800.0
                             << QRectF(500, 996, 102, 44);
    QTest::newRow("fractional scale rounds outwards")
        << QRectF(10, 10, 5, 5) << 1.5 << 900.0 << QRectF(15, 877, 8, 8);
}

void tst_SnipGeometry::cropRectInPixels()
{
    QFETCH(QRectF, windowRect);
    QFETCH(double, scale);
    QFETCH(double, imageHeight);
    QFETCH(QRectF, pixels);
    QCOMPARE(pixelRectForCrop(windowRect, scale, imageHeight), pixels);
}

void tst_SnipGeometry::loupePlacement_data()
{
    QTest::addColumn<QPointF>("pointer");
    QTest::addColumn<QPointF>("origin");
    QTest::newRow("near bottom-left: above right") << QPointF(20, 20) << QPointF(37, 37);
    QTest::newRow("middle: below left") << QPointF(800, 600) << QPointF(683, 451);
    QTest::newRow("near bottom-right: above left") << QPointF(1430, 50) << QPointF(1313, 67);
    QTest::newRow("near left edge: right") << QPointF(50, 800) << QPointF(67, 651);
}

void tst_SnipGeometry::loupePlacement()
{
    QFETCH(QPointF, pointer);
    QFETCH(QPointF, origin);
    QCOMPARE(loupeFrame(pointer, 1440), QRectF(origin, QSizeF(100, 132)));
}

void tst_SnipGeometry::labels()
{
    QCOMPARE(coordinatesLabel({0, 900}, 900), QStringLiteral("坐标: (0, 0)"));
    QCOMPARE(coordinatesLabel({0, 0}, 900), QStringLiteral("坐标: (0, 900)"));
    QCOMPARE(sizeLabel(false, {1, 2, 51, 22}), QStringLiteral("尺寸: (0, 0)"));
    QCOMPARE(sizeLabel(true, {1, 2, 51, 22}), QStringLiteral("尺寸: (51, 22)"));
    // The loupe's sample fits at 10 points from an edge, not at 9.
    const QRectF bounds(0, 0, 1440, 900);
    QVERIFY(bounds.contains(loupeSample({10, 300}, 1)));
    QVERIFY(!bounds.contains(loupeSample({9, 300}, 1)));
    QCOMPARE(loupeSample({10, 300}, 2), QRectF(0, 580, 40, 40));
}

void tst_SnipGeometry::halfOpenFrames_data()
{
    QTest::addColumn<QPointF>("p");
    QTest::addColumn<bool>("inside");
    QTest::newRow("origin") << QPointF(0, 0) << true;
    QTest::newRow("right edge") << QPointF(1440, 10) << false;
    QTest::newRow("top edge") << QPointF(10, 900) << false;
    QTest::newRow("just inside") << QPointF(1439.9, 899.9) << true;
    QTest::newRow("left of it") << QPointF(-0.1, 10) << false;
}

void tst_SnipGeometry::halfOpenFrames()
{
    QFETCH(QPointF, p);
    QFETCH(bool, inside);
    QCOMPARE(contains(QRectF(0, 0, 1440, 900), p), inside);
}

void tst_SnipGeometry::screenRectForScreenshot()
{
    QCOMPARE(rectText(topLeftScreenRect({0, 0, 1440, 900}, 900)),
             QStringLiteral("{{0, 0}, {1440, 900}}"));
    // A screen above the primary one.
    QCOMPARE(topLeftScreenRect({0, 900, 1920, 1080}, 900), QRectF(0, -1080, 1920, 1080));
}

QTEST_APPLESS_MAIN(tst_SnipGeometry)
#include "tst_SnipGeometry.moc"
