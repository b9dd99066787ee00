#include "platform/network/Reachability.h"

#include "platform/linux/LinuxPlatform.h"

#include <QCoreApplication>
#include <QNetworkInformation>
#include <QtDebug>

namespace {
// Reachability from Qt's network information backend (NetworkManager on Linux). Where no backend
// loads, or before it answers, the status stays Unknown, which never refuses a request.
class QtReachability final : public Reachability
{
public:
    Status status() const override
    {
        const QNetworkInformation *info = QNetworkInformation::instance();
        if (!m_started || !info)
            return Status::Unknown;
        return map(info);
    }

    void startMonitoring() override
    {
        if (m_started)
            return;
        m_started = true;
        if (!QNetworkInformation::instance() && !QNetworkInformation::loadBackendByFeatures(
                                                    QNetworkInformation::Feature::Reachability)) {
            qInfo().noquote() << "Network reachability is unknown: no network information backend";
            return;
        }
        const QNetworkInformation *info = QNetworkInformation::instance();
        connect(info, &QNetworkInformation::reachabilityChanged, this, [this] { announce(); });
        connect(info, &QNetworkInformation::transportMediumChanged, this, [this] { announce(); });
    }

private:
    static Status map(const QNetworkInformation *info)
    {
        switch (info->reachability()) {
        case QNetworkInformation::Reachability::Unknown:
            return Status::Unknown;
        case QNetworkInformation::Reachability::Disconnected:
        case QNetworkInformation::Reachability::Local:
            return Status::NotReachable;
        case QNetworkInformation::Reachability::Site:
        case QNetworkInformation::Reachability::Online:
            break;
        }
        return info->transportMedium() == QNetworkInformation::TransportMedium::Cellular
                   ? Status::ReachableViaWWAN
                   : Status::ReachableViaWiFi;
    }

    void announce()
    {
        const Status now = status();
        if (now == m_last)
            return;
        m_last = now;
        Q_EMIT statusChanged(now);
    }

    bool m_started = false;
    Status m_last = Status::Unknown;
};
} // namespace

std::unique_ptr<Reachability> createLinuxReachability()
{
    return std::make_unique<QtReachability>();
}
