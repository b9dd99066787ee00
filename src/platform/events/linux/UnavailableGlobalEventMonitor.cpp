#include "platform/events/GlobalEventMonitor.h"

#include <QDebug>

namespace {

// Stands in until the X11 monitor is there: watches nothing and says so once.
class UnavailableGlobalEventMonitor final : public GlobalEventMonitor
{
public:
    bool isAvailable() override { return false; }
    Token addMonitor(quint64, Handler) override
    {
        if (!m_logged) {
            qWarning().noquote() << "Global event monitor unavailable: events of other "
                                    "applications are not watched";
            m_logged = true;
        }
        return 0;
    }
    void removeMonitor(Token) override {}

private:
    bool m_logged = false;
};

} // namespace

std::unique_ptr<GlobalEventMonitor> GlobalEventMonitor::createDefault()
{
    return std::make_unique<UnavailableGlobalEventMonitor>();
}
