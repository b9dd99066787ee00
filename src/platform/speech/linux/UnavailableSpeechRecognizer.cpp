#include "platform/speech/SpeechRecognizer.h"

#include <QCoreApplication>
#include <QDebug>
#include <QTimer>

namespace {

// Linux has no system speech recogniser: it is never available, and a task that is started all
// the same fails at once, so a session that asks for it ends instead of waiting.
class UnavailableSpeechRecognizer final : public SpeechRecognizer
{
public:
    bool isAvailable(const QString &) const override { return false; }
    void setAvailabilityHandler(std::function<void(bool)>) override {}

    TaskId startTask(const QString &, TaskHandlers handlers) override
    {
        const TaskId task = ++m_lastTask;
        m_running = task;
        qInfo().noquote() << "This system has no speech recogniser";
        QTimer::singleShot(0, QCoreApplication::instance(), [this, task, handlers] {
            if (m_running != task || !handlers.error)
                return;
            m_running = 0;
            handlers.error(task, QStringLiteral("Speech recognition is not available"));
        });
        return task;
    }
    void appendAudio(TaskId, const QByteArray &) override {}
    void endAudio(TaskId) override {}
    void cancelTask(TaskId task) override
    {
        if (m_running == task)
            m_running = 0;
    }

private:
    TaskId m_lastTask = 0;
    TaskId m_running = 0;
};

} // namespace

std::unique_ptr<SpeechRecognizer> SpeechRecognizer::createDefault()
{
    return std::make_unique<UnavailableSpeechRecognizer>();
}
