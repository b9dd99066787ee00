#pragma once

#include "app/XVTableListItem.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <memory>

class AppDelegate;
class QAbstractButton;
class QTableWidget;
class QWidget;
class XVShellServices;
class XVNewHomeViewControllerOTA;
class XVStatisticalEventModel;

namespace Ui {
class XVNewHomeViewController;
}

// The main window's content: a side list of six rows and the six pages beside it, one visible at
// a time. The view comes from the interface file "XVNewHomeViewController"; its outlets are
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
    Ui::XVNewHomeViewController *ui() const { return m_ui.get(); }

    // The delegate whose status item follows the interface language.
    void setAppDelegate(AppDelegate *delegate) { m_delegate = delegate; }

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
    XVNewHomeViewControllerOTA *firmwareUpdate() const { return m_firmwareUpdate; }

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

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void loadView();
    void reloadLeftMenu();
    void applyTexts();
    void fillPopUpButtons();

    XVShellServices *m_services;
    QPointer<AppDelegate> m_delegate;
    std::unique_ptr<Ui::XVNewHomeViewController> m_ui;
    QPointer<QWidget> m_view;
    QList<XVTableListItem> m_leftMenuDataList;
    XVNewHomeViewControllerOTA *m_firmwareUpdate = nullptr;
};
