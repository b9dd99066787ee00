#pragma once

#include <QObject>
#include <QString>
#include <memory>

// The system speech synthesiser: reads one text aloud at a time.
//
// Events come on the main thread: started() when speech begins, then exactly one of finished()
// (spoken to the end), cancelled() (stopped by stop()) or failed() (the engine gave up). A new
// speak() while speaking replaces the current speech, which ends with cancelled().
class SpeechSynthesizer : public QObject
{
    Q_OBJECT
public:
    ~SpeechSynthesizer() override = default;

    // False when the machine has no speech engine: nothing could be spoken.
    virtual bool isAvailable() const = 0;
    // `languageCode` is a BCP 47 code ("zh-CN", "en-US"); the engine's voice for it is used, or
    // its default voice. `rate` 0 to 1 with 0.5 the normal speed; `pitch` a multiplier (1 normal);
    // `volume` 0 to 1.
    virtual void speak(const QString &text, const QString &languageCode, double rate, double pitch,
                       double volume) = 0;
    // Stops at once; cancelled() follows when something was being spoken.
    virtual void stop() = 0;

Q_SIGNALS:
    void started();
    void finished();
    void cancelled();
    void failed(const QString &reason);
};
