#pragma once

#include <QString>
#include <functional>

// What every recognition engine offers the voice session controllers.
//
// Engine numbers: 0 the system recogniser, 1 iFlytek streaming dictation, 2 the maker's relay,
// 3 AIUI (client in China), 4 AIUI (client elsewhere). Each engine class is a single instance
// reached through its `shared...` accessor, so one session begins and ends on the same object.
class XVAsrEngine
{
public:
    // Reports of one session, on whatever thread the engine uses.
    //   ok      NO for failures (status 4)
    //   text    status 1: the sentence in progress; status 4: a short message or ""
    //   isLast  the engine's own last-result flag
    //   status  0 availability, 1 partial text, 2 commit of the text last sent with 1,
    //           3 final, 4 failure or end of the connection
    using Callback = std::function<void(bool ok, const QString &text, bool isLast, qint64 status)>;

    enum Status : qint64 {
        StatusAvailability = 0,
        StatusPartial = 1,
        StatusCommit = 2,
        StatusFinal = 3,
        StatusFailure = 4,
    };

    virtual ~XVAsrEngine() = default;

    // YES: the audio comes from the Bluetooth LE link's PCM callback; NO: from the USB receiver's
    // PCM or the system audio input, as the engine decides. Sent before every begin.
    virtual void setByBluetooth(bool byBluetooth) = 0;
    // Starts receiving audio and recognising; returns at once. A later begin replaces the callback.
    virtual void beginAsrWithRecognitionLanguage(const QString &languageCode,
                                                 Callback callback) = 0;
    // Stops the audio and lets the engine finish its last result.
    virtual void endAsr() = 0;
    // The device that held the session went away: stops the audio and ends the connection at
    // once, asking for no final result. What the engine still reports is not for the session.
    virtual void cancelAsr() = 0;

    // The engine of a number, or null while the build has no engine for it.
    static XVAsrEngine *engineWithNumber(qint64 number);
};
