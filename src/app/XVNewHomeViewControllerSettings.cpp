// The settings controls of the main window's pages: switches, pop-ups, colour wells, radio
// buttons, the DPI writer and the selection-translation drag monitor.
#include "app/AppDelegate.h"
#include "app/StartupHelper.h"
#include "app/XVColorWell.h"
#include "app/XVNewHomeViewController.h"
#include "app/XVNewHomeViewControllerUi.h"
#include "app/XVPageHooks.h"
#include "app/XVUsageEvents.h"
#include "device/BLEModel.h"
#include "device/XVHidHelper.h"
#include "device/XVHidapiManager.h"
#include "foundation/HLMLocalizedString.h"
#include "foundation/MMEventMonitor.h"
#include "foundation/XVLanguageManager.h"
#include "foundation/XVMouseInfoItem.h"
#include "foundation/XVNotifications.h"
#include "foundation/XVUserInfoData.h"
#include "foundation/ui/XVAccessibilityAuthorizeManager.h"
#include "foundation/ui/XVAlertViewManager.h"
#include "platform/NotificationCenter.h"

#include <QComboBox>
#include <QDebug>
#include <QPointer>
#include <QTimer>
#include <utility>

namespace {

const QString kOn = QStringLiteral("check_sel");
const QString kOff = QStringLiteral("check_nor");

// Half a second after the last drag the selection is taken as finished.
constexpr int kTranslateDelayMs = 500;

QString L(const QString &source)
{
    return HLMLocalizedString::hlmAppLocalizedString(source);
}

void toggleImage(QAbstractButton *button)
{
    XVNewHomeViewController::setButtonImageName(
        button, XVNewHomeViewController::buttonImageName(button) == kOn ? kOff : kOn);
}

} // namespace

void XVNewHomeViewController::doSelectSwitch(QAbstractButton *sender)
{
    Ui::XVNewHomeViewController *ui = this->ui();
    XVUserInfoData *settings = XVUserInfoData::sharedXVUserInfoData();
    if (!sender)
        return;
    if (sender == ui->baseSetBootUpSwitchBtn) {
        const bool on = !settings->bootUpSwitch();
        if (!StartupHelper::setStartupItems(on)) {
            // The entry stays as it was: so do the switch and the stored value.
            setButtonImageName(sender, settings->bootUpSwitch() ? kOn : kOff);
            showErrorMsg(L(QStringLiteral("开机自启动设置失败")),
                         L(QStringLiteral("无法更改开机自启动，请稍后再试")));
            return;
        }
        settings->setBootUpSwitch(on);
        setButtonImageName(sender, on ? kOn : kOff);
    } else if (sender == ui->baseSetLightEffectSwitchBtn) {
        // The image follows the mouse's own light state only.
    } else if (sender == ui->translateOriginalBtn) {
        toggleImage(sender);
    } else if (sender == ui->wordInputSwitchBtn) {
        if (buttonImageName(sender) == kOn) {
            setButtonImageName(sender, kOff);
            settings->setWordInputSwitch(false);
            m_globalEventMonitor.reset();
            qInfo().noquote() << "关闭划词翻译监听鼠标拖动事件";
        } else if (accessibility()->aPermission()) {
            setButtonImageName(sender, kOn);
            settings->setWordInputSwitch(true);
            beginGlobalEventMonitor();
        }
    } else if (sender == ui->sprtPuncBtn) {
        const bool wasOn = buttonImageName(sender) == kOn;
        setButtonImageName(sender, wasOn ? kOff : kOn);
        settings->setSprtPuncSwitch(!wasOn);
    } else if (sender == ui->sprtLanguageBtn) {
        toggleImage(sender);
    }
}

void XVNewHomeViewController::wordInputSwitchStatus()
{
    XVUserInfoData *settings = XVUserInfoData::sharedXVUserInfoData();
    if (settings->wordInputSwitch() && !accessibility()->aPermission())
        settings->setWordInputSwitch(false);
    if (settings->wordInputSwitch()) {
        setButtonImageName(frameUi()->wordInputSwitchBtn, kOn);
        beginGlobalEventMonitor();
    } else {
        setButtonImageName(frameUi()->wordInputSwitchBtn, kOff);
    }
}

void XVNewHomeViewController::beginGlobalEventMonitor()
{
    qInfo().noquote() << "开启划词翻译监听鼠标拖动事件";
    const quint64 mask = MonitoredEvent::maskBit(MonitoredEvent::LeftMouseDown) |
                         MonitoredEvent::maskBit(MonitoredEvent::LeftMouseDragged) |
                         MonitoredEvent::maskBit(MonitoredEvent::LeftMouseUp);
    m_leftButtonHeld = false;
    m_translateOnRelease = false;
    QPointer<XVNewHomeViewController> self(this);
    m_globalEventMonitor =
        MMEventMonitor::globalMonitorWithEvent(mask, [self](const MonitoredEvent &event) {
            if (!self)
                return;
            if (event.type == MonitoredEvent::LeftMouseDragged) {
                self->m_leftButtonHeld = true;
                self->m_translateOnRelease = false;
                // A new context drops the pending call: a burst of drags makes one call.
                delete self->m_translateDelay;
                self->m_translateDelay = new QObject(self);
                QObject *context = self->m_translateDelay;
                QTimer::singleShot(kTranslateDelayMs, context, [self, context] {
                    if (self && self->m_translateDelay == context) {
                        self->m_translateDelay = nullptr;
                        context->deleteLater();
                        // A hand holding still mid-drag has not marked its text yet (a terminal
                        // takes the marking only on release): the drag is read when it ends.
                        if (self->m_leftButtonHeld) {
                            qInfo().noquote() << "The drag pauses with the button held; it is "
                                                 "read once it ends";
                            self->m_translateOnRelease = true;
                        } else {
                            self->showTranslateWindow();
                        }
                    }
                });
            } else if (event.type == MonitoredEvent::LeftMouseUp) {
                self->m_leftButtonHeld = false;
                if (std::exchange(self->m_translateOnRelease, false))
                    self->showTranslateWindow();
            } else {
                qInfo().noquote() << "---NSEventMaskLeftMouseDown\n";
                self->m_leftButtonHeld = true;
                self->m_translateOnRelease = false;
                // The marking this drag may make is told from older ones from here on.
                XVPageHooks::markingMayStart();
            }
        });
    m_globalEventMonitor->start();
}

void XVNewHomeViewController::showTranslateWindow()
{
    XVPageHooks::selectionTranslate();
}

void XVNewHomeViewController::doSelectPopUpButton(QComboBox *sender)
{
    Ui::XVNewHomeViewController *ui = this->ui();
    XVLanguageManager *languages = XVLanguageManager::sharedXVLanguageManager();
    if (!sender)
        return;
    const int index = sender->currentIndex();
    const QString title = sender->currentText();
    if (index < 0)
        return;
    if (sender == ui->baseSetUILanguageBtn) {
        if (uint(index) == languages->uiLanguageIndex())
            return;
        qInfo().noquote() << QStringLiteral("baseSetUILanguageBtn:%1").arg(title);
        languages->setUiLanguageIndex(uint(index));
        refreshUIData();
        eventStatisticsReportWithParamModel(
            XVUsageEvents::interfaceLanguage(ui->baseSetUILanguageBtn->currentText()));
        NotificationCenter::defaultCenter()->postNotification(
            QString::fromLatin1(XVNotifications::HadMagnifierSwitchChangeNotifation));
        // Windows open beside this one (the update offer, the zoom instructions) follow too.
        NotificationCenter::defaultCenter()->postNotification(
            QString::fromLatin1(XVNotifications::HadUILanguageChangeNotifation));
    } else if (sender == ui->baseSetDPISetBtn) {
        qInfo().noquote() << QStringLiteral("baseSetDPISetBtn:%1").arg(title);
        dpiSetByIndex(index);
        eventStatisticsReportWithParamModel(XVUsageEvents::mouseDpi(title));
    } else if (sender == ui->baseSetSearchEngineBtn) {
        qInfo().noquote() << QStringLiteral("baseSetSearchEngineBtn:%1").arg(title);
        languages->setSearchEngineTag(uint(index));
        eventStatisticsReportWithParamModel(XVUsageEvents::searchEngine(title));
    } else if (sender == ui->mKeyFuctionSetBtn) {
        qInfo().noquote() << QStringLiteral("mKeyFuctionSetBtn:%1").arg(title);
        languages->setMKeyIndex(uint(index));
    } else if (sender == ui->typePopUpBtn) {
        // Read by the feedback form when it is sent.
    } else if (sender == ui->languageSetVoiceInputBtn) {
        languages->setAudioLanguageIndex(uint(index));
        qInfo().noquote() << QStringLiteral("languageSetVoiceInputBtn:%1 , %2")
                                 .arg(title, languages->readAudioLanguageCode());
        eventStatisticsReportWithParamModel(XVUsageEvents::recognitionLanguage(title));
    } else if (sender == ui->baseSetCopyCmdBtn) {
        qInfo().noquote() << QStringLiteral("baseSetCopyCmdBtn:%1").arg(title);
        languages->setCopyCmdIndex(uint(index));
    } else if (sender == ui->languageSetVoiceOutputBtn) {
        qInfo().noquote() << QStringLiteral("languageSetVoiceOutputBtn:%1").arg(title);
        languages->setToLanguageIndex(uint(index));
        eventStatisticsReportWithParamModel(XVUsageEvents::translationLanguage(title));
    } else if (sender == ui->laserPenEnlargeSetBtn) {
        bool ok = false;
        double value = title.trimmed().toDouble(&ok);
        if (!ok)
            value = 0;
        qInfo().noquote() << QStringLiteral("laserPenEnlargeSetBtn:%1").arg(value, 0, 'f', 1);
        XVUserInfoData::sharedXVUserInfoData()->setLargeNum(value);
    }
}

void XVNewHomeViewController::dpiSetByIndex(int index)
{
    XVUserInfoData *settings = XVUserInfoData::sharedXVUserInfoData();
    const int dpi = settings->getDpiNumWithIndex(index);
    XVMouseInfoItem *mouse = settings->mouseInfoItem();
    QPointer<XVNewHomeViewController> self(this);
    auto sendOverBluetooth = [self, dpi] {
        if (self)
            self->ble()->sendData(XVHidHelper::sharedManager()->sendSetDpiNum(quint64(dpi)));
    };
    if (mouse->deviceConnectionMode() == 2) {
        // No receiver to ask: the mouse takes the DPI over its Bluetooth link.
        mouse->setDpi(dpi);
        sendOverBluetooth();
        return;
    }
    hid()->hidRequestWriteDpiNum(dpi, [self, dpi, sendOverBluetooth](bool ok) {
        if (!ok || !self)
            return;
        XVUserInfoData::sharedXVUserInfoData()->mouseInfoItem()->setDpi(dpi);
        sendOverBluetooth();
    });
}

void XVNewHomeViewController::setLightEffectSwitch(bool on)
{
    setButtonImageName(ui()->baseSetLightEffectSwitchBtn, on ? kOn : kOff);
}

void XVNewHomeViewController::doSelectColorWell(XVColorWell *sender)
{
    XVUserInfoData *settings = XVUserInfoData::sharedXVUserInfoData();
    if (sender && sender == ui()->laserPenColorWell) {
        settings->setDigitalLaserColor(sender->color());
        qInfo().noquote() << "选择了数字激光颜色版";
    } else if (sender && sender == ui()->laserPenCaptionColorWell) {
        settings->setCaptionWordColor(sender->color());
        qInfo().noquote() << "选择了字幕字体颜色版";
    }
}

void XVNewHomeViewController::doRadioBtnClicked(QAbstractButton *sender)
{
    if (sender && sender == ui()->boyBtn)
        qInfo().noquote() << "选择了先生";
    else if (sender && sender == ui()->girlBtn)
        qInfo().noquote() << "选择了女士";
}

void XVNewHomeViewController::magnifierShowNoMoreAction(QAbstractButton *sender)
{
    if (!sender)
        return;
    XVUserInfoData::sharedXVUserInfoData()->setMagnifyingSwitch(sender->isChecked());
    NotificationCenter::defaultCenter()->postNotification(
        QString::fromLatin1(XVNotifications::HadMagnifierSwitchChangeNotifation));
}

void XVNewHomeViewController::HadMagnifierSwitchChangeNotifation(const QVariant &,
                                                                 const QVariantMap &)
{
    const QSignalBlocker block(ui()->magnifierSwitch);
    ui()->magnifierSwitch->setChecked(XVUserInfoData::sharedXVUserInfoData()->MagnifyingSwitch());
}
