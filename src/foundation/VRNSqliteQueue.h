#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class QThreadPool;
class VRNSqliteOperation;

// Runs work on one SQLite file off the main thread, one job at a time in the order given, so that
// a large write never holds up the window. Each job gets a store of its own on the file (a
// connection belongs to the thread that opened it). Made and used on the main thread.
//
// The jobs run on a thread pool of the application object, so the application's end waits for
// the job that runs rather than cutting it off.
class VRNSqliteQueue
{
public:
    explicit VRNSqliteQueue(const QString &databasePath);
    // Waits until every job given has run; completions not yet delivered are dropped.
    ~VRNSqliteQueue();
    VRNSqliteQueue(const VRNSqliteQueue &) = delete;
    VRNSqliteQueue &operator=(const VRNSqliteQueue &) = delete;

    QString databasePath() const { return m_path; }

    // `work` runs on the queue's thread; `done`, when given, then runs on the main thread.
    void enqueue(std::function<void(VRNSqliteOperation &store)> work,
                 std::function<void()> done = {});
    // Blocks until every job given so far has run (their completions come later, as always).
    void waitForDone();

private:
    QString m_path;
    QPointer<QThreadPool> m_pool;
    QObject m_context; // completions are delivered through it; pending ones die with it
};
