#pragma once

#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

class QPushButton;

// The application's one toast: a short text in a dark rounded 200 x 100 box in the middle of the
// screen, hidden 2.5 s after the last showText(). Main thread only.
class XVToastManager
{
public:
    static XVToastManager *sharedXVToastManager();

    XVToastManager();
    ~XVToastManager();
    XVToastManager(const XVToastManager &) = delete;
    XVToastManager &operator=(const XVToastManager &) = delete;

    // Shows the text at once, replacing any text on show, and restarts the hide countdown.
    void showText(const QString &text);

    // Out of line: QPointer's conversion needs the complete type (clang checks it in a header).
    QWidget *window() const;
    QPushButton *textBtn() const { return m_textBtn; }
    // The pending hide timer of the last showText(), if any.
    QTimer *timer() const;

private:
    QPointer<QWidget> m_window;
    QPushButton *m_textBtn = nullptr;
    QPointer<QTimer> m_timer;
};
