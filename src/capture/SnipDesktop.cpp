#include "capture/SnipDesktop.h"

#include "capture/SnipGeometry.h"
#include "platform/ScreenGeometry.h"

#include <QCursor>
#include <QDebug>
#include <QGuiApplication>
#include <QPixmap>

namespace {

class QtSnipDesktop final : public SnipDesktop
{
public:
    QList<SnipScreen> screens() override
    {
        QList<SnipScreen> list;
        QScreen *primary = QGuiApplication::primaryScreen();
        auto add = [&](QScreen *s) {
            list.append({s, ScreenGeometry::rectToBottomLeft(QRectF(s->geometry())),
                         s->devicePixelRatio()});
        };
        if (primary)
            add(primary);
        for (QScreen *s : QGuiApplication::screens()) {
            if (s != primary)
                add(s);
        }
        return list;
    }

    QPointF pointerLocation() override { return ScreenGeometry::pixelToBottomLeft(QCursor::pos()); }
    QPointF eventLocation(const QPointF &qtGlobalPosition) override
    {
        return ScreenGeometry::pixelToBottomLeft(qtGlobalPosition);
    }

    QImage screenshot(const SnipScreen &screen) override
    {
        if (!screen.screen)
            return {};
        // The screen whose origin is (0, 0) gives the height that the desktop's top-left
        // coordinates count from.
        const QList<SnipScreen> all = screens();
        double referenceHeight = all.isEmpty() ? 0 : all.first().frame.height();
        for (const SnipScreen &s : all) {
            if (int(s.frame.x()) == 0 && int(s.frame.y()) == 0)
                referenceHeight = s.frame.height();
        }
        qInfo().noquote() << QStringLiteral("screenshot: %1")
                                 .arg(SnipGeometry::rectText(SnipGeometry::topLeftScreenRect(
                                     screen.frame, referenceHeight)));
        QImage image = screen.screen->grabWindow(0).toImage();
        image.setDevicePixelRatio(1);
        return image;
    }
};

std::unique_ptr<SnipDesktop> &installed()
{
    static std::unique_ptr<SnipDesktop> desktop;
    return desktop;
}

} // namespace

SnipDesktop *SnipDesktop::shared()
{
    auto &desktop = installed();
    if (!desktop)
        desktop = std::make_unique<QtSnipDesktop>();
    return desktop.get();
}

std::unique_ptr<SnipDesktop> SnipDesktop::install(std::unique_ptr<SnipDesktop> desktop)
{
    auto previous = std::move(installed());
    installed() = std::move(desktop);
    return previous;
}
