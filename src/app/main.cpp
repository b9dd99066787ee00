#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lumora"));
    QApplication::setApplicationVersion(QStringLiteral(LUMORA_VERSION));
    // The app lives in the status bar: closing the last window must not end it.
    QApplication::setQuitOnLastWindowClosed(false);
    return app.exec();
}
