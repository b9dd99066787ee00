#include "capture/Snip.h"
#include "capture/SnipViewController.h"
#include "capture/SnipWindowController.h"
#include "platform/Platform.h"
#include "support/FakeGlobalEventMonitor.h"
#include "support/PrivateXServer.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QCursor>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QWidget>

// Runs the real capture on X screens of its own: the parent process starts an Xvfb for each
// configuration and runs this test in a child process on it.
class tst_e2e_capture : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void cropsEachScreenAtItsPixelResolution();

private:
    std::unique_ptr<TestEnvironment> m_env;
};

void tst_e2e_capture::init()
{
    m_env = std::make_unique<TestEnvironment>();
    Platform::install<GlobalEventMonitor>(std::make_unique<FakeGlobalEventMonitor>());
}

void tst_e2e_capture::cleanup()
{
    Snip::shared()->stop();
    m_env.reset();
}

void tst_e2e_capture::cropsEachScreenAtItsPixelResolution()
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    QCOMPARE(screens.size(), qEnvironmentVariableIntValue("LUMORA_E2E_SCREENS"));
    const QList<QColor> colors{QColor(200, 30, 160), QColor(20, 190, 200), QColor(240, 200, 0)};

    // A window of a known colour on every screen, 40 x 30 points from the screen's corner.
    std::vector<std::unique_ptr<QWidget>> windows;
    for (int i = 0; i < screens.size(); ++i) {
        auto w = std::make_unique<QWidget>(nullptr, Qt::FramelessWindowHint);
        w->setScreen(screens.at(i));
        w->setAutoFillBackground(true);
        QPalette palette = w->palette();
        palette.setColor(QPalette::Window, colors.at(i));
        w->setPalette(palette);
        w->setGeometry(QRect(screens.at(i)->geometry().topLeft() + QPoint(40, 30), QSize(120, 80)));
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        const QPoint middle = w->geometry().center() - screens.at(i)->geometry().topLeft();
        const double dpr = screens.at(i)->devicePixelRatio();
        QTRY_COMPARE(screens.at(i)->grabWindow(0).toImage().pixelColor(middle * dpr), colors.at(i));
        windows.push_back(std::move(w));
    }

    for (int i = 0; i < screens.size(); ++i) {
        QScreen *screen = screens.at(i);
        QList<QImage> results;
        Snip::shared()->startWithCompletion([&](const QImage &image) { results << image; });
        SnipViewController *view = nullptr;
        for (SnipWindowController *c : Snip::shared()->windowControllers()) {
            if (c->snipViewController()->screen().screen == screen)
                view = c->snipViewController();
        }
        QVERIFY(view);
        QVERIFY(QTest::qWaitForWindowExposed(view->window()));

        // Drag from 10,10 to 60,40 inside the coloured window: 51 x 31 points.
        const QPoint from = windows.at(i)->geometry().topLeft() + QPoint(10, 10);
        const QPoint to = from + QPoint(50, 30);
        QCursor::setPos(screen, from);
        QTest::mousePress(view, Qt::LeftButton, {}, view->mapFromGlobal(from));
        QCursor::setPos(screen, to);
        QTRY_COMPARE(QCursor::pos(screen), to);
        QTest::mouseMove(view, view->mapFromGlobal(to));
        QTest::mouseRelease(view, Qt::LeftButton, {}, view->mapFromGlobal(to));

        QCOMPARE(results.size(), 1);
        const QImage image = results.first();
        const double dpr = screen->devicePixelRatio();
        QCOMPARE(image.size(), QSize(qRound(51 * dpr), qRound(31 * dpr)));
        for (QPoint p : {QPoint(0, 0), QPoint(image.width() - 1, image.height() - 1),
                         QPoint(image.width() / 2, image.height() / 2)}) {
            QCOMPARE(image.pixelColor(p), colors.at(i));
        }
    }
}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsSet("LUMORA_E2E_CAPTURE_CHILD")) {
        QApplication app(argc, argv);
        tst_e2e_capture test;
        return QTest::qExec(&test, argc, argv);
    }

    QCoreApplication app(argc, argv);
    struct Configuration
    {
        QStringList screens;
        QString scale;
    };
    // Two X screens give Qt two screens; the second run doubles every point.
    const QList<Configuration> configurations{
        {{"800x600x24", "640x480x24"}, "1"},
        {{"1024x768x24"}, "2"},
    };
    int status = 0;
    for (const Configuration &c : configurations) {
        PrivateXServer server(c.screens);
        if (!server.isRunning()) {
            qCritical().noquote() << server.error();
            return 1;
        }
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("LUMORA_E2E_CAPTURE_CHILD", "1");
        env.insert("DISPLAY", server.display());
        env.insert("QT_QPA_PLATFORM", "xcb");
        env.insert("QT_SCALE_FACTOR", c.scale);
        env.insert("LUMORA_E2E_SCREENS", QString::number(c.screens.size()));
        QProcess child;
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        qInfo().noquote() << "screens" << c.screens.join(' ') << "scale" << c.scale;
        child.start(QCoreApplication::applicationFilePath(), app.arguments().mid(1));
        if (!child.waitForFinished(120000) || child.exitStatus() != QProcess::NormalExit ||
            child.exitCode() != 0)
            status = 1;
    }
    return status;
}

#include "tst_e2e_capture.moc"
