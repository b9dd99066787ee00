#pragma once

// The outlets of the main window: its frame (logo, side list, the smart-voice page the window opens
// on and the empty places of the other pages) and the contents of the other five pages, each an
// interface file of its own that is set up in its place.
#include "ui_XVAboutUsPage.h"
#include "ui_XVDeviceManagerPage.h"
#include "ui_XVFeedBackPage.h"
#include "ui_XVHomeFrame.h"
#include "ui_XVSettingPage.h"
#include "ui_XVVoiceControlPage.h"

namespace Ui {

class XVNewHomeViewController : public XVHomeFrame,
                                public XVVoiceControlPage,
                                public XVDeviceManagerPage,
                                public XVSettingPage,
                                public XVFeedBackPage,
                                public XVAboutUsPage
{
public:
    // The frame, then each page in its place.
    void setupUi(QWidget *view)
    {
        setupFrame(view);
        setupPages();
    }
    void setupFrame(QWidget *view) { XVHomeFrame::setupUi(view); }
    // The five pages in the places the frame has for them.
    void setupPages()
    {
        XVVoiceControlPage::setupUi(voiceControlView);
        XVDeviceManagerPage::setupUi(deviceManagerView);
        XVSettingPage::setupUi(settingView);
        XVFeedBackPage::setupUi(feedBackView);
        XVAboutUsPage::setupUi(aboutUsView);
    }
};

} // namespace Ui
