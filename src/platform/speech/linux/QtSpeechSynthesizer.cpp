#include "platform/linux/LinuxPlatform.h"
#include "platform/speech/SpeechSynthesizer.h"

#include <QLocale>
#include <QTextToSpeech>
#include <QtDebug>
#include <algorithm>

namespace {

// Qt TextToSpeech, on speech-dispatcher where it is installed (its Flite module speaks without
// any network).
class QtSpeechSynthesizer final : public SpeechSynthesizer
{
public:
    QtSpeechSynthesizer()
    {
        const QStringList engines = QTextToSpeech::availableEngines();
        if (engines.isEmpty()) {
            qWarning().noquote() << "speech: no speech engine is installed";
            return;
        }
        const QString engine = engines.contains(QStringLiteral("speechd"))
                                   ? QStringLiteral("speechd")
                                   : engines.first();
        m_speech = new QTextToSpeech(engine, this);
        if (m_speech->state() == QTextToSpeech::Error) {
            qWarning().noquote() << "speech: the engine" << engine << "cannot start";
            return;
        }
        connect(m_speech, &QTextToSpeech::stateChanged, this, [this](QTextToSpeech::State state) {
            switch (state) {
            case QTextToSpeech::Speaking:
                if (!m_speaking) {
                    m_speaking = true;
                    Q_EMIT started();
                }
                break;
            case QTextToSpeech::Ready:
                if (m_speaking) {
                    m_speaking = false;
                    if (m_stopping)
                        Q_EMIT cancelled();
                    else
                        Q_EMIT finished();
                }
                m_stopping = false;
                break;
            case QTextToSpeech::Error:
                m_speaking = false;
                m_stopping = false;
                Q_EMIT failed(QStringLiteral("the speech engine reported an error"));
                break;
            case QTextToSpeech::Paused:
                break;
            }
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
        const QLocale wanted(languageCode);
        if (m_speech->availableLocales().contains(wanted))
            m_speech->setLocale(wanted);
        // Qt's scales are -1..1 with 0 normal.
        m_speech->setRate(std::clamp((rate - 0.5) * 2.0, -1.0, 1.0));
        m_speech->setPitch(std::clamp(pitch - 1.0, -1.0, 1.0));
        m_speech->setVolume(std::clamp(volume, 0.0, 1.0));
        m_speech->say(text);
    }

    void stop() override
    {
        if (!m_available || !m_speaking)
            return;
        m_stopping = true;
        m_speech->stop();
    }

private:
    QTextToSpeech *m_speech = nullptr;
    bool m_available = false;
    bool m_speaking = false;
    bool m_stopping = false;
};

} // namespace

std::unique_ptr<SpeechSynthesizer> createLinuxSpeechSynthesizer()
{
    return std::make_unique<QtSpeechSynthesizer>();
}
