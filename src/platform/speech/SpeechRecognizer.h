#pragma once

#include <QByteArray>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

// The system speech recogniser: recognition tasks for a locale, fed with 16 kHz signed 16-bit
// little-endian mono PCM, giving partial and final text or an error.
//
// Every report names the task it belongs to, so a caller can drop reports of a task it cancelled
// or replaced. Reports and availability changes arrive on the main thread, never from inside the
// call that caused them. After a final result, an error or cancelTask() a task reports nothing
// more. A later set of the availability handler replaces the earlier one.
class SpeechRecognizer
{
public:
    using TaskId = quint64;

    struct TaskHandlers
    {
        // Text of the best transcription; `isFinal` once recognition of the task ended.
        std::function<void(TaskId task, const QString &text, bool isFinal)> result;
        // The task failed; nothing else follows.
        std::function<void(TaskId task, const QString &message)> error;

        // Handlers that pass the reports to `self`'s member functions while it lives.
        template <class T>
        static TaskHandlers boundTo(QPointer<T> self,
                                    void (T::*onResult)(TaskId, const QString &, bool),
                                    void (T::*onError)(TaskId, const QString &))
        {
            TaskHandlers handlers;
            handlers.result = [self, onResult](TaskId task, const QString &text, bool isFinal) {
                if (self)
                    (self.data()->*onResult)(task, text, isFinal);
            };
            handlers.error = [self, onError](TaskId task, const QString &message) {
                if (self)
                    (self.data()->*onError)(task, message);
            };
            return handlers;
        }
    };

    virtual ~SpeechRecognizer() = default;

    // Whether a task for `locale` can run now. Where the system has no recogniser this is always
    // false, and a started task fails at once.
    virtual bool isAvailable(const QString &locale) const = 0;
    // Told when the availability changes (true: available).
    virtual void setAvailabilityHandler(std::function<void(bool available)> handler) = 0;

    // Starts a task that recognises the audio appended to it, with partial results. Never 0.
    virtual TaskId startTask(const QString &locale, TaskHandlers handlers) = 0;
    // Appends PCM (an even number of bytes) to a running task.
    virtual void appendAudio(TaskId task, const QByteArray &pcm) = 0;
    // No more audio: the final result (or an error) follows.
    virtual void endAudio(TaskId task) = 0;
    // Stops the task at once; it reports nothing more.
    virtual void cancelTask(TaskId task) = 0;
};
