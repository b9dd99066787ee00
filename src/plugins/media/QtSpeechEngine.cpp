#include "QtMedia.h"

#include <QLocale>
#include <QTextToSpeech>
#include <QtDebug>

namespace {

// Qt TextToSpeech, on speech-dispatcher where it is installed.
class QtSpeechEngine final : public SpeechEngine
{
public:
    QtSpeechEngine()
    {
        const QStringList engines = QTextToSpeech::availableEngines();
        if (engines.isEmpty()) {
            qWarning().noquote() << "speech: no speech engine is installed";
            return;
        }
        const QString engine = engines.contains(QStringLiteral("speechd"))
                                   ? QStringLiteral("speechd")
                                   : engines.first();
        m_speech = std::make_unique<QTextToSpeech>(engine);
        if (m_speech->state() == QTextToSpeech::Error) {
            qWarning().noquote() << "speech: the engine" << engine << "cannot start";
            m_speech.reset();
            return;
        }
        QObject::connect(m_speech.get(), &QTextToSpeech::stateChanged, m_speech.get(),
                         [this](QTextToSpeech::State state) {
                             if (m_handler)
                                 m_handler(toState(state));
                         });
    }

    bool isAvailable() const override { return m_speech != nullptr; }

    void setStateHandler(std::function<void(State)> handler) override
    {
        m_handler = std::move(handler);
    }

    void say(const QString &text, const QString &languageCode, double rate, double pitch,
             double volume) override
    {
        if (!m_speech)
            return;
        const QLocale wanted(languageCode);
        if (m_speech->availableLocales().contains(wanted))
            m_speech->setLocale(wanted);
        m_speech->setRate(rate);
        m_speech->setPitch(pitch);
        m_speech->setVolume(volume);
        m_speech->say(text);
    }

    void stop() override
    {
        if (m_speech)
            m_speech->stop();
    }

private:
    static State toState(QTextToSpeech::State state)
    {
        switch (state) {
        case QTextToSpeech::Speaking:
            return State::Speaking;
        case QTextToSpeech::Paused:
            return State::Paused;
        case QTextToSpeech::Error:
            return State::Error;
        case QTextToSpeech::Ready:
            break;
        }
        return State::Ready;
    }

    std::unique_ptr<QTextToSpeech> m_speech;
    std::function<void(State)> m_handler;
};

} // namespace

std::unique_ptr<SpeechEngine> createQtSpeechEngine()
{
    return std::make_unique<QtSpeechEngine>();
}
