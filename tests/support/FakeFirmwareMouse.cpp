#include "support/FakeFirmwareMouse.h"

#include <QtEndian>
#include <utility>

namespace {
constexpr int kPiece = 235;
constexpr quint32 kEraseBlock = 4096;

quint32 le32(const QByteArray &b, int at)
{
    return qFromLittleEndian<quint32>(b.constData() + at);
}

quint16 le16(const QByteArray &b, int at)
{
    return qFromLittleEndian<quint16>(b.constData() + at);
}
} // namespace

FakeFirmwareMouse::FakeFirmwareMouse(FakeBleCentral &central, const QString &id,
                                     quint32 baseAddress)
    : m_central(central)
    , m_id(id)
    , m_base(baseAddress)
{
    m_central.setWriteObserver([this](const FakeBleCentral::Write &w) { onWrite(w); });
}

FakeFirmwareMouse::~FakeFirmwareMouse()
{
    m_central.setWriteObserver(nullptr);
}

void FakeFirmwareMouse::setWriteProperties(int properties)
{
    m_central.setOtaWriteProperties(m_id, properties);
}

QList<QByteArray> FakeFirmwareMouse::framesWithOpcode(quint8 opcode) const
{
    QList<QByteArray> list;
    for (const FakeBleCentral::Write &w : m_frames) {
        if (!w.value.isEmpty() && quint8(w.value.at(0)) == opcode)
            list.append(w.value);
    }
    return list;
}

quint32 FakeFirmwareMouse::checksum(const QByteArray &image)
{
    // Bit by bit, without a table: the boot loader's CRC-32 variant from byte 256 on.
    quint32 crc = 0;
    for (qsizetype i = 256; i < image.size(); ++i) {
        const qint32 quotient = qint32(crc) / 256;
        quint32 t = (quint32(quotient) ^ quint8(image.at(i))) & 0xFF;
        for (int bit = 0; bit < 8; ++bit)
            t = (t & 1) ? (t >> 1) ^ 0xEDB88320u : t >> 1;
        crc = t ^ (crc << 8);
    }
    return crc;
}

void FakeFirmwareMouse::onWrite(const FakeBleCentral::Write &write)
{
    if (write.peripheral != m_id ||
        !(write.characteristic == FakeBleCentral::otaWriteCharacteristic()))
        return;
    m_frames.append(write);
    const QByteArray reply = handle(write.value);
    if (m_silentAfter >= 0 && m_answers.size() >= m_silentAfter)
        return;
    m_answers.append(reply);
    if (m_hold)
        m_held.append(reply);
    else
        send(reply);
}

void FakeFirmwareMouse::send(const QByteArray &reply)
{
    if (m_readAnswersLast)
        m_central.setReadValue(m_id, FakeBleCentral::otaReadCharacteristic().uuid, reply);
    if (!m_central.notifyOta(m_id, reply))
        m_violations.append(QStringLiteral("answer lost: notifications of the response "
                                           "characteristic are off"));
}

void FakeFirmwareMouse::setHoldAnswers(bool hold)
{
    m_hold = hold;
    if (hold)
        return;
    const QList<QByteArray> held = std::exchange(m_held, {});
    for (const QByteArray &reply : held)
        send(reply);
}

bool FakeFirmwareMouse::fails(quint8 opcode)
{
    const int n = ++m_seen[opcode];
    return m_failAt.value(opcode, 0) == n;
}

QByteArray FakeFirmwareMouse::answer(quint8 code, quint8 opcode, quint32 value) const
{
    QByteArray a(8, '\0');
    a[0] = char(code);
    a[1] = char(opcode);
    qToLittleEndian(value, a.data() + 4);
    return a;
}

QByteArray FakeFirmwareMouse::handle(const QByteArray &f)
{
    auto refuse = [&](const QString &why) {
        m_violations.append(why);
        return answer(1, f.isEmpty() ? 0 : quint8(f.at(0)), 0);
    };
    if (f.size() < 3)
        return refuse(QStringLiteral("frame too short: %1").arg(QString::fromLatin1(f.toHex())));
    const quint8 opcode = quint8(f.at(0));
    const quint16 header = le16(f, 1);
    const bool fail = fails(opcode);

    switch (opcode) {
    case kBaseRequest: {
        if (f != QByteArray::fromHex("010000000000000000"))
            return refuse(
                QStringLiteral("bad base-address request %1").arg(QString::fromLatin1(f.toHex())));
        m_baseGiven = true;
        m_givenBase = m_rejected.isEmpty() ? m_base : m_rejected.takeFirst();
        m_erasedEnd = m_givenBase;
        m_nextWrite = m_givenBase;
        m_image.clear();
        return answer(fail ? 1 : 0, opcode, m_givenBase);
    }
    case kErase: {
        if (f.size() != 7 || header != 0x0004)
            return refuse(QStringLiteral("bad erase frame %1").arg(QString::fromLatin1(f.toHex())));
        const quint32 address = le32(f, 3);
        if (!m_baseGiven || address != m_erasedEnd)
            return refuse(QStringLiteral("erase out of order at %1").arg(address, 0, 16));
        m_eraseAddresses.append(address);
        m_erasedEnd = quint64(address) + kEraseBlock;
        return answer(fail ? 1 : 0, opcode, address);
    }
    case kWrite: {
        if (f.size() < 10 || f.size() > 9 + kPiece || header != 0x0241 || le16(f, 7) != kPiece)
            return refuse(QStringLiteral("bad write frame of %1 bytes").arg(f.size()));
        const quint32 address = le32(f, 3);
        const QByteArray piece = f.mid(9);
        if (address != m_nextWrite || quint64(address) + quint64(piece.size()) > m_erasedEnd)
            return refuse(QStringLiteral("write out of order or outside the erased area at %1")
                              .arg(address, 0, 16));
        m_writeAddresses.append(address);
        m_image.append(piece);
        m_nextWrite = address + quint32(piece.size());
        return answer(fail ? 1 : 0, opcode, address);
    }
    case kReboot: {
        if (f.size() != 11 || header != 0x000A)
            return refuse(
                QStringLiteral("bad reboot frame %1").arg(QString::fromLatin1(f.toHex())));
        const quint32 length = le32(f, 3);
        const quint32 crc = le32(f, 7);
        if (length != quint32(m_image.size()))
            return refuse(
                QStringLiteral("reboot length %1, received %2").arg(length).arg(m_image.size()));
        if (crc != checksum(m_image))
            return refuse(QStringLiteral("reboot checksum %1, computed %2")
                              .arg(crc, 8, 16, QLatin1Char('0'))
                              .arg(checksum(m_image), 8, 16, QLatin1Char('0')));
        m_rebooted = !fail;
        return answer(fail ? 1 : 0, opcode, length);
    }
    default:
        return refuse(QStringLiteral("unknown opcode %1").arg(opcode, 2, 16, QLatin1Char('0')));
    }
}
