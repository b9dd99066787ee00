#include "foundation/ui/XVTextFiledCenter.h"
#include "platform/ScreenGeometry.h"
#include "voice/overlay/ASMagnifierManger.h"
#include "voice/overlay/XVReadyMagnifierManger.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QWidget>

namespace {

// A white desktop with a black 20 x 20 square centred on (200, 150) (top-left coordinates).
QImage desktopWithSquare()
{
    const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
    QImage image(desktop.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.fillRect(QRect(190 - desktop.x(), 140 - desktop.y(), 20, 20), Qt::black);
    return image;
}

bool isDark(const QImage &image, int x, int y)
{
    return qGray(image.pixel(x, y)) < 64;
}

} // namespace

class tst_ASMagnifierManger : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void magnificationAboveOneOnly_data();
    void magnificationAboveOneOnly();
    void widthChangeReshapesTheCropViewOnly();
    void copyResetsTheParameters();
    void snapshotEnlargesTheAreaUnderThePoint();
    void roundWindowFollowsThePoint();
    void tipWindowCentresItsTextOnThePoint();
};

void tst_ASMagnifierManger::magnificationAboveOneOnly_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<float>("result");
    QTest::newRow("1.0") << 1.0f << 1.5f;
    QTest::newRow("0.5") << 0.5f << 1.5f;
    QTest::newRow("2.0") << 2.0f << 2.0f;
}

void tst_ASMagnifierManger::magnificationAboveOneOnly()
{
    QFETCH(float, value);
    QFETCH(float, result);
    ASMagnifierManger magnifier(&desktopWithSquare);
    magnifier.setMagnification(value);
    QCOMPARE(magnifier.magnification(), result);
}

void tst_ASMagnifierManger::widthChangeReshapesTheCropViewOnly()
{
    ASMagnifierManger magnifier(&desktopWithSquare);
    QWidget *window = magnifier.speechWindow();
    QCOMPARE(window->size(), QSize(80, 80));
    QCOMPARE(magnifier.cutImageView()->geometry(), QRect(0, 0, 80, 80));
    magnifier.setMagnifierWidth(120);
    QCOMPARE(magnifier.cutImageView()->geometry(), QRect(0, 0, 120, 120));
    QVERIFY(magnifier.cutImageView()->styleSheet().contains(QStringLiteral("border-radius: 60px")));
    QCOMPARE(window->size(), QSize(80, 80));
}

void tst_ASMagnifierManger::copyResetsTheParameters()
{
    ASMagnifierManger magnifier(&desktopWithSquare);
    magnifier.setMagnification(3);
    magnifier.setMagnifierWidth(100);
    magnifier.setMagStyle(2);
    QCOMPARE(magnifier.copy(), &magnifier);
    QCOMPARE(magnifier.magnification(), 1.5f);
    QCOMPARE(magnifier.magnifierWidth(), 80.0f);
    QCOMPARE(magnifier.magStyle(), 0);

    XVReadyMagnifierManger tip;
    tip.setMagnifierWidth(10);
    tip.setMagnifierHeight(20);
    QCOMPARE(tip.copy(), &tip);
    QCOMPARE(tip.magnifierWidth(), 200.0f);
    QCOMPARE(tip.magnifierHeight(), 36.0f);
}

void tst_ASMagnifierManger::snapshotEnlargesTheAreaUnderThePoint()
{
    ASMagnifierManger magnifier(&desktopWithSquare);
    magnifier.setMagnification(2);
    const QPointF point = ScreenGeometry::pointToBottomLeft(QPointF(200, 150));
    const QImage image = magnifier.snapshot(point, QRectF(point - QPointF(40, 40), QSizeF(80, 80)));
    QCOMPARE(image.size(), QSize(80, 80));
    // 40 points around the point, twice as large: the 20-point square fills the middle 40.
    QVERIFY(isDark(image, 40, 40));
    QVERIFY(isDark(image, 22, 40));
    QVERIFY(isDark(image, 57, 57));
    QVERIFY(!isDark(image, 17, 40));
    QVERIFY(!isDark(image, 40, 63));
    QVERIFY(!isDark(image, 5, 5));
}

void tst_ASMagnifierManger::roundWindowFollowsThePoint()
{
    ASMagnifierManger magnifier(&desktopWithSquare);
    const QPointF point = ScreenGeometry::pointToBottomLeft(QPointF(200, 150));
    magnifier.magnifier_touchesPoint(point);
    QWidget *window = magnifier.speechWindow();
    QVERIFY(window->isVisible());
    QCOMPARE(window->geometry(), QRect(160, 110, 80, 80));
    QVERIFY(window->windowFlags() & Qt::WindowDoesNotAcceptFocus);
    QVERIFY(isDark(magnifier.cutScreenImage(), 40, 40));
    QVERIFY(!magnifier.cutImageView()->pixmap().isNull());
    magnifier.magnifier_touchesEnded();
    QVERIFY(!window->isVisible());
}

void tst_ASMagnifierManger::tipWindowCentresItsTextOnThePoint()
{
    XVReadyMagnifierManger tip;
    tip.magnifier_touchesPoint(ScreenGeometry::pointToBottomLeft(QPointF(300, 200)),
                               QStringLiteral("<i>放大镜</i>"));
    QWidget *window = tip.speechWindow();
    QVERIFY(window->isVisible());
    QCOMPARE(window->geometry(), QRect(200, 182, 200, 36));
    QCOMPARE(tip.tipTextView()->text(), QStringLiteral("<i>放大镜</i>"));
    QCOMPARE(tip.tipTextView()->textFormat(), Qt::PlainText);
    QCOMPARE(tip.tipTextView()->font().pixelSize(), 14);
    tip.magnifier_touchesEnded();
    QVERIFY(!window->isVisible());
}

QTEST_MAIN(tst_ASMagnifierManger)
#include "tst_ASMagnifierManger.moc"
