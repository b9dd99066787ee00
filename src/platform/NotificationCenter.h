#pragma once

#include <QHash>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <functional>

// Named in-process notifications ("HadUSBDpiInfoNotification", ...). Observers run synchronously on
// the posting thread, in the order they were added. An observer tied to a context object is
// removed when that object is destroyed.
class NotificationCenter
{
public:
    using Observer = std::function<void(const QVariant &object, const QVariantMap &userInfo)>;
    using Token = quint64;

    static NotificationCenter *defaultCenter();

    NotificationCenter() = default;
    NotificationCenter(const NotificationCenter &) = delete;
    NotificationCenter &operator=(const NotificationCenter &) = delete;

    // `context` may be null: the observer then lives until removeObserver().
    Token addObserver(const QString &name, QObject *context, Observer observer);
    void removeObserver(Token token);
    // Removes every observer tied to `context`.
    void removeObserver(QObject *context);

    void postNotification(const QString &name, const QVariant &object = {},
                          const QVariantMap &userInfo = {});

    int observerCount(const QString &name) const;

private:
    struct Entry
    {
        Token token;
        QString name;
        bool hasContext;
        QPointer<QObject> context;
        Observer observer;
    };
    mutable QMutex m_mutex;
    QList<Entry> m_entries;
    Token m_next = 1;
};
