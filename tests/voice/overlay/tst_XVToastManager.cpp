#include "support/TestEnvironment.h"
#include "voice/overlay/XVToastManager.h"

#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>

class tst_XVToastManager : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void laterTextReplacesAndRestartsTheCountdown();
};

void tst_XVToastManager::laterTextReplacesAndRestartsTheCountdown()
{
    TestEnvironment env;
    XVToastManager toast;
    QWidget *window = toast.window();
    QVERIFY(!window->isVisible());

    toast.showText(QStringLiteral("DPI: 800"));
    QVERIFY(window->isVisible());
    QCOMPARE(toast.textBtn()->text(), QStringLiteral("DPI: 800"));
    QPointer<QTimer> first = toast.timer();
    QVERIFY(first && first->isActive() && first->isSingleShot());
    QCOMPARE(first->interval(), 2500);

    // The second text shows at once; only its own countdown is left, started afresh.
    toast.showText(QStringLiteral("DPI: 1600 & more"));
    QCOMPARE(toast.textBtn()->text(), QStringLiteral("DPI: 1600 && more"));
    QVERIFY(!first || !first->isActive());
    QTimer *second = toast.timer();
    QVERIFY(second != first && second->isActive());
    QCOMPARE(second->interval(), 2500);

    // The box keeps its size whatever the text.
    toast.showText(QString(200, QLatin1Char('x')));
    QCOMPARE(window->size(), QSize(200, 100));

    QTRY_VERIFY_WITH_TIMEOUT(!window->isVisible(), 10000);
    // The next text shows the same window again.
    toast.showText(QStringLiteral("again"));
    QVERIFY(window->isVisible());
}

QTEST_MAIN(tst_XVToastManager)
#include "tst_XVToastManager.moc"
