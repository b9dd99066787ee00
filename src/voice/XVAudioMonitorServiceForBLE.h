#pragma once

#include "voice/XVSessionGate.h"

#include <QObject>
#include <QString>
#include <functional>

class BLEModel;
class BLETool;
class SpeechParsingManager;
class XVAsrEngine;
class XVSpeechViewShow;

// The voice session controller for a mouse connected over Bluetooth LE. It takes the key-event
// codes of the Bluetooth LE parser, runs sessions whose audio comes from the mouse, and acts on
// the result when the engine reports its final result rather than at the key's release. Main
// thread only; engine reports may come from any thread.
//
// Each accepted press opens a numbered session. Reports of an engine are taken only for the
// latest session, and its final result acts under the release code of that session, whatever
// presses came after the release.
class XVAudioMonitorServiceForBLE : public QObject
{
    Q_OBJECT
public:
    using EngineLookup = std::function<XVAsrEngine *(qint64 number)>;
    using ControllerAccessor = std::function<XVAudioMonitorServiceForBLE *()>;

    static XVAudioMonitorServiceForBLE *sharedXVAudioMonitorServiceForBLE();

    // Wires the voice layer to the Bluetooth LE link: a second after each connection the link
    // starts the controller (created on first use), a disconnection cancels its session, the
    // recognition engines take their Bluetooth
    // audio from the parser, the parser's decoded audio feeds the prompt's level meter, and the
    // paste, Enter and Delete strokes of the actions go to the mouse as command packets.
    // Defaults: the shared link, parser and controller.
    static void installOnLink(BLEModel *link = nullptr, BLETool *tool = nullptr,
                              ControllerAccessor controller = {});

    // Collaborators default to the shared ones; engines to XVAsrEngine::engineWithNumber.
    explicit XVAudioMonitorServiceForBLE(BLETool *tool = nullptr,
                                         XVSpeechViewShow *prompt = nullptr,
                                         SpeechParsingManager *spManager = nullptr,
                                         EngineLookup engines = {});
    ~XVAudioMonitorServiceForBLE() override;
    XVAudioMonitorServiceForBLE(const XVAudioMonitorServiceForBLE &) = delete;
    XVAudioMonitorServiceForBLE &operator=(const XVAudioMonitorServiceForBLE &) = delete;

    // Installs this controller as the parser's key-event consumer (the ids are not used).
    void beginOMiraMonitorVid(qint32 vid, qint32 pid);
    // Dispatches one key-event code.
    void hidCallbackType(qint32 code);
    // The mouse went away: a session still recording, or released and waiting for its final
    // result, ends at once as a cancelled one (the engine's connection ended, the prompt
    // dismissed) and its text is not acted on. A session that failed or whose connection ended
    // waits for nothing. When a later session of the other controller holds the engine and the
    // prompt, only this session's reports are dropped. Nothing happens without such a session.
    void cancelAsr();

    bool hadStart() const { return m_gate.isActive(); }
    qint32 pressType() const { return m_pressType; }
    // Seconds since 1970 of the last press that reached the debounce check; 0 before the first.
    double startTime() const { return m_gate.startTime(); }
    qint64 currentASRLanguageType() const { return m_currentASRLanguageType; }
    SpeechParsingManager *spManager() const { return m_spManager; }
    // The number of the latest session (a cancelled one counts twice); 0 before the first.
    quint64 session() const { return m_gate.session(); }

private:
    void beginAsr();
    void endAsr();
    // Ends the session without acting on it: its later reports, its final result included, are
    // dropped. Returns whether it held the engine, the prompt and the text, which it leaves alone.
    bool dropSession();
    void onEngineReport(bool ok, const QString &text, qint64 status);
    void dealWithAsrResultWithasrResultType(qint32 pressType);
    void aiPagePreStep(qint32 code);
    void mKeyUp();

    BLETool *m_tool;
    XVSpeechViewShow *m_prompt;
    SpeechParsingManager *m_spManager;
    EngineLookup m_engines;

    XVSessionGate m_gate;
    qint32 m_pressType = 0;
    qint64 m_currentASRLanguageType = 0;
    // The latest session's press code while it records, its release code once released.
    qint32 m_sessionPressType = 0;
    bool m_sessionActed = false;
};
