#pragma once

#include <QObject>
#include <functional>

class PermissionBackend;

// Microphone and speech-recognition permission for voice input: checks, asks when undecided,
// and explains refusals with an alert that offers to open the matching settings address.
//
// Main thread; the backend's answers may come from any thread and reach the flags on the main
// thread.
class XVVoiceAuthorizeManager
{
public:
    static XVVoiceAuthorizeManager *sharedXVVoiceAuthorizeManager();

    // A null backend means the installed one.
    explicit XVVoiceAuthorizeManager(PermissionBackend *backend = nullptr);
    XVVoiceAuthorizeManager(const XVVoiceAuthorizeManager &) = delete;
    XVVoiceAuthorizeManager &operator=(const XVVoiceAuthorizeManager &) = delete;

    bool microPermission() const { return m_microPermission; }
    bool spPermission() const { return m_spPermission; }
    bool voicePermission() const { return m_microPermission && m_spPermission; }

    // With both permissions known to be granted, runs `block` (when given); otherwise runs both
    // checks and does not run it.
    void authorize(std::function<void()> block = {});
    void microphoneAuthorize();
    void speechRecognitionAuthorize();

    // The "no microphone connected" alert, for a session that could not open the system input.
    static void showNoMicrophoneAlert();

private:
    PermissionBackend *backend() const;
    void onMainThread(std::function<void()> fn);

    PermissionBackend *m_backend;
    QObject m_context; // lives on the creating (main) thread; pending answers die with it
    bool m_microPermission = false;
    bool m_spPermission = false;
};
