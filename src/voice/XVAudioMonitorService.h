#pragma once

#include "voice/XVSessionGate.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class XVAsrEngine;
class XVAudioQueueCapture;
class XVHidapiManager;
class XVSpeechViewShow;
class SpeechParsingManager;

// Turns the key-event codes of the USB receiver into voice sessions and the other mouse-key
// actions: a press code starts recognition under the speech prompt, the matching release code
// ends it and acts on the session text (paste, paste the translation, voice command). Other codes
// open the product page, switch the prompt's mode, drive the M key, the red dot, the system zoom
// and the search key. Main thread only; engine reports may come from any thread.
class XVAudioMonitorService : public QObject
{
    Q_OBJECT
public:
    using EngineLookup = std::function<XVAsrEngine *(qint64 number)>;
    using CaptureFactory = std::function<std::unique_ptr<XVAudioQueueCapture>()>;

    static XVAudioMonitorService *sharedXVAudioMonitorService();

    // Installs itself as the receiver link's key-code callback. Collaborators default to the
    // shared ones; engines to XVAsrEngine::engineWithNumber.
    explicit XVAudioMonitorService(XVHidapiManager *hid = nullptr,
                                   XVSpeechViewShow *prompt = nullptr,
                                   SpeechParsingManager *spManager = nullptr,
                                   EngineLookup engines = {}, CaptureFactory captures = {});
    ~XVAudioMonitorService() override;
    XVAudioMonitorService(const XVAudioMonitorService &) = delete;
    XVAudioMonitorService &operator=(const XVAudioMonitorService &) = delete;

    // The product web site that code 2 opens (setting "voice/productWebsiteURL").
    static QString productWebsiteURL();

    // Dispatches one key-event code.
    void hidCallbackType(qint64 code);
    // The receiver that holds the session went away: the session ends at once as a cancelled one
    // (captures stopped, the engine's connection ended, the prompt dismissed) and its text is not
    // acted on. When a later session of the other controller holds the engine and the prompt,
    // only this session's capture and reports end. Nothing happens without a running session.
    void cancelAsr();
    // A receiver was removed: cancels the session when that receiver's key started it.
    void receiverRemoved(const QString &path);

    bool hadStart() const { return m_gate.isActive(); }
    void setHadStart(bool v) { m_gate.setActive(v); }
    qint64 pressType() const { return m_pressType; }
    void setPressType(qint64 v) { m_pressType = v; }
    // Seconds since 1970 of the last press that reached the debounce check; 0 before the first.
    double startTime() const { return m_gate.startTime(); }
    void setStartTime(double v) { m_gate.setStartTime(v); }
    qint64 currentASRLanguageType() const { return m_currentASRLanguageType; }
    void setCurrentASRLanguageType(qint64 v) { m_currentASRLanguageType = v; }
    XVAudioQueueCapture *audioQueueCapture() const { return m_audioQueueCapture.get(); }
    SpeechParsingManager *spManager() const { return m_spManager; }

private:
    void beginAsr();
    void startSession();
    void endAsr();
    // Ends the session without acting on it: its capture stops and its later reports are
    // dropped. Returns whether it held the engine, the prompt and the text, which it leaves alone.
    bool dropSession();
    void dealWithAsrResult();
    void onEngineReport(bool ok, const QString &text, qint64 status);
    void aiPagePreStep(qint64 code);
    void mKeyDown();
    void mKeyUp();
    // A press or release from a receiver other than the one whose key started the running
    // session: it neither ends nor restarts that session.
    bool fromAnotherReceiver() const;

    XVHidapiManager *m_hid;
    XVSpeechViewShow *m_prompt;
    SpeechParsingManager *m_spManager;
    EngineLookup m_engines;
    CaptureFactory m_captures;

    XVSessionGate m_gate;
    qint64 m_pressType = 0;
    qint64 m_currentASRLanguageType = 0;
    std::unique_ptr<XVAudioQueueCapture> m_audioQueueCapture;
    // The receiver whose report carried the code being dispatched, and the one whose key
    // started the session (none for codes that came without a receiver).
    std::optional<QString> m_codeSource;
    std::optional<QString> m_sessionReceiver;
};
