#include "foundation/XVUserInfoData.h"
#include "support/TestEnvironment.h"
#include "voice/overlay/XVSpeechViewShow.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWidget>

class tst_XVSpeechViewShow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void volumeImage_data();
    void volumeImage();
    void showImage_data();
    void showImage();
    void promptImageByType_data();
    void promptImageByType();
    void showPlacesAQuietWindowBottomRight();
    void dismissals();
    void showCancelsPendingDismissal();
    void laterDismissalReplacesEarlier();
    void callsFromOtherThreadsLandOnMain();
};

void tst_XVSpeechViewShow::volumeImage_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("image");
    QTest::newRow("lowest") << INT_MIN << "level_0";
    QTest::newRow("50") << 50 << "level_0";
    QTest::newRow("51") << 51 << "level_5";
    QTest::newRow("59") << 59 << "level_5";
    QTest::newRow("60") << 60 << "level_6";
    QTest::newRow("87") << 87 << "level_8";
}

void tst_XVSpeechViewShow::volumeImage()
{
    QFETCH(int, level);
    QFETCH(QString, image);
    XVSpeechViewShow prompt;
    prompt.changeVolumeLevel(level);
    QCOMPARE(prompt.volumeImageName(), image);
    QVERIFY(!prompt.volumeView()->pixmap().isNull()); // every image the range needs exists
}

void tst_XVSpeechViewShow::showImage_data()
{
    QTest::addColumn<qint64>("type");
    QTest::addColumn<int>("event");
    QTest::addColumn<int>("mouseType");
    QTest::addColumn<QString>("image");
    // Starting from "SpeechLeft2", so an unchanged image shows.
    QTest::newRow("typing 33") << qint64(33) << 0 << 5 << "SpeechLeft";
    QTest::newRow("mode 30") << qint64(30) << 0 << 5 << "SpeechLeft";
    QTest::newRow("81") << qint64(81) << 0 << 5 << "SpeechLeft";
    QTest::newRow("ble typing 21") << qint64(0) << 21 << 5 << "SpeechLeft";
    QTest::newRow("ble typing 51") << qint64(0) << 51 << 5 << "SpeechLeft";
    QTest::newRow("command, ordinary model") << qint64(35) << 0 << 5 << "SpeechLeft1";
    QTest::newRow("command, AI model") << qint64(35) << 0 << 18 << "SpeechLeft";
    QTest::newRow("ble command, AI model") << qint64(0) << 23 << 1 << "SpeechLeft";
    QTest::newRow("ble command") << qint64(0) << 23 << 5 << "SpeechLeft1";
    QTest::newRow("translation 37") << qint64(37) << 0 << 18 << "SpeechLeft2";
    QTest::newRow("ble translation 25") << qint64(0) << 25 << 5 << "SpeechLeft2";
    QTest::newRow("other keeps the image") << qint64(24) << 0 << 5 << "SpeechLeft2";
}

void tst_XVSpeechViewShow::showImage()
{
    QFETCH(qint64, type);
    QFETCH(int, event);
    QFETCH(int, mouseType);
    QFETCH(QString, image);
    TestEnvironment env;
    XVUserInfoData::sharedXVUserInfoData()->mouseInfoItem()->setType(mouseType);
    XVSpeechViewShow prompt;
    prompt.changePromptImgByType(37);
    prompt.showSpeechView(QStringLiteral("请说话······"), type, event);
    QCOMPARE(prompt.tipImageName(), image);
    QCOMPARE(prompt.tipTextView()->text(), QStringLiteral("请说话······"));
    QVERIFY(prompt.isShow());
    QVERIFY(!prompt.isLast());
}

void tst_XVSpeechViewShow::promptImageByType_data()
{
    QTest::addColumn<qint64>("type");
    QTest::addColumn<QString>("image");
    QTest::newRow("33") << qint64(33) << "SpeechLeft";
    QTest::newRow("30") << qint64(30) << "SpeechLeft";
    QTest::newRow("35 on any model") << qint64(35) << "SpeechLeft1";
    QTest::newRow("37") << qint64(37) << "SpeechLeft2";
    QTest::newRow("31") << qint64(31) << "SpeechLeft2";
    QTest::newRow("81 keeps") << qint64(81) << "SpeechLeft1";
}

void tst_XVSpeechViewShow::promptImageByType()
{
    QFETCH(qint64, type);
    QFETCH(QString, image);
    TestEnvironment env;
    XVUserInfoData::sharedXVUserInfoData()->mouseInfoItem()->setType(18); // an AI-page model
    XVSpeechViewShow prompt;
    prompt.changePromptImgByType(35);
    prompt.changePromptImgByType(type);
    QCOMPARE(prompt.tipImageName(), image);
}

void tst_XVSpeechViewShow::showPlacesAQuietWindowBottomRight()
{
    TestEnvironment env;
    XVSpeechViewShow prompt;
    QVERIFY(prompt.isLast());
    QVERIFY(!prompt.isShow());
    prompt.showSpeechView(QStringLiteral("请说话······"), 33, 0);
    QWidget *w = prompt.speechWindow();
    QVERIFY(w->isVisible());
    QVERIFY(w->windowFlags() & Qt::WindowDoesNotAcceptFocus);
    QVERIFY(w->windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(w->testAttribute(Qt::WA_ShowWithoutActivating));
    QCOMPARE(w->size(), QSize(190, 40));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QCOMPARE(w->pos(), QPoint(screen.right() + 1 - 200, screen.bottom() + 1 - 80 - 40));
    QCOMPARE(prompt.tipTextView()->textFormat(), Qt::PlainText);
}

void tst_XVSpeechViewShow::dismissals()
{
    TestEnvironment env;
    XVSpeechViewShow prompt;
    prompt.showSpeechView(QStringLiteral("x"), 33, 0);
    prompt.dismissWithFinishString(QString());
    QVERIFY(!prompt.isShow());
    QVERIFY(prompt.isLast());
    QVERIFY(!prompt.speechWindow()->isVisible());

    prompt.showSpeechView(QStringLiteral("x"), 33, 0);
    prompt.dismissWithFinishString(QStringLiteral("处理中..."));
    QCOMPARE(prompt.tipTextView()->text(), QStringLiteral("处理中..."));
    QVERIFY(prompt.isShow());
    QVERIFY(prompt.timer() && prompt.timer()->isActive());
    QCOMPARE(prompt.timer()->interval(), 500);
    QTRY_VERIFY(!prompt.isShow());
    QVERIFY(!prompt.speechWindow()->isVisible());
    QVERIFY(!prompt.timer());

    prompt.showSpeechView(QStringLiteral("x"), 33, 0);
    prompt.dismissSpeechView();
    QVERIFY(!prompt.isShow());
}

void tst_XVSpeechViewShow::showCancelsPendingDismissal()
{
    TestEnvironment env;
    XVSpeechViewShow prompt;
    prompt.showSpeechView(QStringLiteral("a"), 33, 0);
    prompt.dismissSpeechView(0.5);
    QVERIFY(prompt.timer());
    prompt.showSpeechView(QStringLiteral("b"), 33, 0);
    // Nothing is left pending that could hide the new prompt.
    QVERIFY(!prompt.timer());
    QVERIFY(prompt.isShow());
}

void tst_XVSpeechViewShow::laterDismissalReplacesEarlier()
{
    TestEnvironment env;
    XVSpeechViewShow prompt;
    prompt.showSpeechView(QStringLiteral("a"), 33, 0);
    prompt.dismissSpeechView(0.8);
    QTimer *first = prompt.timer();
    prompt.dismissSpeechView(0.5);
    QVERIFY(prompt.timer() != first);
    QVERIFY(!first->isActive()); // still alive until the event loop runs
    QCOMPARE(prompt.timer()->interval(), 500);
    QTRY_VERIFY(!prompt.isShow());
}

void tst_XVSpeechViewShow::callsFromOtherThreadsLandOnMain()
{
    TestEnvironment env;
    XVSpeechViewShow prompt;
    prompt.speechWindow();
    QThread *worker = QThread::create([&] {
        prompt.showSpeechView(QStringLiteral("请说话······"), 37, 0);
        prompt.changeVolumeLevel(66);
    });
    worker->start();
    QVERIFY(worker->wait(5000));
    delete worker;
    QTRY_VERIFY(prompt.isShow());
    QTRY_COMPARE(prompt.volumeImageName(), QStringLiteral("level_6"));
    QCOMPARE(prompt.tipImageName(), QStringLiteral("SpeechLeft2"));
    QCOMPARE(prompt.speechWindow()->thread(), QThread::currentThread());
}

QTEST_MAIN(tst_XVSpeechViewShow)
#include "tst_XVSpeechViewShow.moc"
