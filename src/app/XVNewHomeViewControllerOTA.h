#pragma once

#include "device/BLETool.h"
#include "device/ota/OTAManagerTestDelegate.h"

#include <QObject>
#include <QPointer>
#include <QString>

class BLEModel;
class OTAManagerTest;
class QAbstractButton;
class QProgressBar;
class firmwareCheckUpdateInfo;

// Collaborators of the firmware update page; null ones are the shared instances, taken on first
// use.
struct XVFirmwareUpdateParts
{
    firmwareCheckUpdateInfo *checker = nullptr;
    OTAManagerTest *engine = nullptr;
    BLEModel *link = nullptr;
    BLETool *tool = nullptr;
};

// The firmware part of the main window's device page: asks whether newer firmware exists, offers
// it on the update button, runs the update engine when the button is pressed and shows its
// progress and result. While an update runs it holds the Bluetooth LE link: the mouse's answers
// go straight to the engine, the other messages of the mouse are set aside, and the voice
// session's message callback comes back when the update ends, whether it succeeded or not.
class XVNewHomeViewControllerOTA : public QObject, public OTAManagerTestDelegate
{
    Q_OBJECT
public:
    using Parts = XVFirmwareUpdateParts;

    // Errors of the page itself.
    static constexpr int kNotConnectedCode = 202;
    static constexpr int kEmptyImageCode = 201;

    XVNewHomeViewControllerOTA(QAbstractButton *OTAButton, QProgressBar *OTAProgressIndicator,
                               Parts parts = Parts(), QObject *parent = nullptr);
    ~XVNewHomeViewControllerOTA() override;

    QString OTABinPath() const { return m_OTABinPath; }
    // From a start accepted by the page until the engine's completion or failure.
    bool isUpdating() const { return m_updating; }

    // Offers the update when the check finds a newer image (the button is left alone while an
    // update runs).
    void checkIfFirmwareVersionShouldUpdate();
    void OTABtnClick(QAbstractButton *sender);
    void OTAActionFunction();

    // OTAManagerTestDelegate
    void onOTAUpdateStart(OTAManagerTest *manager) override;
    void onOTAUpdateStatusDidChange(OTAManagerTest *manager, float progress) override;
    void onOTAUpdateStatusCompletion(OTAManagerTest *manager) override;
    void onOTAUpdateStatusFailure(OTAManagerTest *manager, const XVError &error) override;

private:
    // Gives the link back: update mode off, the answers to the parser, the voice callback back.
    void endUpdate();
    firmwareCheckUpdateInfo *checker();
    OTAManagerTest *engine();
    BLEModel *link();
    BLETool *tool();

    QPointer<QAbstractButton> m_OTAButton;
    QPointer<QProgressBar> m_OTAProgressIndicator;
    Parts m_parts;
    QString m_OTABinPath;
    bool m_updating = false;
    // The engine has this page as its observer.
    bool m_observing = false;
    BLETool::EventCallBack m_savedEventCallBack;
};
