#include "foundation/NSObjectMMMake.h"

#include "foundation/DarkModeManager.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThread>
#include <memory>

void excuteLight(QObject *self, std::function<void(QObject *)> light,
                 std::function<void(QObject *)> drak, DarkModeManager *manager)
{
    if (!self)
        return;
    if (!manager)
        manager = DarkModeManager::shared();

    struct Subscription
    {
        QPointer<QObject> owner;
        std::function<void(QObject *)> light;
        std::function<void(QObject *)> drak;
        std::optional<bool> last;

        void deliver(bool dark)
        {
            if (last == dark)
                return;
            last = dark;
            QObject *o = owner.data();
            if (!o)
                return;
            const auto &fn = dark ? drak : light;
            if (fn)
                fn(o);
        }
    };
    auto sub = std::make_shared<Subscription>();
    sub->owner = self;
    sub->light = std::move(light);
    sub->drak = std::move(drak);

    // The callbacks belong to the main thread whatever thread the flag is stored on.
    QObject *mainContext = QCoreApplication::instance();
    auto deliverOnMain = [sub, mainContext](bool dark) {
        if (!mainContext || QThread::currentThread() == mainContext->thread())
            sub->deliver(dark);
        else
            QMetaObject::invokeMethod(
                mainContext, [sub, dark] { sub->deliver(dark); }, Qt::QueuedConnection);
    };

    deliverOnMain(manager->systemDarkMode());
    // `self` is the connection's context: the subscription ends when it is destroyed.
    QObject::connect(manager, &DarkModeManager::systemDarkModeStored, self, deliverOnMain,
                     Qt::DirectConnection);
}
