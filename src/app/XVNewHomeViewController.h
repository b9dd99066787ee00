#pragma once

#include "app/XVTableListItem.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <memory>
#include <optional>

#include "app/XVDesktopApplications.h"
#include "voice/XVVoiceCommandItem.h"

class AppDelegate;
class AudioDevices;
class BLEModel;
class MMEventMonitor;
class QAbstractButton;
class QComboBox;
class QLabel;
class QTableWidget;
class QWidget;
class XVAccessibilityAuthorizeManager;
class XVCmdService;
class XVColorWell;
class XVHidapiManager;
class XVHomeViewModel;
class XVHttpRequestManager;
class XVShellServices;
class XVNewHomeViewControllerOTA;
class XVStatisticalEventModel;

// Collaborators of the pages; null ones are the shared instances (and installed seams), taken on
// first use.
struct XVHomePageParts
{
    XVHidapiManager *hid = nullptr;
    BLEModel *ble = nullptr;
    XVHomeViewModel *model = nullptr;
    XVCmdService *cmd = nullptr;
    XVAccessibilityAuthorizeManager *accessibility = nullptr;
    AudioDevices *audio = nullptr;
    XVHttpRequestManager *requests = nullptr;
    // Where installed applications are looked for; empty: the XDG data folders.
    QStringList applicationFolders;
};

namespace Ui {
class XVHomeFrame;
class XVNewHomeViewController;
} // namespace Ui

// The main window's content: a side list of six rows and the six pages beside it, one visible at
// a time. The view comes from the interface files of the frame ("XVHomeFrame", which holds the
// first page) and of the other five pages (app/XVNewHomeViewControllerUi.h); their outlets are
// reachable through ui() for the page handlers.
class XVNewHomeViewController : public QObject
{
    Q_OBJECT
public:
    enum Page { SmartVoice, VoiceControl, DeviceManager, Setting, FeedBack, AboutUs, PageCount };

    explicit XVNewHomeViewController(XVShellServices *services = nullptr,
                                     QObject *parent = nullptr);
    ~XVNewHomeViewController() override;

    // Loads the view on first use (which runs viewDidLoad) and returns it.
    QWidget *view();
    bool isViewLoaded() const { return m_view != nullptr; }
    // Every outlet; asking for them builds the pages the window did not open on if the view has
    // been loaded without them.
    Ui::XVNewHomeViewController *ui() const;

    // The launch loads the view with the frame and the page it opens on only, and builds the
    // other five pages once the window is on screen (or when something needs them first). Set
    // before the view is loaded; otherwise the view comes with every page.
    void setBuildsPagesAfterWindowShown(bool later) { m_pagesAfterWindowShown = later; }
    bool arePagesLoaded() const { return m_pagesLoaded; }

    // Set before the view is loaded.
    void setPageParts(const XVHomePageParts &parts) { m_parts = parts; }

    // The delegate whose status item follows the interface language.
    void setAppDelegate(AppDelegate *delegate);

    void viewDidLoad();
    void viewWillAppear();
    void viewDidAppear();
    void initData();
    void initUIData();
    void initUI();
    // Rebuilds every text after an interface-language change, keeping the page shown.
    void refreshUIData();

    const QList<XVTableListItem> &leftMenuDataList() const { return m_leftMenuDataList; }
    // The page views in side-list order.
    QList<QWidget *> pageViews() const;
    // The page of the selected side-list row, or -1.
    int selectedPage() const;

    // Side list (and, for the command table, its custom commands).
    int numberOfRowsInTableView(QTableWidget *tableView) const;
    void tableViewSelectionDidChange(QTableWidget *tableView);

    // Hooks the page handlers fill in.
    void addMyAppsCommand();
    void initMyAppCollectionView();
    void getSystemIpFromSercvice();
    void getMouseConnectStatus();
    void wordInputSwitchStatus();
    void eventStatisticsReportWithParamModel(const XVStatisticalEventModel &model);
    // Firmware update of the device page: offers newer firmware on its button.
    void checkIfFirmwareVersionShouldUpdate();
    XVNewHomeViewControllerOTA *firmwareUpdate() const
    {
        ui(); // its button is on the device page
        return m_firmwareUpdate;
    }

    // Settings controls: one action per kind of control; the sender picks the branch.
    void doSelectSwitch(QAbstractButton *sender);
    void doSelectPopUpButton(QComboBox *sender);
    void doSelectColorWell(XVColorWell *sender);
    void doRadioBtnClicked(QAbstractButton *sender);
    void magnifierShowNoMoreAction(QAbstractButton *sender);
    // Writes the DPI of entry `index` of the current list to the mouse.
    void dpiSetByIndex(int index);
    void setLightEffectSwitch(bool on);
    void beginGlobalEventMonitor();
    void showTranslateWindow();
    // The running drag monitor of the selection-translation switch, or null.
    MMEventMonitor *globalEventMonitor() const { return m_globalEventMonitor.get(); }

    // Custom commands, feedback and the about page's buttons.
    void doSelectDefaultButton(QAbstractButton *sender);
    void requestCreateCustomizeCmd(const XVVoiceCommandItem &item);
    void doDeleteVoiceCommand(QAbstractButton *sender);
    void requestDeleteCustomizeCmd(const XVVoiceCommandItem &item);
    void showErrorMsg(const QString &msg, const QString &domain);
    void clearText();
    void reloadCommandTable();
    // My apps.
    void doAQuery();
    void queryDidFinishGathering(const QList<XVDesktopApplication> &results);
    void getMyAppsCommand();
    const QList<XVVoiceCommandItem> &myAppList() const { return m_myAppList; }
    // True when a character of the text lies in U+0800..U+FFFF (three UTF-8 bytes).
    static bool isHasChineseChar(const QString &text);

    // Device status.
    void clickToCheckMouseStatus();
    // Every picture of the connection chain (mouse, receiver, application, cloud and the channels
    // between them) in the links' current state.
    void showConnectionChain();
    void microphoneDeviceCheck();
    // Wraps the microphone line where the device page is too narrow for it, now when the page
    // shows, else when it next does.
    void fitMicrophoneLine();
    QString getDefaultMicrophone();
    void showMousePower();
    // The battery image for a level of 0 to 100 ("power1" .. "power5").
    static QString powerImageName(double power);

    // Notification handlers.
    void hadUSBVidInfoNotification(const QVariant &object, const QVariantMap &userInfo);
    void hadUSBDpiInfoNotification(const QVariant &object, const QVariantMap &userInfo);
    void hadDeviceSnInfoNotification(const QVariant &object, const QVariantMap &userInfo);
    void hadMKeyDpiChangeNotification(const QVariant &object, const QVariantMap &userInfo);
    void HadMagnifierSwitchChangeNotifation(const QVariant &object, const QVariantMap &userInfo);

    // Two-state buttons show the image "check_sel" when on and "check_nor" when off; the image
    // name is what tells their state.
    static void setButtonImageName(QAbstractButton *button, const QString &imageName);
    static QString buttonImageName(const QAbstractButton *button);
    static QString versionText(const QString &shortVersion, const QString &build);
    // Lets a label wrap only where its text is wider than `room`: a label that may wrap asks its
    // layout for a height for each width, and one that need not wrap keeps its line whole.
    static void wrapWhenWiderThan(QLabel *label, int room);
    // The width inside a page's margins.
    static int pageContentWidth(const QWidget *page);

Q_SIGNALS:
    // The installed-application query finished and the my-apps commands were rebuilt.
    void myAppsGathered();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void loadView();
    // The outlets the launch may use before the other pages are built: the frame's and those of
    // the page the window opens on.
    Ui::XVHomeFrame *frameUi() const;
    // Builds the five other pages where they are missing and gives them what the launch gave the
    // frame: texts, lists and the saved settings (their direction is the window's).
    void loadPages();
    // The side list's rows in the interface language: title and image name.
    static QList<XVTableListItem> leftMenuEntries();
    // The handlers of the controls of one part of the window (the frame, or the other pages).
    void connectControls(const QList<QAbstractButton *> &switches, const QList<QComboBox *> &popUps,
                         const QList<XVColorWell *> &wells,
                         const QList<QAbstractButton *> &buttons);
    // Sets up the five other pages in their places, with their artwork and their controls'
    // handlers.
    void buildPages();
    void applyConnectionMode();
    // The receiver label, its note and the version line of the mode last reported, in the
    // interface language of the moment; nothing before the first report.
    void showConnectionModeTexts();
    void showMouseLink(bool linked);
    XVHidapiManager *existingHid() const;
    bool bluetoothConnected() const;
    void chooseCommandPath();
    void submitFeedback();
    QString failureText(const QVariant &value) const;
    XVHidapiManager *hid() const;
    BLEModel *ble() const;
    XVHomeViewModel *model() const;
    XVCmdService *cmd() const;
    XVAccessibilityAuthorizeManager *accessibility() const;
    AudioDevices *audio() const;
    XVHttpRequestManager *requests() const;
    void reloadLeftMenu();
    void selectSideListRow(int row);
    void placeFrame();
    // Starts the controls of the page's grids at one place: their label columns get the width
    // of the page's widest label on show.
    static void lineUpControls(QWidget *page);
    void applyTexts();
    void applyPageTexts();
    void fillPopUpButtons();
    void fillPagePopUpButtons();
    void initPageData();
    void initPageUI();

    XVShellServices *m_services;
    QPointer<AppDelegate> m_delegate;
    std::unique_ptr<Ui::XVNewHomeViewController> m_ui;
    QPointer<QWidget> m_view;
    QList<XVTableListItem> m_leftMenuDataList;
    XVNewHomeViewControllerOTA *m_firmwareUpdate = nullptr;
    XVHomePageParts m_parts;
    std::unique_ptr<MMEventMonitor> m_globalEventMonitor;
    QObject *m_translateDelay = nullptr; // context of the pending showTranslateWindow
    // The drag monitor's view of the left button: a drag is read once, after it ends, even when
    // the hand holds still mid-drag for longer than the delay.
    bool m_leftButtonHeld = false;
    bool m_translateOnRelease = false;
    QList<XVVoiceCommandItem> m_myAppList;
    quint64 m_query = 0; // number of the latest installed-application query
    bool m_microphoneLineUnfitted = false;
    bool m_pagesAfterWindowShown = false;
    bool m_pagesLoaded = false;
    std::optional<int> m_shownConnectionMode;
};
