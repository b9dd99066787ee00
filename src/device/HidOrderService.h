#pragma once

#include <QByteArray>

class XVMouseInfoItem;

// Builders of the 8-byte command reports for the USB receiver. Several commands have a different
// form per receiver family (`devieType` of the device record), read at the moment of the call.
// `record` defaults to the shared device record.
class HidOrderService
{
public:
    static constexpr int kReportSize = 8;

    // 0A 04 A0 00 00
    static QByteArray initDeviceInfo();
    static QByteArray hidRequestWriteLedOpen(bool on, const XVMouseInfoItem *record = nullptr);
    static QByteArray getDpiNumOrder(qint64 dpiNum, const XVMouseInfoItem *record = nullptr);
    // `cmd` is the paste modifier (1 Control, 8 Command). The mouse types it with V into the
    // frontmost application, so Command is sent as Control where Control is the paste key.
    static QByteArray getCmdAndVOrder(qint32 cmd, const XVMouseInfoItem *record = nullptr);
    static QByteArray getEnterOrder();
    static QByteArray getDelOrder();

    // The modifier byte this platform pastes with, for a requested modifier.
    static quint8 platformPasteModifier(qint32 cmd);

private:
    static QByteArray report(std::initializer_list<quint8> bytes);
};
