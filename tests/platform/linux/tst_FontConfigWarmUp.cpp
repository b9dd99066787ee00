// The launch's font warm-up: it ends whether or not the application object was announced, and
// the fonts it prepares on its thread serve the main thread's text.
#include "platform/linux/FontConfigWarmUp.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QTest>

#include <future>

class tst_FontConfigWarmUp : public QObject
{
    Q_OBJECT

private slots:
    void endsWithoutTheApplication();
    void mainThreadTextAfterTheWarmUp();
};

void tst_FontConfigWarmUp::endsWithoutTheApplication()
{
    // A launch that ends before its application object is announced must not leave the thread
    // waiting for it.
    auto ended = std::async(std::launch::async, [] {
        FontConfigWarmUp fonts;
        fonts.finish();
    });
    QCOMPARE(ended.wait_for(std::chrono::seconds(30)), std::future_status::ready);
    auto destroyed = std::async(std::launch::async, [] { FontConfigWarmUp fonts; });
    QCOMPARE(destroyed.wait_for(std::chrono::seconds(30)), std::future_status::ready);
}

void tst_FontConfigWarmUp::mainThreadTextAfterTheWarmUp()
{
    FontConfigWarmUp fonts;
    fonts.applicationReady();
    // The main thread measures text while the thread may still be at it.
    const QFontMetrics metrics(QGuiApplication::font());
    QVERIFY(metrics.height() > 0);
    QVERIFY(metrics.horizontalAdvance(QStringLiteral("Lumora")) > 0);
    fonts.finish();
    QVERIFY(!QFontDatabase::families().isEmpty());
    fonts.applicationReady(); // after the end: nothing left to do
    fonts.finish();
}

QTEST_MAIN(tst_FontConfigWarmUp)
#include "tst_FontConfigWarmUp.moc"
