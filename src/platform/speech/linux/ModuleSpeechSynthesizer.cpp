#include "platform/linux/LinuxPlatform.h"
#include "platform/media/MediaModule.h"
#include "platform/speech/SpeechSynthesizer.h"

#include <QPointer>
#include <algorithm>

namespace {

// The media module's speech engine (Qt TextToSpeech on speech-dispatcher where it is installed;
// its Flite module speaks without any network), its states turned into the seam's events.
class ModuleSpeechSynthesizer final : public SpeechSynthesizer
{
public:
    explicit ModuleSpeechSynthesizer(std::unique_ptr<SpeechEngine> engine)
        : m_engine(std::move(engine))
    {
        if (!m_engine || !m_engine->isAvailable())
            return;
        QPointer<ModuleSpeechSynthesizer> self(this);
        m_engine->setStateHandler([self](SpeechEngine::State state) {
            if (self)
                self->stateChanged(state);
        });
        m_available = true;
    }

    bool isAvailable() const override { return m_available; }

    void speak(const QString &text, const QString &languageCode, double rate, double pitch,
               double volume) override
    {
        if (!m_available)
            return;
        if (m_speaking)
            stop();
        // The engine's scales are -1..1 with 0 normal.
        m_engine->say(text, languageCode, std::clamp((rate - 0.5) * 2.0, -1.0, 1.0),
                      std::clamp(pitch - 1.0, -1.0, 1.0), std::clamp(volume, 0.0, 1.0));
    }

    void stop() override
    {
        if (!m_available || !m_speaking)
            return;
        m_stopping = true;
        m_engine->stop();
    }

private:
    void stateChanged(SpeechEngine::State state)
    {
        switch (state) {
        case SpeechEngine::State::Speaking:
            if (!m_speaking) {
                m_speaking = true;
                Q_EMIT started();
            }
            break;
        case SpeechEngine::State::Ready:
            if (m_speaking) {
                m_speaking = false;
                if (m_stopping)
                    Q_EMIT cancelled();
                else
                    Q_EMIT finished();
            }
            m_stopping = false;
            break;
        case SpeechEngine::State::Error:
            m_speaking = false;
            m_stopping = false;
            Q_EMIT failed(QStringLiteral("the speech engine reported an error"));
            break;
        case SpeechEngine::State::Paused:
            break;
        }
    }

    std::unique_ptr<SpeechEngine> m_engine;
    bool m_available = false;
    bool m_speaking = false;
    bool m_stopping = false;
};

} // namespace

std::unique_ptr<SpeechSynthesizer> createSpeechSynthesizerOn(std::unique_ptr<SpeechEngine> engine)
{
    return std::make_unique<ModuleSpeechSynthesizer>(std::move(engine));
}

std::unique_ptr<SpeechSynthesizer> createLinuxSpeechSynthesizer()
{
    MediaModule *module = linuxMediaModule();
    return createSpeechSynthesizerOn(module ? module->createSpeechEngine() : nullptr);
}
