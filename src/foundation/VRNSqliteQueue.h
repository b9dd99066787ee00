#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>

class QThreadPool;
class VRNSqliteOperation;

// Runs work on one SQLite file off the main thread, one job at a time in the order given, so that
// a large write never holds up the window. Each job gets a store of its own on the file (a
// connection belongs to the thread that opened it). Made and used on the main thread.
//
// When the application is about to quit, the queue waits until every job given has run: the jobs
// need the application object (the SQLite driver is one of its plugins), which goes right after.
// A job that a later one replaces is skipped, so the wait is one job per replaced kind at most.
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
    //
    // With a `replaces` key, the job stands for everything an earlier job of the same key would
    // do (a table written in full): an earlier one that has not started by then is skipped. Its
    // `done` still runs, in its turn.
    void enqueue(std::function<void(VRNSqliteOperation &store)> work,
                 std::function<void()> done = {}, const QString &replaces = {});
    // Blocks until every job given so far has run (their completions come later, as always).
    void waitForDone();

private:
    QString m_path;
    QPointer<QThreadPool> m_pool;
    // The newest job of each `replaces` key, counted from 1.
    QHash<QString, std::shared_ptr<std::atomic<quint64>>> m_newest;
    QObject m_context; // completions are delivered through it; pending ones die with it
};
