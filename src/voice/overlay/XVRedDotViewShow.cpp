#include "voice/overlay/XVRedDotViewShow.h"

#include "foundation/MMEventMonitor.h"
#include "foundation/XVUserInfoData.h"

#include <QCursor>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <QWidget>

namespace {

constexpr double kBaseRadius = 15.0;
// The corner radius stays 15 whatever the size: the dot is round only at factor 1.0.
constexpr double kCornerRadius = 15.0;

// A window shaped to its rounded rectangle by a mask, which needs no compositor.
class DotWindow final : public QWidget
{
public:
    DotWindow()
        : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                               Qt::WindowDoesNotAcceptFocus | Qt::WindowTransparentForInput |
                               Qt::X11BypassWindowManagerHint)
    {
        // Bypassing the window manager keeps the dot above every window and on whichever
        // workspace is active.
        setAttribute(Qt::WA_ShowWithoutActivating);
        setObjectName(QStringLiteral("redDotWindow"));
    }

    QColor color() const { return m_color; }
    void setColor(const QColor &color)
    {
        m_color = color;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_color);
        painter.drawPath(shape());
    }
    void resizeEvent(QResizeEvent *) override
    {
        setMask(QRegion(shape().toFillPolygon().toPolygon()));
    }

private:
    QPainterPath shape() const
    {
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()), kCornerRadius, kCornerRadius);
        return path;
    }

    QColor m_color = Qt::red;
};

} // namespace

XVRedDotViewShow *XVRedDotViewShow::sharedXVRedDotViewShow()
{
    static auto *instance = new XVRedDotViewShow();
    return instance;
}

XVRedDotViewShow::XVRedDotViewShow() = default;

XVRedDotViewShow::~XVRedDotViewShow()
{
    m_eventMonitor.reset();
    delete m_speechWindow.data();
}

QWidget *XVRedDotViewShow::speechWindow()
{
    if (!m_speechWindow)
        m_speechWindow = new DotWindow;
    return m_speechWindow;
}

QRect XVRedDotViewShow::dotFrame(QPoint pointer, double largeNum)
{
    const double r = kBaseRadius * largeNum;
    const int side = qRound(2 * r);
    return QRect(qRound(pointer.x() - r), qRound(pointer.y() - r), side, side);
}

void XVRedDotViewShow::placeAtPointer()
{
    speechWindow()->setGeometry(
        dotFrame(QCursor::pos(), XVUserInfoData::sharedXVUserInfoData()->largeNum()));
}

void XVRedDotViewShow::showView()
{
    auto *dot = static_cast<DotWindow *>(speechWindow());
    dot->setColor(XVUserInfoData::sharedXVUserInfoData()->digitalLaserColor());
    placeAtPointer();
    dot->show();
    dot->raise();
    beginEventMonitor();
}

void XVRedDotViewShow::beginEventMonitor()
{
    // Only plain moves: while a button is held the dot stays put until the next plain move.
    m_eventMonitor = MMEventMonitor::bothMonitorWithEvent(
        MonitoredEvent::maskBit(MonitoredEvent::MouseMoved), [this](const MonitoredEvent &event) {
            if (event.type == MonitoredEvent::MouseMoved)
                placeAtPointer();
        });
    m_eventMonitor->start();
}

void XVRedDotViewShow::dismissView()
{
    m_eventMonitor.reset();
    if (m_speechWindow)
        m_speechWindow->hide();
}
