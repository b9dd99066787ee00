#pragma once

#include "platform/speech/SpeechSynthesizer.h"

#include <QList>

// A speech engine that says nothing: it records each request, and the test plays the engine's
// part by calling finish(), fail() (or setting `available` false for a machine without one).
class FakeSpeechSynthesizer final : public SpeechSynthesizer
{
public:
    struct Request
    {
        QString text;
        QString languageCode;
        double rate;
        double pitch;
        double volume;
    };

    bool isAvailable() const override { return available; }
    void speak(const QString &text, const QString &languageCode, double rate, double pitch,
               double volume) override
    {
        if (speaking)
            cancel();
        requests << Request{text, languageCode, rate, pitch, volume};
        speaking = true;
        Q_EMIT started();
    }
    void stop() override
    {
        ++stops;
        if (speaking)
            cancel();
    }

    // The engine reached the end of the text.
    void finish()
    {
        speaking = false;
        Q_EMIT finished();
    }
    void fail()
    {
        speaking = false;
        Q_EMIT failed(QStringLiteral("fake engine error"));
    }

    bool available = true;
    bool speaking = false;
    int stops = 0;
    QList<Request> requests;

private:
    void cancel()
    {
        speaking = false;
        Q_EMIT cancelled();
    }
};
