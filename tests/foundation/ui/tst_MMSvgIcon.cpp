// Icons drawn from an SVG file without Qt's SVG icon plugin: sizes, pixel ratios, looks.
#include "foundation/ui/MMSvgIcon.h"
#include "support/LoadedLibraries.h"

#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

namespace {

// 20 x 10: red on the left half, nothing on the right.
const char kSvg[] = "<svg xmlns='http://www.w3.org/2000/svg' width='20' height='10' "
                    "viewBox='0 0 20 10'><rect x='0' y='0' width='10' height='10' "
                    "fill='#ff0000'/></svg>";

} // namespace

class tst_MMSvgIcon : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QFile file(m_dir.filePath(QStringLiteral("half.svg")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(kSvg);
    }

    void pixmapsKeepTheProportions_data()
    {
        QTest::addColumn<QSize>("asked");
        QTest::addColumn<QSize>("drawn");
        QTest::newRow("own size") << QSize(20, 10) << QSize(20, 10);
        QTest::newRow("larger") << QSize(40, 40) << QSize(40, 20);
        QTest::newRow("smaller") << QSize(10, 10) << QSize(10, 5);
    }
    void pixmapsKeepTheProportions()
    {
        QFETCH(QSize, asked);
        QFETCH(QSize, drawn);
        const QIcon icon = mm_svgIcon(file());
        QVERIFY(!icon.isNull());
        QCOMPARE(icon.actualSize(asked), drawn);
        const QImage image = icon.pixmap(asked, 1.0).toImage();
        QCOMPARE(image.size(), drawn);
        QCOMPARE(image.pixelColor(drawn.width() / 4, drawn.height() / 2), QColor(Qt::red));
        QCOMPARE(image.pixelColor(drawn.width() * 3 / 4, drawn.height() / 2).alpha(), 0);
    }

    // At a pixel ratio of 2 the picture is drawn with twice the pixels, not scaled up.
    void highPixelRatio()
    {
        const QIcon icon = mm_svgIcon(file());
        const QPixmap pixmap = icon.pixmap(QSize(20, 10), 2.0);
        QCOMPARE(pixmap.size(), QSize(40, 20));
        QCOMPARE(pixmap.devicePixelRatio(), 2.0);

        // Painted into a square at ratio 2: centred, sharp at the edge of the red half.
        QImage canvas(QSize(40, 40), QImage::Format_ARGB32_Premultiplied);
        canvas.setDevicePixelRatio(2.0);
        canvas.fill(Qt::transparent);
        QPainter painter(&canvas);
        icon.paint(&painter, QRect(0, 0, 20, 20));
        painter.end();
        QCOMPARE(canvas.pixelColor(19, 20), QColor(Qt::red)); // last red column
        QCOMPARE(canvas.pixelColor(20, 20).alpha(), 0);
        QCOMPARE(canvas.pixelColor(5, 5).alpha(), 0); // above the centred picture
    }

    void disabledLooksDifferent()
    {
        const QIcon icon = mm_svgIcon(file());
        const QColor normal = icon.pixmap(QSize(20, 10), 1.0).toImage().pixelColor(5, 5);
        const QColor disabled =
            icon.pixmap(QSize(20, 10), 1.0, QIcon::Disabled).toImage().pixelColor(5, 5);
        QCOMPARE(normal, QColor(Qt::red));
        QVERIFY2(disabled != normal, qPrintable(disabled.name(QColor::HexArgb)));
    }

    void missingFile()
    {
        const QIcon icon = mm_svgIcon(m_dir.filePath(QStringLiteral("none.svg")));
        QVERIFY(icon.isNull());
        QVERIFY(icon.pixmap(QSize(20, 20)).isNull());
    }

    // Everything above ran without Qt's SVG icon plugin.
    void noIconPluginLoaded() { QVERIFY(!libraryLoaded("libqsvgicon")); }

private:
    QString file() const { return m_dir.filePath(QStringLiteral("half.svg")); }
    QTemporaryDir m_dir;
};

QTEST_MAIN(tst_MMSvgIcon)
#include "tst_MMSvgIcon.moc"
