#include "foundation/XVUserInfoData.h"
#include "platform/ScreenGeometry.h"
#include "support/TestEnvironment.h"
#include "support/TextFit.h"
#include "voice/overlay/XVCaptionViewShow.h"

#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWidget>

namespace {

// Lets a pending timer go off now instead of after its full delay.
void fireNow(QTimer *timer)
{
    QVERIFY(timer && timer->isActive());
    timer->start(0);
}

} // namespace

class tst_XVCaptionViewShow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void bandSpansTheMainScreenQuietly();
    void textsShowWholeInAnyScript_data();
    void textsShowWholeInAnyScript();
    void translatedTextIsClearedButTheBandStays();
    void untranslatedTextStaysUntilTheNextShow();
    void aSecondShowReplacesTheClearing();
    void dismissHidesLater();
    void showCancelsAPendingDismiss();
    void captionColourIsTakenAtEachShow();
    void callsFromOtherThreadsLandOnMain();
};

void tst_XVCaptionViewShow::bandSpansTheMainScreenQuietly()
{
    TestEnvironment env;
    XVCaptionViewShow band;
    QWidget *window = band.speechWindow();
    const QRectF screen = ScreenGeometry::primaryScreenRect();
    QCOMPARE(window->geometry(),
             ScreenGeometry::rectFromBottomLeft(QRectF(0, 80, screen.width(), 160)).toRect());
    QVERIFY(window->windowFlags() & Qt::WindowDoesNotAcceptFocus);
    QVERIFY(window->windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(window->testAttribute(Qt::WA_ShowWithoutActivating));
    QCOMPARE(band.tipTextView()->font().pixelSize(), 26);
    QCOMPARE(band.tipTanslateView()->font().pixelSize(), 24);
    // The spoken line above the translation, both across the whole band.
    QVERIFY(band.tipTextView()->geometry().bottom() < band.tipTanslateView()->geometry().bottom());
    QCOMPARE(band.tipTextView()->width(), window->width());
    QCOMPARE(band.tipTextView()->textFormat(), Qt::PlainText);
}

void tst_XVCaptionViewShow::textsShowWholeInAnyScript_data()
{
    QTest::addColumn<QString>("speech");
    QTest::addColumn<QString>("translation");
    const QString thai = QStringLiteral("การแปลภาษาแบบทันทีช่วยให้ทุกคนเข้าใจกันได้ง่ายขึ้น ");
    const QString russian =
        QStringLiteral("Синхронный перевод помогает людям понимать друг друга. ");
    QTest::newRow("Chinese, a line each")
        << QStringLiteral("今天天气很好") << QStringLiteral("天气");
    // Thai's marks above and below the line make its lines taller than a Latin font's.
    QTest::newRow("Thai, two lines each") << thai.repeated(2) << thai.repeated(2);
    QTest::newRow("Russian, a long speech") << russian.repeated(6) << russian;
    QTest::newRow("Arabic, a long translation")
        << QStringLiteral("مرحبا")
        << QStringLiteral("الترجمة الفورية تساعد الناس على الفهم. ").repeated(8);
}

void tst_XVCaptionViewShow::textsShowWholeInAnyScript()
{
    QFETCH(QString, speech);
    QFETCH(QString, translation);
    TestEnvironment env;
    XVCaptionViewShow band;
    const QRect empty = band.speechWindow()->geometry();
    band.showSpeechView(speech, translation);
    const QStringList problems = TextFit::problemsOf(band.speechWindow());
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    // The band grows upwards only, from the same bottom edge, across the same width.
    const QRect shown = band.speechWindow()->geometry();
    QCOMPARE(shown.bottom(), empty.bottom());
    QCOMPARE(shown.left(), empty.left());
    QCOMPARE(shown.width(), empty.width());
    QVERIFY(shown.height() >= empty.height());
    QVERIFY(band.tipTextView()->geometry().bottom() <= band.tipTanslateView()->geometry().bottom());
}

void tst_XVCaptionViewShow::translatedTextIsClearedButTheBandStays()
{
    TestEnvironment env;
    XVCaptionViewShow band;
    band.showSpeechView(QStringLiteral("你好"), QStringLiteral("Hello"));
    QVERIFY(band.speechWindow()->isVisible());
    QCOMPARE(band.tipTextView()->text(), QStringLiteral("你好"));
    QCOMPARE(band.tipTanslateView()->text(), QStringLiteral("Hello"));
    QCOMPARE(band.clearWordTimer()->interval(), 6000);
    fireNow(band.clearWordTimer());
    QTRY_COMPARE(band.tipTextView()->text(), QString());
    QCOMPARE(band.tipTanslateView()->text(), QString());
    QVERIFY(band.speechWindow()->isVisible());
    QVERIFY(!band.clearWordTimer());
}

void tst_XVCaptionViewShow::untranslatedTextStaysUntilTheNextShow()
{
    TestEnvironment env;
    XVCaptionViewShow band;
    band.showSpeechView(QStringLiteral("<b>只有原文</b>"), QString());
    QVERIFY(!band.clearWordTimer());
    QVERIFY(band.speechWindow()->isVisible());
    QCOMPARE(band.tipTextView()->text(), QStringLiteral("<b>只有原文</b>"));
}

void tst_XVCaptionViewShow::aSecondShowReplacesTheClearing()
{
    TestEnvironment env;
    XVCaptionViewShow band;
    band.showSpeechView(QStringLiteral("一"), QStringLiteral("one"));
    QPointer<QTimer> first = band.clearWordTimer();
    band.showSpeechView(QStringLiteral("二"), QStringLiteral("two"));
    QTRY_VERIFY(!first);
    QPointer<QTimer> second = band.clearWordTimer();
    QVERIFY(second && second->isActive());

    // Without a translation the second show starts no clearing of its own.
    band.showSpeechView(QStringLiteral("三"), QString());
    QTRY_VERIFY(!second);
    QVERIFY(!band.clearWordTimer());
    QCOMPARE(band.tipTextView()->text(), QStringLiteral("三"));
}

void tst_XVCaptionViewShow::dismissHidesLater()
{
    TestEnvironment env;
    XVCaptionViewShow band;
    band.showSpeechView(QStringLiteral("字幕"), QStringLiteral("caption"));
    band.dismiss();
    QVERIFY(band.speechWindow()->isVisible());
    QCOMPARE(band.dismissTimer()->interval(), 1300);
    fireNow(band.dismissTimer());
    QTRY_VERIFY(!band.speechWindow()->isVisible());
    QVERIFY(!band.dismissTimer());
}

void tst_XVCaptionViewShow::showCancelsAPendingDismiss()
{
    TestEnvironment env;
    XVCaptionViewShow band;
    band.showSpeechView(QStringLiteral("一"), QString());
    band.dismiss();
    QVERIFY(band.dismissTimer());
    band.showSpeechView(QStringLiteral("二"), QString());
    QVERIFY(!band.dismissTimer());
    QVERIFY(band.speechWindow()->isVisible());
}

void tst_XVCaptionViewShow::captionColourIsTakenAtEachShow()
{
    TestEnvironment env;
    XVCaptionViewShow band;
    band.showSpeechView(QStringLiteral("一"), QString());
    QVERIFY(band.tipTextView()->styleSheet().contains(QColor(Qt::red).name(QColor::HexArgb)));
    XVUserInfoData::sharedXVUserInfoData()->setCaptionWordColor(QColor(0x12, 0x34, 0x56));
    QVERIFY(band.tipTextView()->styleSheet().contains(QColor(Qt::red).name(QColor::HexArgb)));
    band.showSpeechView(QStringLiteral("二"), QString());
    QVERIFY(band.tipTextView()->styleSheet().contains(QStringLiteral("#ff123456")));
    QVERIFY(band.tipTanslateView()->styleSheet().contains(QStringLiteral("#ffffffff")));
}

void tst_XVCaptionViewShow::callsFromOtherThreadsLandOnMain()
{
    TestEnvironment env;
    XVCaptionViewShow band;
    QThread *worker = QThread::create([&] {
        band.showSpeechView(QStringLiteral("线程"), QStringLiteral("thread"));
        band.dismiss();
    });
    worker->start();
    QVERIFY(worker->wait(5000));
    delete worker;
    QTRY_COMPARE(band.tipTextView()->text(), QStringLiteral("线程"));
    QTRY_VERIFY(band.dismissTimer());
    QCOMPARE(band.speechWindow()->thread(), QThread::currentThread());
}

QTEST_MAIN(tst_XVCaptionViewShow)
#include "tst_XVCaptionViewShow.moc"
