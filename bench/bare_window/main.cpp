// A bare Qt Widgets window: what bench/startup compares the app's start with.
#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare window"));
    window.resize(900, 620);
    window.show();
    return app.exec();
}
