#pragma once

#include <QPointer>
#include <memory>

class MMEventMonitor;
class QWidget;

// The laser-pointer dot: while the M key is held, a small coloured square with rounded corners
// sits centred under the pointer and follows its plain moves (not drags), above every window. It
// never takes the focus and lets clicks through to what lies under it. Size (`largeNum`) and
// colour (`digitalLaserColor`) come from the settings store. Main thread only.
class XVRedDotViewShow
{
public:
    static XVRedDotViewShow *sharedXVRedDotViewShow();

    XVRedDotViewShow();
    ~XVRedDotViewShow();
    XVRedDotViewShow(const XVRedDotViewShow &) = delete;
    XVRedDotViewShow &operator=(const XVRedDotViewShow &) = delete;

    // The dot window, created on first access and kept.
    QWidget *speechWindow();
    // Shows the dot under the pointer in the current colour and starts following the pointer.
    void showView();
    // Stops following and hides the dot.
    void dismissView();
    // Watches pointer moves here and in other applications. A second call replaces the first
    // pair of monitors, so a repeated show never leaves a pair behind.
    void beginEventMonitor();

    // The dot's frame for a pointer position: 2r x 2r centred on it, r = 15 x `largeNum`.
    static QRect dotFrame(QPoint pointer, double largeNum);

private:
    void placeAtPointer();

    QPointer<QWidget> m_speechWindow;
    std::unique_ptr<MMEventMonitor> m_eventMonitor;
};
