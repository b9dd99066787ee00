#include "voice/LocalAudioTool.h"

#include "platform/Platform.h"
#include "platform/speech/SpeechSynthesizer.h"

#include <QtDebug>

namespace {
const int kFinished = 1;
const int kCancelled = 2;
QString cancelledText()
{
    return QStringLiteral("取消");
}
} // namespace

LocalAudioTool *LocalAudioTool::sharedManager()
{
    static auto *instance = new LocalAudioTool();
    return instance;
}

LocalAudioTool::LocalAudioTool(SpeechSynthesizer *synthesizer)
    : m_synthesizer(synthesizer)
{}

SpeechSynthesizer *LocalAudioTool::synthesizer()
{
    if (!m_synthesizer)
        m_synthesizer = Platform::get<SpeechSynthesizer>();
    if (!m_connected) {
        m_connected = true;
        connect(m_synthesizer, &SpeechSynthesizer::started, this,
                [] { qInfo().noquote() << QStringLiteral("开始播放"); });
        connect(m_synthesizer, &SpeechSynthesizer::cancelled, this,
                [] { qInfo().noquote() << QStringLiteral("取消播放"); });
        connect(m_synthesizer, &SpeechSynthesizer::finished, this, [this] {
            qInfo().noquote() << QStringLiteral("完成播放");
            {
                QMutexLocker lock(&m_lock);
                m_playHadEnd = true;
            }
            callPlayEndBlock(kFinished, QStringLiteral("成功"));
        });
        // Without this a failed speech would refuse every later request.
        connect(m_synthesizer, &SpeechSynthesizer::failed, this, [this](const QString &reason) {
            qWarning().noquote() << "speech failed:" << reason;
            {
                QMutexLocker lock(&m_lock);
                m_playHadEnd = true;
            }
            callPlayEndBlock(kCancelled, cancelledText());
        });
    }
    return m_synthesizer;
}

bool LocalAudioTool::playHadEnd() const
{
    QMutexLocker lock(&m_lock);
    return m_playHadEnd;
}

void LocalAudioTool::callPlayEndBlock(int status, const QString &text)
{
    // Cleared before the call, so a block that starts a new request keeps that request's own.
    PlayEndBlock block = std::move(m_playEndBlock);
    m_playEndBlock = nullptr;
    if (block)
        block(status, text);
}

void LocalAudioTool::playOnlineMusicText(const QString &text, const QString &announce)
{
    QString refusal;
    {
        QMutexLocker lock(&m_lock);
        if (!m_playHadEnd)
            refusal = QStringLiteral("1不播放");
        else if (text.isEmpty())
            refusal = QStringLiteral("empty speech request refused");
        else if (!synthesizer()->isAvailable())
            refusal = QStringLiteral("no speech engine on this machine: speech request refused");
        else
            m_playHadEnd = false;
    }
    if (!refusal.isEmpty()) {
        qInfo().noquote() << refusal;
        callPlayEndBlock(kCancelled, cancelledText());
        return;
    }
    playOnlineMusicText(text, announce, 1);
}

void LocalAudioTool::playOnlineMusicText(const QString &text, const QString &announce,
                                         PlayEndBlock block)
{
    m_playEndBlock = std::move(block);
    playOnlineMusicText(text, announce);
}

void LocalAudioTool::playOnlineMusicText(const QString &text, const QString &announce, int)
{
    if (text.isEmpty())
        return;
    qInfo().noquote() << QStringLiteral("----------苹果开始播报,长度:%1,内容:%2,announce:%3")
                             .arg(text.size())
                             .arg(text, announce);
    synthesizer()->speak(text, announce, 0.5, 1.0, 1.0);
}

void LocalAudioTool::stopSpeaking()
{
    bool wasSpeaking = false;
    {
        QMutexLocker lock(&m_lock);
        wasSpeaking = !m_playHadEnd;
        m_playHadEnd = true;
    }
    if (!wasSpeaking) {
        qInfo().noquote() << QStringLiteral("---立即停止播放111---");
        return;
    }
    synthesizer()->stop();
    qInfo().noquote() << QStringLiteral("---立即停止播放---");
    callPlayEndBlock(kCancelled, cancelledText());
}
