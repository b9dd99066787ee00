#pragma once

#include <QMutex>
#include <QObject>
#include <QString>
#include <functional>

class SpeechSynthesizer;

// Reads a text aloud with the system speech synthesiser, one request at a time. A request made
// while speaking is refused at once (its callback, or the pending one, gets 2 and "取消") and the
// speech in progress goes on. An empty text, or a machine without a speech engine, is refused the
// same way without blocking later requests. Nothing in the application uses it yet.
//
// Main thread only, except that the request check is serialised by a lock.
class LocalAudioTool : public QObject
{
    Q_OBJECT
public:
    // Status 1 with "成功" when the speech ended, 2 with "取消" when it was stopped or refused.
    using PlayEndBlock = std::function<void(int status, const QString &text)>;

    static LocalAudioTool *sharedManager();

    // Null means the installed SpeechSynthesizer, taken on the first speech.
    explicit LocalAudioTool(SpeechSynthesizer *synthesizer = nullptr);
    LocalAudioTool(const LocalAudioTool &) = delete;
    LocalAudioTool &operator=(const LocalAudioTool &) = delete;

    // True while nothing is being spoken.
    bool playHadEnd() const;
    void setPlayEndBlock(PlayEndBlock block) { m_playEndBlock = std::move(block); }

    // `announce` is the language code of the voice.
    void playOnlineMusicText(const QString &text, const QString &announce);
    void playOnlineMusicText(const QString &text, const QString &announce, PlayEndBlock block);
    // Speaks without the request check; the count is not used.
    void playOnlineMusicText(const QString &text, const QString &announce, int num);
    void stopSpeaking();

private:
    SpeechSynthesizer *synthesizer();
    void callPlayEndBlock(int status, const QString &text);

    SpeechSynthesizer *m_synthesizer;
    bool m_connected = false;
    mutable QMutex m_lock;
    bool m_playHadEnd = true;
    PlayEndBlock m_playEndBlock;
};
