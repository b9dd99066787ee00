// The device page: connection status, microphone, the mouse's DPI, light, battery, serial number
// and firmware version, and the M-key DPI step.
#include "app/AppDelegate.h"
#include "app/XVAppImages.h"
#include "app/XVNewHomeViewController.h"
#include "app/XVNewHomeViewControllerUi.h"
#include "app/XVPageHooks.h"
#include "app/XVUsageEvents.h"
#include "device/BLEModel.h"
#include "device/XVBleLinkState.h"
#include "device/XVHidapiManager.h"
#include "foundation/HLMLocalizedString.h"
#include "foundation/XVLanguageManager.h"
#include "foundation/XVMouseInfoItem.h"
#include "foundation/XVUserInfoData.h"
#include "foundation/net/XVHttpRequestManager.h"
#include "platform/audiodevices/AudioDevices.h"
#include "voice/XVHomeViewModel.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDebug>
#include <QIcon>
#include <QLabel>
#include <QPointer>
#include <QTimer>

namespace {

QString L(const QString &source)
{
    return HLMLocalizedString::hlmAppLocalizedString(source);
}

// Status pictures are buttons or labels drawn from the named image.
void setImage(QWidget *view, const QString &name)
{
    if (!view)
        return;
    view->setProperty("xvImageName", name);
    const QIcon icon = appImage(name);
    if (auto *button = qobject_cast<QAbstractButton *>(view))
        button->setIcon(icon);
    else if (auto *label = qobject_cast<QLabel *>(view))
        label->setPixmap(icon.pixmap(label->size().boundedTo(QSize(64, 32))));
}

const QString kMouseMicrophones[] = {QStringLiteral("Talvex"), QStringLiteral("oMira")};

QString channelImage(bool up)
{
    return up ? QStringLiteral("通道正常") : QStringLiteral("通道异常");
}

} // namespace

XVHidapiManager *XVNewHomeViewController::existingHid() const
{
    // Only a link that exists can have a receiver: the chain is drawn before the USB link is made.
    return m_parts.hid ? m_parts.hid : XVHidapiManager::existingSharedXVHidapiManager();
}

bool XVNewHomeViewController::bluetoothConnected() const
{
    // Read without making the Bluetooth link, which only the page's appearance creates.
    return m_parts.ble ? m_parts.ble->connected() : XVBleLinkState::current()->connected();
}

void XVNewHomeViewController::showMouseLink(bool linked)
{
    setImage(ui()->mouseStatusView,
             linked ? QStringLiteral("鼠标正常") : QStringLiteral("鼠标异常"));
    setImage(ui()->mouseConnectStatusView, channelImage(linked));
}

void XVNewHomeViewController::showConnectionChain()
{
    Ui::XVNewHomeViewController *ui = this->ui();
    const XVHidapiManager *usb = existingHid();
    const bool receiver = usb && !usb->attachedDevices().isEmpty();
    const bool bluetooth = bluetoothConnected();
    showMouseLink(bluetooth || (usb && usb->hidDeviceConnected()));
    if (bluetooth)
        setImage(ui->USBStatusView, QStringLiteral("蓝牙模式"));
    else
        setImage(ui->USBStatusView,
                 receiver ? QStringLiteral("usb正常") : QStringLiteral("usb异常"));
    setImage(ui->USBConnectStatusView, channelImage(bluetooth || receiver));
    ui->checkLogViewUSB->setHidden(bluetooth || receiver);
    // The application itself: running, since it draws the page.
    setImage(ui->AppStatusView, QStringLiteral("Icon"));
    // Unknown counts as reachable until the system says otherwise, as for every request.
    const bool reachable = !requests()->validNetworkIsNotReable();
    setImage(ui->networkStatusView,
             reachable ? QStringLiteral("云正常") : QStringLiteral("云异常"));
    setImage(ui->networkConnectStatusView, channelImage(reachable));
    ui->checkLogViewNetwork->setHidden(reachable);
}

void XVNewHomeViewController::getMouseConnectStatus()
{
    QPointer<XVNewHomeViewController> self(this);
    hid()->setMouseUsbConnectionCallback([self](bool connected) {
        if (!self)
            return;
        Ui::XVNewHomeViewController *ui = self->ui();
        setImage(ui->USBStatusView,
                 connected ? QStringLiteral("usb正常") : QStringLiteral("usb异常"));
        setImage(ui->USBConnectStatusView, channelImage(connected));
        // A receiver just plugged in has not reported its mouse yet; one pulled out took it away.
        self->showMouseLink(self->bluetoothConnected() ||
                            (connected && self->hid()->hidDeviceConnected()));
        ui->checkLogViewUSB->setHidden(connected);
        QTimer::singleShot(1000, self, [self] {
            if (self)
                self->microphoneDeviceCheck();
        });
    });
    requests()->networkStatusChangeCallBack([self](int status) {
        if (!self)
            return;
        const bool reachable = status != 0;
        Ui::XVNewHomeViewController *ui = self->ui();
        setImage(ui->networkStatusView,
                 reachable ? QStringLiteral("云正常") : QStringLiteral("云异常"));
        setImage(ui->networkConnectStatusView, channelImage(reachable));
        ui->checkLogViewNetwork->setHidden(reachable);
    });
    showConnectionChain();
    microphoneDeviceCheck();
}

void XVNewHomeViewController::clickToCheckMouseStatus()
{
    getMouseConnectStatus();
}

void XVNewHomeViewController::microphoneDeviceCheck()
{
    Ui::XVNewHomeViewController *ui = this->ui();
    QString mouseMicrophone;
    for (const QString &name : audio()->inputDeviceNames()) {
        for (const QString &known : kMouseMicrophones) {
            if (name == known) {
                mouseMicrophone = known;
                break;
            }
        }
    }
    const QString name = getDefaultMicrophone();
    const QString label = L(QStringLiteral("默认麦克风"));
    QString text;
    if (name.isEmpty())
        text = QStringLiteral("%1：%2").arg(label, L(QStringLiteral("未接入麦克风")));
    else if (name == QLatin1String("oMira") || name == QLatin1String("Talvex"))
        text = QStringLiteral("%1：%2 ").arg(label, name);
    else if (!mouseMicrophone.isEmpty())
        text = QStringLiteral("%1：%2 ,%3").arg(label, name, L(QStringLiteral("有鼠标麦克风可选")));
    else
        text = QStringLiteral("%1：%2 ").arg(label, name);
    ui->defaultMicphoneView->setTextFormat(Qt::PlainText);
    ui->defaultMicphoneView->setText(text);
    ui->microphoneStatusTitleView->setText(
        QStringLiteral("%1 ：").arg(L(QStringLiteral("麦克风状态"))));
    const bool ok = !name.isEmpty();
    QPalette palette = ui->microphoneStatusView->palette();
    palette.setColor(QPalette::WindowText, ok ? QColor(13, 155, 17) : QColor(Qt::red));
    ui->microphoneStatusView->setPalette(palette);
    ui->microphoneStatusView->setText(ok ? L(QStringLiteral("麦克风状态正常"))
                                         : L(QStringLiteral("麦克风状态异常")));
    setImage(ui->microphoneImgView,
             ok ? QStringLiteral("麦克风正常") : QStringLiteral("麦克风异常"));
    fitMicrophoneLine();
}

void XVNewHomeViewController::fitMicrophoneLine()
{
    Ui::XVNewHomeViewController *ui = this->ui();
    // Measuring the line lays its text out, which loads the fonts it needs (a CJK font for the
    // full-width colon in every language): while the page is hidden, that waits until it shows.
    m_microphoneLineUnfitted = !ui->deviceManagerView->isVisible();
    if (m_microphoneLineUnfitted)
        return;
    // The device name comes from the system and the texts from the language: the line wraps
    // where the row is too short for it.
    ui->defaultMicphoneView->setWordWrap(false);
    ui->microphoneRow->invalidate();
    const int others =
        ui->microphoneRow->sizeHint().width() - ui->defaultMicphoneView->sizeHint().width();
    wrapWhenWiderThan(ui->defaultMicphoneView, pageContentWidth(ui->deviceManagerView) - others);
}

QString XVNewHomeViewController::getDefaultMicrophone()
{
    const QString name = audio()->defaultMicrophoneName();
    eventStatisticsReportWithParamModel(
        XVUsageEvents::microphone(name.isEmpty() ? L(QStringLiteral("未接入麦克风")) : QString()));
    return name;
}

void XVNewHomeViewController::hadUSBVidInfoNotification(const QVariant &, const QVariantMap &)
{
    Ui::XVNewHomeViewController *ui = this->ui();
    const int devieType = XVUserInfoData::sharedXVUserInfoData()->mouseInfoItem()->devieType();
    const bool laserPen = devieType == 2;
    ui->laserPenCaptionView->setVisible(laserPen);
    ui->mouseDeviceManagerView->setVisible(!laserPen);
    ui->laserPenManagerView->setVisible(laserPen);
    if (laserPen)
        ui->laserPenManagerView->setGeometry(20, 276, 460, 100);
    XVLanguageManager *languages = XVLanguageManager::sharedXVLanguageManager();
    languages->setIsInternational(devieType == 1);
    {
        const QSignalBlocker block(ui->languageSetVoiceInputBtn);
        ui->languageSetVoiceInputBtn->clear();
        ui->languageSetVoiceInputBtn->addItems(languages->asrLanguageArray());
        ui->languageSetVoiceInputBtn->setCurrentIndex(int(languages->audioLanguageIndex()));
    }
    model()->requestNetCommonCmdList();
    eventStatisticsReportWithParamModel(XVUsageEvents::usbPlugged());
}

void XVNewHomeViewController::hadDeviceSnInfoNotification(const QVariant &, const QVariantMap &)
{
    QPointer<XVNewHomeViewController> self(this);
    model()->requestNetCustomizeCmdList([self](bool ok, const QVariant &) {
        if (ok && self)
            self->reloadCommandTable();
    });
    ui()->deviceSnTextView->setText(QStringLiteral("SN：%1").arg(
        XVUserInfoData::sharedXVUserInfoData()->mouseInfoItem()->sn()));
}

void XVNewHomeViewController::hadUSBDpiInfoNotification(const QVariant &, const QVariantMap &)
{
    Ui::XVNewHomeViewController *ui = this->ui();
    XVUserInfoData *settings = XVUserInfoData::sharedXVUserInfoData();
    XVMouseInfoItem *mouse = settings->mouseInfoItem();
    {
        const QSignalBlocker block(ui->baseSetDPISetBtn);
        const int selected = ui->baseSetDPISetBtn->currentIndex();
        ui->baseSetDPISetBtn->clear();
        ui->baseSetDPISetBtn->addItems(settings->getMouseDpiArray());
        const int index = settings->getIndexWithDpiNum(mouse->dpi());
        if (index >= 0 && index < ui->baseSetDPISetBtn->count())
            ui->baseSetDPISetBtn->setCurrentIndex(index);
        else if (selected < ui->baseSetDPISetBtn->count())
            ui->baseSetDPISetBtn->setCurrentIndex(selected);
    }
    setLightEffectSwitch(mouse->led() != 0);
    showMousePower();
    applyConnectionMode();
}

void XVNewHomeViewController::applyConnectionMode()
{
    Ui::XVNewHomeViewController *ui = this->ui();
    XVMouseInfoItem *mouse = XVUserInfoData::sharedXVUserInfoData()->mouseInfoItem();
    const int mode = mouse->deviceConnectionMode();
    const auto showMicrophone = [ui](bool shown) {
        ui->microphoneStatusView->setVisible(shown);
        ui->microphoneImgView->setVisible(shown);
    };
    if (mode < 0 || mode > 3)
        return;
    showMouseLink(mode != 0);
    m_shownConnectionMode = mode;
    showConnectionModeTexts();
    switch (mode) {
    case 0:
        setImage(ui->USBStatusView, QStringLiteral("usb异常"));
        setImage(ui->USBConnectStatusView, QStringLiteral("通道异常"));
        ui->softwareVersionLb->setVisible(false);
        ui->OTAButton->setVisible(false);
        showMicrophone(true);
        break;
    case 1:
        setImage(ui->USBStatusView, QStringLiteral("usb正常"));
        setImage(ui->USBConnectStatusView, QStringLiteral("通道正常"));
        ui->softwareVersionLb->setVisible(true);
        showMicrophone(true);
        break;
    default:
        setImage(ui->USBStatusView, QStringLiteral("蓝牙模式"));
        setImage(ui->USBConnectStatusView, QStringLiteral("通道正常"));
        ui->softwareVersionLb->setVisible(true);
        checkIfFirmwareVersionShouldUpdate();
        if (ble()->BLEName().contains(QLatin1String("oMira-")))
            ui->softwareVersionLb->setVisible(false);
        showMicrophone(false);
        break;
    }
}

void XVNewHomeViewController::showConnectionModeTexts()
{
    if (!m_shownConnectionMode)
        return;
    Ui::XVNewHomeViewController *ui = this->ui();
    const XVMouseInfoItem *mouse = XVUserInfoData::sharedXVUserInfoData()->mouseInfoItem();
    const QString appVersion = QCoreApplication::applicationVersion();
    const bool bluetooth = *m_shownConnectionMode >= 2;
    ui->usbLb->setText(bluetooth ? L(QStringLiteral("蓝牙")) : L(QStringLiteral("USB接收器")));
    ui->checkLogViewUSB->setText(
        *m_shownConnectionMode == 0 ? L(QStringLiteral("USB接收器没有插入")) : QString());
    ui->softwareVersionLb->setTextFormat(Qt::PlainText);
    if (bluetooth)
        ui->softwareVersionLb->setText(
            L(QStringLiteral("%1：v%2    App版本：%3"))
                .arg(L(QStringLiteral("固件版本号")), mouse->softwareVersion(), appVersion));
    else if (*m_shownConnectionMode == 1)
        ui->softwareVersionLb->setText(L(QStringLiteral("App版本：%1")).arg(appVersion));
}

QString XVNewHomeViewController::powerImageName(double power)
{
    // Levels outside 0..100 (a malformed report) still name one of the five images.
    const double level = qBound(0.0, power, 100.0);
    uint n = uint(level / 20.0);
    n = qMin(n, 4u);
    return QStringLiteral("power%1").arg(n + 1);
}

void XVNewHomeViewController::showMousePower()
{
    setImage(ui()->powerImageView,
             powerImageName(XVUserInfoData::sharedXVUserInfoData()->mouseInfoItem()->power()));
}

void XVNewHomeViewController::hadMKeyDpiChangeNotification(const QVariant &, const QVariantMap &)
{
    QComboBox *dpi = ui()->baseSetDPISetBtn;
    qInfo().noquote() << QStringLiteral("baseSetDPISetBtn:%1").arg(dpi->currentText());
    if (dpi->count() == 0)
        return;
    int next = dpi->currentIndex() + 1;
    if (next >= dpi->count())
        next = 0;
    {
        const QSignalBlocker block(dpi);
        dpi->setCurrentIndex(next);
    }
    dpiSetByIndex(next);
    XVPageHooks::showToast(dpi->currentText());
}
