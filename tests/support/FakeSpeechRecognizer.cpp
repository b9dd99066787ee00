#include "support/FakeSpeechRecognizer.h"

#include "platform/Platform.h"

#include <QCoreApplication>
#include <QTimer>

FakeSpeechRecognizer *FakeSpeechRecognizer::install()
{
    return static_cast<FakeSpeechRecognizer *>(
        Platform::install<SpeechRecognizer>(std::make_unique<FakeSpeechRecognizer>()));
}

SpeechRecognizer::TaskId FakeSpeechRecognizer::startTask(const QString &locale,
                                                         TaskHandlers handlers)
{
    Task t;
    t.id = TaskId(m_tasks.size() + 1);
    t.locale = locale;
    t.handlers = std::move(handlers);
    m_tasks.append(t);
    const TaskId id = t.id;
    if (!m_available) {
        QTimer::singleShot(0, QCoreApplication::instance(), [this, id] {
            const Task *running = task(id);
            if (running && !running->cancelled && !running->finished)
                error(id, QStringLiteral("recogniser not available"));
        });
    }
    return id;
}

FakeSpeechRecognizer::Task *FakeSpeechRecognizer::find(TaskId id)
{
    for (Task &t : m_tasks) {
        if (t.id == id)
            return &t;
    }
    return nullptr;
}

const FakeSpeechRecognizer::Task *FakeSpeechRecognizer::task(TaskId id) const
{
    return const_cast<FakeSpeechRecognizer *>(this)->find(id);
}

void FakeSpeechRecognizer::appendAudio(TaskId id, const QByteArray &pcm)
{
    if (Task *t = find(id))
        t->audio.append(pcm);
}

void FakeSpeechRecognizer::endAudio(TaskId id)
{
    if (Task *t = find(id))
        t->audioEnded = true;
}

void FakeSpeechRecognizer::cancelTask(TaskId id)
{
    if (Task *t = find(id))
        t->cancelled = true;
}

void FakeSpeechRecognizer::setAvailable(bool available)
{
    m_available = available;
    if (m_availabilityHandler)
        m_availabilityHandler(available);
}

void FakeSpeechRecognizer::partial(TaskId id, const QString &text)
{
    if (Task *t = find(id); t && t->handlers.result)
        t->handlers.result(id, text, false);
}

void FakeSpeechRecognizer::finalResult(TaskId id, const QString &text)
{
    Task *t = find(id);
    if (!t)
        return;
    t->finished = true;
    const TaskHandlers handlers = t->handlers; // the handler may start a new task
    if (handlers.result)
        handlers.result(id, text, true);
}

void FakeSpeechRecognizer::error(TaskId id, const QString &message)
{
    Task *t = find(id);
    if (!t)
        return;
    t->finished = true;
    const TaskHandlers handlers = t->handlers;
    if (handlers.error)
        handlers.error(id, message);
}
