#include "foundation/VRNSqliteQueue.h"

#include "foundation/VRNSqliteOperation.h"
#include "platform/ThreadStart.h"

#include <QCoreApplication>
#include <QThreadPool>

VRNSqliteQueue::VRNSqliteQueue(const QString &databasePath)
    : m_path(databasePath)
    , m_pool(new QThreadPool(QCoreApplication::instance()))
{
    // One thread: the jobs run one after the other, in order.
    m_pool->setMaxThreadCount(1);
    // The pool would otherwise wait for its jobs when the application object deletes it, and a
    // job would then find no SQLite driver: the write would fail and the table keep stale rows.
    if (QCoreApplication *app = QCoreApplication::instance())
        QObject::connect(app, &QCoreApplication::aboutToQuit, &m_context,
                         [this] { waitForDone(); });
}

VRNSqliteQueue::~VRNSqliteQueue()
{
    waitForDone();
    delete m_pool.data();
}

void VRNSqliteQueue::enqueue(std::function<void(VRNSqliteOperation &store)> work,
                             std::function<void()> done, const QString &replaces)
{
    if (!m_pool)
        return; // the application is gone
    std::shared_ptr<std::atomic<quint64>> newest;
    quint64 turn = 0;
    if (!replaces.isNull()) {
        auto &slot = m_newest[replaces];
        if (!slot)
            slot = std::make_shared<std::atomic<quint64>>(0);
        newest = slot;
        turn = ++*newest;
    }
    // The destructor waits for every job, so the context outlives each of them.
    QObject *context = &m_context;
    m_pool->start([path = m_path, work = std::move(work), done = std::move(done), context,
                   newest = std::move(newest), turn] {
        if (!newest || newest->load() == turn) {
            ThreadStart::enter();
            VRNSqliteOperation store(path);
            work(store);
        }
        if (done)
            QMetaObject::invokeMethod(context, done, Qt::QueuedConnection);
    });
}

void VRNSqliteQueue::waitForDone()
{
    if (m_pool)
        m_pool->waitForDone();
}
