#include "foundation/NSImageMM.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTest>

class tst_NSImageMM : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void drawnBitmap();
    void encodings();
    void writingToFiles_data();
    void writingToFiles();
};

void tst_NSImageMM::drawnBitmap()
{
    int calls = 0;
    const QImage image = mm_imageWithSize(QSizeF(10.9, 4.2), [&](QPainter *p) {
        ++calls;
        p->fillRect(QRect(0, 0, 5, 4), Qt::red);
    });
    QCOMPARE(calls, 1);
    QCOMPARE(image.size(), QSize(10, 4)); // truncated, not rounded
    QVERIFY(image.hasAlphaChannel());
    QCOMPARE(image.pixelColor(0, 0), QColor(Qt::red));
    QCOMPARE(image.pixelColor(9, 3).alpha(), 0); // undrawn pixels stay transparent
    QVERIFY(mm_imageWithSize(QSizeF(0.5, 3), nullptr).isNull());
}

void tst_NSImageMM::encodings()
{
    const QImage image = mm_imageWithSize(
        QSizeF(8, 8), [](QPainter *p) { p->fillRect(QRect(0, 0, 8, 8), QColor(0, 0, 255)); });
    const QByteArray png = mm_PNGData(image);
    QVERIFY(png.startsWith("\x89PNG"));
    QCOMPARE(QImage::fromData(png, "PNG").pixelColor(3, 3), QColor(0, 0, 255));
    const QByteArray jpeg = mm_JPEGData(image);
    QVERIFY(jpeg.startsWith("\xff\xd8"));
    QVERIFY(mm_PNGData(QImage()).isEmpty());
}

void tst_NSImageMM::writingToFiles_data()
{
    QTest::addColumn<QString>("relative"); // "" = empty path, "@bare" = bare file name
    QTest::addColumn<bool>("written");
    QTest::newRow("new folders") << "a/b/c/shot.png" << true;
    QTest::newRow("existing folder") << "shot.png" << true;
    QTest::newRow("empty path") << "" << false;
    QTest::newRow("bare name") << "@bare" << false;
    QTest::newRow("folder is a file") << "blocker/shot.png" << false;
}

void tst_NSImageMM::writingToFiles()
{
    QFETCH(QString, relative);
    QFETCH(bool, written);
    TestEnvironment env;
    QDir::setCurrent(env.dir());
    QFile blocker(env.dir() + "/blocker");
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QImage image =
        mm_imageWithSize(QSizeF(4, 4), [](QPainter *p) { p->fillRect(0, 0, 4, 4, Qt::green); });

    QString path;
    if (relative == "@bare")
        path = "bare.png";
    else if (!relative.isEmpty())
        path = env.dir() + "/" + relative;
    QCOMPARE(mm_writeToFileAsPNG(image, path), written);
    if (written)
        QCOMPARE(QImage(path).pixelColor(1, 1), QColor(Qt::green));
    QVERIFY(!QFile::exists(env.dir() + "/bare.png"));
    if (!relative.isEmpty() && relative != "@bare") {
        const QString jpeg = path.left(path.size() - 3) + "jpg";
        QCOMPARE(mm_writeToFileAsJPEG(image, jpeg), written);
    }
}

QTEST_MAIN(tst_NSImageMM)
#include "tst_NSImageMM.moc"
