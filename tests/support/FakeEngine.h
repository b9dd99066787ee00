#pragma once

#include "voice/asr/XVAsrEngine.h"

#include <QList>
#include <QStringList>

// A recognition engine driven by the test: it records what the controller asks of it and sends
// the reports the test scripts, at begin, at end, or whenever report() is called.
class FakeEngine final : public XVAsrEngine
{
public:
    struct Report
    {
        bool ok = true;
        QString text;
        bool isLast = false;
        qint64 status = StatusPartial;
    };

    void setByBluetooth(bool byBluetooth) override { byBluetoothCalls.append(byBluetooth); }
    void beginAsrWithRecognitionLanguage(const QString &languageCode, Callback callback) override;
    void endAsr() override;
    void cancelAsr() override { ++cancelCount; }

    // Sends one report through the callback of the last begin (nothing before the first begin).
    void report(bool ok, const QString &text, bool isLast, qint64 status);
    void report(const Report &r) { report(r.ok, r.text, r.isLast, r.status); }

    QList<bool> byBluetoothCalls;
    QStringList beginLanguages;
    int endCount = 0;
    int cancelCount = 0;
    QList<Report> reportsAtBegin;  // sent from inside each begin
    QList<Report> reportsAtEnd;    // sent from inside each end
    std::function<void()> onBegin; // called first in each begin
    std::function<void()> onEnd;   // called first in each end

private:
    Callback m_callback;
};
