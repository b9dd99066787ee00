#pragma once

#include "support/FakeBleCentral.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// The firmware-update side of a mouse on FakeBleCentral. It reads the frames written to the
// firmware-update write characteristic as the mouse's boot loader does and answers each one with
// a notification of the response characteristic (8 bytes: result code, opcode, 0, 0, then a
// little-endian value: the base address for the base-address request, else the frame's address).
// It keeps the erased area and the written image, and at the reboot frame checks the length and
// the checksum against what it received, answering result code 1 when either differs.
//
// Anything a boot loader would not accept (a bad header, a write outside the erased area or out
// of order, a frame before the base address was given) is noted in violations() and answered
// with result code 1.
class FakeFirmwareMouse
{
public:
    static constexpr quint8 kBaseRequest = 0x01;
    static constexpr quint8 kErase = 0x03;
    static constexpr quint8 kWrite = 0x05;
    static constexpr quint8 kReboot = 0x09;

    // Takes over the central's write observer while it lives.
    FakeFirmwareMouse(FakeBleCentral &central, const QString &id, quint32 baseAddress = 0x00030000);
    ~FakeFirmwareMouse();
    FakeFirmwareMouse(const FakeFirmwareMouse &) = delete;
    FakeFirmwareMouse &operator=(const FakeFirmwareMouse &) = delete;

    // --- switches ---
    // Base addresses given, one per base-address request, before the real one.
    void setRejectedBaseAddresses(const QList<quint32> &addresses) { m_rejected = addresses; }
    // The `nth` (from 1) frame with this opcode is answered with result code 1.
    void failFrame(quint8 opcode, int nth) { m_failAt.insert(opcode, nth); }
    // After this many answered frames the mouse answers nothing more (-1: always answers).
    void setSilentAfter(int answeredFrames) { m_silentAfter = answeredFrames; }
    // While held the mouse keeps its answers back; letting go sends the kept ones in order.
    void setHoldAnswers(bool hold);
    // Properties of the write characteristic (the link must discover them afterwards).
    void setWriteProperties(int properties);
    // A read of the response characteristic answers the last answer sent (as a real
    // characteristic keeps its value), or nothing.
    void setReadAnswersLastValue(bool on) { m_readAnswersLast = on; }

    // --- what happened ---
    // Every frame written to the write characteristic, in order, with its write type.
    const QList<FakeBleCentral::Write> &frames() const { return m_frames; }
    QList<QByteArray> framesWithOpcode(quint8 opcode) const;
    QList<QByteArray> answers() const { return m_answers; }
    QByteArray image() const { return m_image; }
    QList<quint32> eraseAddresses() const { return m_eraseAddresses; }
    QList<quint32> writeAddresses() const { return m_writeAddresses; }
    // The reboot frame arrived with the right length and checksum.
    bool rebooted() const { return m_rebooted; }
    QStringList violations() const { return m_violations; }

    // The checksum the boot loader computes over a received image (its own reading of it).
    static quint32 checksum(const QByteArray &image);

private:
    void onWrite(const FakeBleCentral::Write &write);
    QByteArray handle(const QByteArray &frame);
    QByteArray answer(quint8 code, quint8 opcode, quint32 value) const;
    void send(const QByteArray &reply);
    bool fails(quint8 opcode);

    FakeBleCentral &m_central;
    QString m_id;
    quint32 m_base;
    QList<quint32> m_rejected;
    QMap<quint8, int> m_failAt;
    QMap<quint8, int> m_seen;
    int m_silentAfter = -1;
    bool m_readAnswersLast = true;
    bool m_hold = false;
    QList<QByteArray> m_held;

    bool m_baseGiven = false;
    quint32 m_givenBase = 0;
    quint64 m_erasedEnd = 0;
    quint32 m_nextWrite = 0;
    QList<FakeBleCentral::Write> m_frames;
    QList<QByteArray> m_answers;
    QByteArray m_image;
    QList<quint32> m_eraseAddresses;
    QList<quint32> m_writeAddresses;
    bool m_rebooted = false;
    QStringList m_violations;
};
