#pragma once

// Switches the system's own zoom from the mouse. So far it only records the switch in the log;
// posting the zoom shortcut comes with key synthesis.
class XVPartialZoomViewShow
{
public:
    static XVPartialZoomViewShow *sharedXVPartialZoomViewShow();

    XVPartialZoomViewShow() = default;
    XVPartialZoomViewShow(const XVPartialZoomViewShow &) = delete;
    XVPartialZoomViewShow &operator=(const XVPartialZoomViewShow &) = delete;

    void showView();
    void dismissView();
};
