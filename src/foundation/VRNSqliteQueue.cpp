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
}

VRNSqliteQueue::~VRNSqliteQueue()
{
    waitForDone();
    delete m_pool.data();
}

void VRNSqliteQueue::enqueue(std::function<void(VRNSqliteOperation &store)> work,
                             std::function<void()> done)
{
    if (!m_pool)
        return; // the application is gone
    // The destructor waits for every job, so the context outlives each of them.
    QObject *context = &m_context;
    m_pool->start([path = m_path, work = std::move(work), done = std::move(done), context] {
        ThreadStart::enter();
        {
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
