#pragma once

#include <QString>
#include <functional>
#include <memory>

// The system's answers about the microphone, speech recognition and accessibility (synthesised
// input) permissions, and the opener of a system-settings address.
//
// Request answers may arrive on any thread; the callers move them to the main thread.
class PermissionBackend
{
public:
    enum class Status { NotDetermined, Restricted, Denied, Authorized };

    virtual ~PermissionBackend() = default;

    virtual Status microphoneStatus() = 0;
    // Asks for microphone access; `answer` gets whether it was granted.
    virtual void requestMicrophoneAccess(std::function<void(bool granted)> answer) = 0;

    virtual Status speechRecognitionStatus() = 0;
    // Asks for speech-recognition access; `answer` gets the resulting status.
    virtual void requestSpeechRecognitionAccess(std::function<void(Status status)> answer) = 0;

    // Whether the process may synthesise key presses. With `prompt` the system may show its own
    // request when it is not.
    virtual bool accessibilityTrusted(bool prompt) = 0;

    // Opens a system-settings address (a URL). An empty address does nothing.
    virtual void openSettingsAddress(const QString &address) = 0;
};
