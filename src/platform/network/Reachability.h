#pragma once

#include <QObject>
#include <memory>

// Whether the network can be reached, as far as the system knows. Unknown until the first
// answer (or for good, where the system has no way to tell).
class Reachability : public QObject
{
    Q_OBJECT
public:
    enum class Status { Unknown, NotReachable, ReachableViaWWAN, ReachableViaWiFi };
    Q_ENUM(Status)

    ~Reachability() override = default;

    virtual Status status() const = 0;
    // Starts watching; statusChanged() follows every change from then on. Starting twice is
    // harmless.
    virtual void startMonitoring() = 0;

Q_SIGNALS:
    void statusChanged(Reachability::Status status);
};
