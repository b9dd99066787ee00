#pragma once

#include "platform/speech/SpeechRecognizer.h"

#include <QByteArray>
#include <QList>
#include <QString>

// A system speech recogniser scripted by the test: it records every task (locale, appended PCM,
// end of audio, cancel) and sends the results, errors and availability changes the test asks for,
// as the platform would. While unavailable, a started task fails on the next turn of the event
// loop.
class FakeSpeechRecognizer final : public SpeechRecognizer
{
public:
    struct Task
    {
        TaskId id = 0;
        QString locale;
        QList<QByteArray> audio; // every append, in order
        bool audioEnded = false;
        bool cancelled = false;
        bool finished = false; // a final result or an error was sent
        TaskHandlers handlers;
    };

    // Installs a new fake as the platform's recogniser.
    static FakeSpeechRecognizer *install();

    bool isAvailable(const QString &) const override { return m_available; }
    void setAvailabilityHandler(std::function<void(bool)> handler) override
    {
        m_availabilityHandler = std::move(handler);
    }
    TaskId startTask(const QString &locale, TaskHandlers handlers) override;
    void appendAudio(TaskId task, const QByteArray &pcm) override;
    void endAudio(TaskId task) override;
    void cancelTask(TaskId task) override;

    // Changes the availability and tells the handler.
    void setAvailable(bool available);

    // Reports of a task, sent at once. They reach the handlers even for a task that was cancelled
    // or finished, so a test can check that the caller drops them.
    void partial(TaskId task, const QString &text);
    void finalResult(TaskId task, const QString &text);
    void error(TaskId task, const QString &message = QStringLiteral("scripted error"));

    int taskCount() const { return int(m_tasks.size()); }
    const Task *task(TaskId id) const;
    const Task *lastTask() const { return m_tasks.isEmpty() ? nullptr : &m_tasks.last(); }

private:
    Task *find(TaskId id);

    bool m_available = true;
    std::function<void(bool)> m_availabilityHandler;
    QList<Task> m_tasks;
};
