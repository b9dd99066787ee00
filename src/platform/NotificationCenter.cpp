#include "platform/NotificationCenter.h"

NotificationCenter *NotificationCenter::defaultCenter()
{
    static auto *center = new NotificationCenter();
    return center;
}

NotificationCenter::Token NotificationCenter::addObserver(const QString &name, QObject *context,
                                                          Observer observer)
{
    QMutexLocker lock(&m_mutex);
    const Token token = m_next++;
    m_entries.append({token, name, context != nullptr, context, std::move(observer)});
    if (context) {
        QObject::connect(
            context, &QObject::destroyed, context, [this, token] { removeObserver(token); },
            Qt::DirectConnection);
    }
    return token;
}

void NotificationCenter::removeObserver(Token token)
{
    QMutexLocker lock(&m_mutex);
    m_entries.removeIf([token](const Entry &e) { return e.token == token; });
}

void NotificationCenter::removeObserver(QObject *context)
{
    QMutexLocker lock(&m_mutex);
    m_entries.removeIf([context](const Entry &e) { return e.hasContext && e.context == context; });
}

void NotificationCenter::postNotification(const QString &name, const QVariant &object,
                                          const QVariantMap &userInfo)
{
    // Copy the matching observers first: an observer may add or remove observers while it runs.
    QList<QPair<Token, Observer>> toCall;
    {
        QMutexLocker lock(&m_mutex);
        for (const Entry &e : std::as_const(m_entries)) {
            if (e.name == name && (!e.hasContext || e.context))
                toCall.append({e.token, e.observer});
        }
    }
    for (const auto &[token, observer] : toCall) {
        bool stillThere = false;
        {
            QMutexLocker lock(&m_mutex);
            for (const Entry &e : std::as_const(m_entries)) {
                if (e.token == token && (!e.hasContext || e.context)) {
                    stillThere = true;
                    break;
                }
            }
        }
        if (stillThere && observer)
            observer(object, userInfo);
    }
}

int NotificationCenter::observerCount(const QString &name) const
{
    QMutexLocker lock(&m_mutex);
    int n = 0;
    for (const Entry &e : m_entries) {
        if (e.name == name && (!e.hasContext || e.context))
            ++n;
    }
    return n;
}
