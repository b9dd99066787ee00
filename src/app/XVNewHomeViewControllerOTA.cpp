#include "app/XVNewHomeViewControllerOTA.h"

#include "device/BLEModel.h"
#include "device/ota/OTAManagerTest.h"
#include "device/ota/firmwareCheckUpdateInfo.h"

#include <QAbstractButton>
#include <QDebug>
#include <QFile>
#include <QProgressBar>

namespace {
// The button's titles are shown as they stand.
const char kOffered[] = "更新";
const char kRunning[] = "升级中";
const char kFinished[] = "升级完成";

XVError notConnectedError()
{
    const QString text = QStringLiteral("鼠标没有通过蓝牙连接电脑");
    return XVError{text, XVNewHomeViewControllerOTA::kNotConnectedCode,
                   QStringLiteral("ErrCode: errMsg:%1, %2")
                       .arg(XVNewHomeViewControllerOTA::kNotConnectedCode)
                       .arg(text)};
}

XVError emptyImageError(const QString &path)
{
    const QString text = QStringLiteral("固件包为空");
    return XVError{text, XVNewHomeViewControllerOTA::kEmptyImageCode,
                   QStringLiteral("Code: %1, %2 ,bin包下载链接：%3")
                       .arg(XVNewHomeViewControllerOTA::kEmptyImageCode)
                       .arg(QStringLiteral("升级包大小为空"), path)};
}
} // namespace

XVNewHomeViewControllerOTA::XVNewHomeViewControllerOTA(QAbstractButton *OTAButton,
                                                       QProgressBar *OTAProgressIndicator,
                                                       Parts parts, QObject *parent)
    : QObject(parent)
    , m_OTAButton(OTAButton)
    , m_OTAProgressIndicator(OTAProgressIndicator)
    , m_parts(parts)
{
    if (m_OTAButton) {
        connect(m_OTAButton, &QAbstractButton::clicked, this, [this] { OTABtnClick(m_OTAButton); });
    }
}

XVNewHomeViewControllerOTA::~XVNewHomeViewControllerOTA()
{
    if (!m_observing)
        return;
    if (m_updating) {
        engine()->cancelOTAUpdate();
        endUpdate();
    }
    if (engine()->delegate() == this)
        engine()->setDelegate(nullptr);
}

firmwareCheckUpdateInfo *XVNewHomeViewControllerOTA::checker()
{
    return m_parts.checker ? m_parts.checker : firmwareCheckUpdateInfo::sharedManager();
}

OTAManagerTest *XVNewHomeViewControllerOTA::engine()
{
    return m_parts.engine ? m_parts.engine : OTAManagerTest::sharedManager();
}

BLEModel *XVNewHomeViewControllerOTA::link()
{
    return m_parts.link ? m_parts.link : BLEModel::sharedManager();
}

BLETool *XVNewHomeViewControllerOTA::tool()
{
    return m_parts.tool ? m_parts.tool : BLETool::sharedBLETool();
}

void XVNewHomeViewControllerOTA::checkIfFirmwareVersionShouldUpdate()
{
    QPointer<XVNewHomeViewControllerOTA> self(this);
    checker()->checkVersion([self](bool available, const QString &path) {
        if (!self)
            return;
        if (!available) {
            qInfo().noquote() << "OTA不需要升级";
            return;
        }
        qInfo().noquote() << QStringLiteral("OTA需要升级，固件链接：%1").arg(path);
        self->m_OTABinPath = path;
        // A running update keeps its button until it ends.
        if (self->m_updating || !self->m_OTAButton)
            return;
        self->m_OTAButton->setVisible(true);
        self->m_OTAButton->setEnabled(true);
        self->m_OTAButton->setText(QString::fromUtf8(kOffered));
    });
}

void XVNewHomeViewControllerOTA::OTABtnClick(QAbstractButton *sender)
{
    if (m_updating) {
        qInfo().noquote() << "OTA: an update is running; the button press is ignored";
        return;
    }
    if (sender) {
        sender->setText(QString::fromUtf8(kRunning));
        sender->setEnabled(false);
    }
    OTAActionFunction();
}

void XVNewHomeViewControllerOTA::OTAActionFunction()
{
    if (m_updating || engine()->isUpdating()) {
        qInfo().noquote() << "OTA: an update is running; the new start is refused";
        return;
    }
    BLEModel *ble = link();
    if (!ble->connected()) {
        qInfo().noquote() << "鼠标没有通过蓝牙连接电脑";
        onOTAUpdateStatusFailure(nullptr, notConnectedError());
        return;
    }
    engine()->setDelegate(this);
    m_observing = true;

    QByteArray image;
    QFile file(m_OTABinPath);
    if (!m_OTABinPath.isEmpty() && file.open(QIODevice::ReadOnly))
        image = file.readAll();
    if (image.isEmpty()) {
        qInfo().noquote() << "升级包路径错误";
        onOTAUpdateStatusFailure(nullptr, emptyImageError(m_OTABinPath));
        return;
    }

    m_updating = true;
    // Messages of the data characteristic must not start voice sessions meanwhile, and the
    // update's answers must not pass the message parser, which would drop them.
    m_savedEventCallBack = tool()->eventCallBack();
    tool()->bleEventCallBack([](qint32 code, const QString &hex, const QByteArray &) {
        qInfo().noquote() << QStringLiteral("OTA: message of the mouse set aside during the "
                                            "firmware update (%1, %2)")
                                 .arg(code)
                                 .arg(hex);
    });
    OTAManagerTest *ota = engine();
    ble->setOTAResponseBlock(
        [ota](const QByteArray &value) { ota->_handleCharacteristicResponseData(value); });
    ble->TestMethodWithState(true);

    ota->setBinData(image);
    // Without the update characteristics the engine reports its failure, which ends the update.
    ota->startUpdateOTA(ble->discoveredPeripheral(), ble->OTAWriteCharacteristic(),
                        ble->OTAReadCharacteristic());
}

void XVNewHomeViewControllerOTA::endUpdate()
{
    link()->TestMethodWithState(false);
    if (!m_updating)
        return;
    m_updating = false;
    link()->setOTAResponseBlock(nullptr);
    tool()->bleEventCallBack(m_savedEventCallBack);
    m_savedEventCallBack = nullptr;
}

void XVNewHomeViewControllerOTA::onOTAUpdateStart(OTAManagerTest *)
{
    if (m_OTAProgressIndicator) {
        m_OTAProgressIndicator->setRange(0, 100);
        m_OTAProgressIndicator->setValue(0);
        m_OTAProgressIndicator->setVisible(true);
    }
    qInfo().noquote() << "XVOTA准备开始升级";
}

void XVNewHomeViewControllerOTA::onOTAUpdateStatusDidChange(OTAManagerTest *, float progress)
{
    qInfo().noquote() << QStringLiteral("XVOTA当前进度：%1").arg(double(progress), 0, 'f', 2);
    if (m_OTAProgressIndicator)
        m_OTAProgressIndicator->setValue(qRound(progress));
}

void XVNewHomeViewControllerOTA::onOTAUpdateStatusCompletion(OTAManagerTest *)
{
    qInfo().noquote() << "XVOTA升级完成";
    endUpdate();
    if (m_OTAButton) {
        m_OTAButton->setText(QString::fromUtf8(kFinished));
        m_OTAButton->setEnabled(false);
    }
    if (m_OTAProgressIndicator)
        m_OTAProgressIndicator->setVisible(false);
}

void XVNewHomeViewControllerOTA::onOTAUpdateStatusFailure(OTAManagerTest *, const XVError &error)
{
    qInfo().noquote() << QStringLiteral("OTA升级出错 ： %1 (%2) %3")
                             .arg(error.domain)
                             .arg(error.code)
                             .arg(error.message);
    endUpdate();
    if (m_OTAButton) {
        m_OTAButton->setText(QStringLiteral("错误:%1").arg(error.code));
        m_OTAButton->setEnabled(true);
    }
}
