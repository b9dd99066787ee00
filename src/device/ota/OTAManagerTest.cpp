#include "device/ota/OTAManagerTest.h"

#include "device/ota/FRIBinFileCheck.h"
#include "device/ota/FRIConvert.h"
#include "device/ota/OTAManagerTestDelegate.h"
#include "platform/Platform.h"

#include <QCoreApplication>
#include <QDebug>
#include <QThread>
#include <QtEndian>

namespace {

// Opcode and fixed header field of each frame, as the vendor writes them.
const QString kBaseOpcode = QStringLiteral("0x01");
const QString kBaseHeader = QStringLiteral("0x0000");
const QString kEraseOpcode = QStringLiteral("0x03");
const QString kEraseHeader = QStringLiteral("0x0004");
const QString kWriteOpcode = QStringLiteral("0x05");
const QString kWriteHeader = QStringLiteral("0x0241");
constexpr char kRebootOpcode = 0x09;
constexpr quint16 kRebootHeader = 0x000A;
// The base-address request carries six zero bytes after its header.
constexpr int kBaseRequestPadding = 6;
constexpr int kResponseMinSize = 8;
constexpr int kSubPackageSize = 20;

QByteArray opcodeByte(const QString &text)
{
    return FRIConvert::prexHexStrToData(text).value_or(QByteArray());
}

QByteArray headerBytes(const QString &text)
{
    return FRIConvert::prexHexStrToData(FRIConvert::convertHexEndianToEndian(text))
        .value_or(QByteArray());
}

// `value` as `digits` hex digits, byte-reversed: little-endian bytes.
QByteArray littleEndianField(qint64 value, int digits)
{
    const QString text = FRIConvert::addString(QStringLiteral("0"), digits,
                                               FRIConvert::noPrexHexStrFromDecimal(value));
    return FRIConvert::prexHexStrToData(FRIConvert::convertHexEndianToEndian(text))
        .value_or(QByteArray());
}

QString threadName()
{
    QThread *thread = QThread::currentThread();
    if (!thread->objectName().isEmpty())
        return thread->objectName();
    return thread == QCoreApplication::instance()->thread() ? QStringLiteral("main")
                                                            : QStringLiteral("unnamed");
}

QString addressDigits(quint32 address)
{
    return QStringLiteral("%1").arg(address, 8, 16, QLatin1Char('0'));
}

} // namespace

OTAManagerTest::Response OTAManagerTest::parseResponse(const QByteArray &data)
{
    Response r;
    if (data.size() < kResponseMinSize)
        return r;
    r.parsed = true;
    r.code = static_cast<quint8>(data.at(0));
    r.valueBytes = data.mid(4, 4);
    // The vendor reads the four bytes little-endian through its hex texts.
    const QString digits = FRIConvert::convertHexEndianToEndian(FRIConvert::addString(
        QStringLiteral("0"), 8, FRIConvert::noPrexHexStrFromData(r.valueBytes)));
    r.value = quint32(FRIConvert::decimalFromHexStr(digits).value_or(0));
    return r;
}

QByteArray OTAManagerTest::baseAddressRequestFrame()
{
    return opcodeByte(kBaseOpcode) + headerBytes(kBaseHeader) +
           QByteArray(kBaseRequestPadding, '\0');
}

QByteArray OTAManagerTest::eraseFrame(quint32 address)
{
    return opcodeByte(kEraseOpcode) + headerBytes(kEraseHeader) + littleEndianField(address, 8);
}

QByteArray OTAManagerTest::writeFrame(quint32 address, const QByteArray &piece)
{
    // The length field always says a full piece, also for a shorter last one.
    return opcodeByte(kWriteOpcode) + headerBytes(kWriteHeader) + littleEndianField(address, 8) +
           littleEndianField(kPieceSize, 4) + piece;
}

QByteArray OTAManagerTest::rebootFrame(quint32 imageLength, quint32 checksum)
{
    QByteArray frame(11, '\0');
    frame[0] = kRebootOpcode;
    qToLittleEndian(kRebootHeader, frame.data() + 1);
    qToLittleEndian(imageLength, frame.data() + 3);
    qToLittleEndian(checksum, frame.data() + 7);
    return frame;
}

bool OTAManagerTest::isAcceptedBaseAddress(quint32 address)
{
    const QString digits = addressDigits(address);
    return digits.contains(QLatin1String("0300")) || digits.contains(QLatin1String("0000"));
}

OTAManagerTest *OTAManagerTest::sharedManager()
{
    static auto *instance = new OTAManagerTest();
    return instance;
}

OTAManagerTest::OTAManagerTest(BleCentral *central, Timing timing)
    : m_central(central)
    , m_timing(timing)
{
    m_responseTimer.setSingleShot(true);
    connect(&m_responseTimer, &QTimer::timeout, this,
            [this] {
                if (!m_updating)
                    return;
                qWarning().noquote()
                    << QStringLiteral("OTA: no answer from the mouse in state %1").arg(m_otaStatus);
                reportError(kNoResponseCode, QStringLiteral("no response from the mouse"));
            });
}

OTAManagerTest::~OTAManagerTest() = default;

BleCentral *OTAManagerTest::central()
{
    if (!m_central)
        m_central = Platform::get<BleCentral>();
    return m_central;
}

bool OTAManagerTest::startUpdateOTA(const std::optional<BlePeripheral> &peripheral,
                                    const std::optional<BleCharacteristic> &writeCharacteristic,
                                    const std::optional<BleCharacteristic> &readCharacteristic)
{
    if (m_updating) {
        qWarning().noquote() << "OTA: an update is running; the new start is refused";
        return false;
    }
    if (!peripheral || !writeCharacteristic || !readCharacteristic) {
        qWarning().noquote() << "OTA: the mouse's firmware-update characteristics are missing";
        reportError(kNoCharacteristicsCode,
                    QStringLiteral("firmware update characteristics missing"));
        return false;
    }
    m_writeCharacteristic = writeCharacteristic;
    m_readCharacteristic = readCharacteristic;
    m_otaStatus = Starting;
    m_curPeripheral = peripheral;
    m_updating = true;
    const quint64 generation = ++m_generation;
    if (m_delegate)
        m_delegate->onOTAUpdateStart(this);
    // The first step runs from the event loop, so the start returns before anything is sent.
    QMetaObject::invokeMethod(
        this,
        [this, generation] {
            if (generation == m_generation && m_updating && m_otaStatus == Starting)
                _handleCharacteristicResponseData(QByteArray());
        },
        Qt::QueuedConnection);
    return true;
}

void OTAManagerTest::_handleCharacteristicResponseData(const QByteArray &data)
{
    qInfo().noquote() << QStringLiteral(">>> handle rsp hexString = %1 in thread: %2!!!")
                             .arg(FRIConvert::prexHexStrFromData(data), threadName());

    const bool waiting = m_otaStatus >= WaitingForBaseAddress && m_otaStatus <= Rebooting;
    if (waiting)
        m_responseTimer.stop();
    const Response response = parseResponse(data);
    if (response.parsed && waiting) {
        m_otaTrunk.rsp_data = response.valueBytes;
        if (response.code == 1) {
            qWarning().noquote() << QStringLiteral("!!!!!!!!! %1 -> %2 !!!!!!")
                                        .arg(m_otaStatus)
                                        .arg(FRIConvert::prexHexStrFromData(data));
            reportError(kResponseFailedCode, QStringLiteral("response data code failed"));
            return;
        }
    } else {
        m_otaTrunk.rsp_data.reset();
    }

    const quint64 length = quint64(m_binData.size());
    switch (m_otaStatus) {
    case Starting:
        progress(5);
        qInfo().noquote() << "🏆🏆 开始获取基地址操作 ！！";
        m_otaStatus = WaitingForBaseAddress;
        sendBaseAddressRequest();
        break;
    case WaitingForBaseAddress: {
        // An answer without a value counts as a rejected base address.
        const quint32 base = m_otaTrunk.rsp_data ? response.value : 0;
        m_otaTrunk.base_addr = base;
        m_otaTrunk.erase_base_addr = base;
        m_otaTrunk.update_addr = base;
        m_nextErase = base;
        m_nextWrite = base;
        progress(10);
        qInfo().noquote() << QStringLiteral("🥇 已获取基地址: %1").arg(addressDigits(base));
        if (m_otaTrunk.rsp_data && isAcceptedBaseAddress(base)) {
            if (areaEnd() > quint64(0x100000000)) {
                qWarning().noquote() << "OTA: the image does not fit above the base address";
                reportError(kImageTooLargeCode, QStringLiteral("image too large"));
                return;
            }
            m_otaStatus = Erasing;
            qInfo().noquote() << "🏆🏆 开始擦除操作 ！！";
            sendEraseFrame();
        } else {
            qInfo().noquote() << "基地址出错误，重新获取";
            m_otaStatus = Starting;
            sendBaseAddressRequest();
        }
        break;
    }
    case Erasing:
        if (m_nextErase >= areaEnd()) {
            m_otaStatus = Writing;
            qInfo().noquote() << "🏆🏆 开始传输文件操作 ！！";
            sendWriteFrame();
        } else {
            // The share of the area erased so far.
            const float ratio = float(m_nextErase - m_otaTrunk.base_addr) / float(length);
            qInfo().noquote() << QStringLiteral("🥈 开始擦除地址: %1, 进度 %2")
                                     .arg(QString::number(m_nextErase, 16).toUpper())
                                     .arg(double(ratio), 0, 'f', 2);
            progress(float(10.0 + 20.0 * double(ratio)));
            sendEraseFrame();
        }
        break;
    case Writing:
        if (m_nextWrite >= areaEnd()) {
            m_otaStatus = Rebooting;
            qInfo().noquote() << "🏆🏆 开始重启操作 ！！";
            progress(100);
            sendFrame(rebootFrame(quint32(length), FRIBinFileCheck::crc32ForBinFile(m_binData)));
        } else {
            const quint64 sent = m_nextWrite - m_otaTrunk.base_addr;
            qInfo().noquote()
                << QStringLiteral(
                       "🥉 已传输文件传输大小 %1 byte, bin文件总大小 %2 ")
                       .arg(sent)
                       .arg(length);
            const float ratio = float(sent) / float(length);
            progress(float(30.0 + 60.0 * double(ratio)));
            sendWriteFrame();
        }
        break;
    case Rebooting:
        end(Done);
        progress(100);
        qInfo().noquote() << "🏆🏆 重启完成 ！！";
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (m_delegate)
                    m_delegate->onOTAUpdateStatusCompletion(this);
            },
            Qt::QueuedConnection);
        break;
    default:
        break;
    }
}

quint64 OTAManagerTest::areaEnd() const
{
    return quint64(m_otaTrunk.base_addr) + quint64(m_binData.size());
}

void OTAManagerTest::sendBaseAddressRequest()
{
    sendFrame(baseAddressRequestFrame());
}

void OTAManagerTest::sendEraseFrame()
{
    sendFrame(eraseFrame(quint32(m_nextErase)));
    m_nextErase += kEraseStep;
    m_otaTrunk.erase_base_addr = quint32(m_nextErase);
}

void OTAManagerTest::sendWriteFrame()
{
    const quint64 offset = m_nextWrite - m_otaTrunk.base_addr;
    const QByteArray piece = m_nextWrite + kPieceSize >= areaEnd()
                                 ? m_binData.mid(qsizetype(offset))
                                 : m_binData.mid(qsizetype(offset), kPieceSize);
    sendFrame(writeFrame(quint32(m_nextWrite), piece));
    m_nextWrite += kPieceSize;
    m_otaTrunk.update_addr = quint32(m_nextWrite);
}

void OTAManagerTest::sendFrame(const QByteArray &frame)
{
    if (m_curPeripheral && m_writeCharacteristic)
        _writeDataToPeripheral(*m_curPeripheral, *m_writeCharacteristic, frame);
    if (m_timing.responseTimeoutMs > 0)
        m_responseTimer.start(m_timing.responseTimeoutMs);
}

void OTAManagerTest::_writeDataToPeripheral(const BlePeripheral &peripheral,
                                            const BleCharacteristic &characteristic,
                                            const QByteArray &value)
{
    if (!m_writeCharacteristic)
        return;
    if (characteristic.properties & BleCharacteristic::Write) {
        central()->writeValue(peripheral, characteristic, value, true);
    } else if (characteristic.properties & BleCharacteristic::WriteWithoutResponse) {
        central()->writeValue(peripheral, characteristic, value, false);
    } else {
        qWarning().noquote() << "该字段不可写！";
    }
}

void OTAManagerTest::progress(float value)
{
    QMetaObject::invokeMethod(
        this,
        [this, value] {
            if (m_delegate)
                m_delegate->onOTAUpdateStatusDidChange(this, value);
        },
        Qt::QueuedConnection);
}

void OTAManagerTest::reportError(int code, const QString &message)
{
    end(Failed);
    const XVError error{message, code, QStringLiteral("Code: %1, %2").arg(code).arg(message)};
    QMetaObject::invokeMethod(
        this,
        [this, error] {
            if (m_delegate)
                m_delegate->onOTAUpdateStatusFailure(this, error);
        },
        Qt::QueuedConnection);
}

void OTAManagerTest::end(Status status)
{
    m_otaStatus = status;
    m_updating = false;
    m_responseTimer.stop();
}

void OTAManagerTest::cancelOTAUpdate()
{
    if (m_otaStatus == Starting || m_otaStatus >= Failed)
        return;
    end(Cancelled);
}

void OTAManagerTest::resetOTAStatus()
{
    m_otaStatus = Starting;
}

bool OTAManagerTest::checkBinValidate(const QByteArray &image)
{
    static const QByteArray marker = QByteArray::fromHex("51525251");
    return image.size() > 363 && image.mid(0x167, 4) == marker;
}

void OTAManagerTest::sendMsgWithSubPackage(const QByteArray &data, const BlePeripheral &peripheral,
                                           const BleCharacteristic &characteristic)
{
    for (qsizetype i = 0; i < data.size(); i += kSubPackageSize)
        _writeDataToPeripheral(peripheral, characteristic, data.mid(i, kSubPackageSize));
}
