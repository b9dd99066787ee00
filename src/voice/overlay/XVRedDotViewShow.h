#pragma once

#include <QPointer>

class QWidget;

// The laser-pointer dot shown under the pointer while the M key is held. So far it is placed at
// the pointer when shown; following the pointer comes with the pointer tools.
class XVRedDotViewShow
{
public:
    static XVRedDotViewShow *sharedXVRedDotViewShow();

    XVRedDotViewShow() = default;
    ~XVRedDotViewShow();
    XVRedDotViewShow(const XVRedDotViewShow &) = delete;
    XVRedDotViewShow &operator=(const XVRedDotViewShow &) = delete;

    // The dot window, created on first access (main thread).
    QWidget *speechWindow();
    void showView();
    void dismissView();

private:
    QPointer<QWidget> m_speechWindow;
};
