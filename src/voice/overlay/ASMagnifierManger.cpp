#include "voice/overlay/ASMagnifierManger.h"

#include "platform/ScreenGeometry.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QRegion>
#include <QScreen>
#include <QWidget>

namespace {

QImage grabDesktop()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    // The whole virtual desktop; an empty image where the platform offers no screen images.
    const QRect desktop = screen->virtualGeometry();
    return screen->grabWindow(0, desktop.x(), desktop.y(), desktop.width(), desktop.height())
        .toImage();
}

QWidget *overlayWindow()
{
    auto *window =
        new QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                                 Qt::WindowDoesNotAcceptFocus | Qt::WindowTransparentForInput);
    window->setAttribute(Qt::WA_ShowWithoutActivating);
    return window;
}

} // namespace

ASMagnifierManger *ASMagnifierManger::sharedInstance()
{
    static auto *instance = new ASMagnifierManger();
    return instance;
}

ASMagnifierManger::ASMagnifierManger(ScreenGrabber grabber)
    : m_grabber(grabber ? std::move(grabber) : ScreenGrabber(&grabDesktop))
{
    initParameter();
}

ASMagnifierManger::~ASMagnifierManger()
{
    delete m_speechWindow.data();
}

ASMagnifierManger *ASMagnifierManger::copy()
{
    initParameter();
    return this;
}

void ASMagnifierManger::initParameter()
{
    setMagnifierWidth(80);
    m_magStyle = 0;
    m_magnification = 1.5f;
}

void ASMagnifierManger::setMagnification(float magnification)
{
    if (magnification > 1.0f)
        m_magnification = magnification;
}

void ASMagnifierManger::setMagnifierWidth(float width)
{
    m_magnifierWidth = width;
    if (m_cutImageView)
        applyCropViewShape();
}

void ASMagnifierManger::applyCropViewShape()
{
    const int w = qRound(m_magnifierWidth);
    m_cutImageView->setGeometry(0, 0, w, w);
    m_cutImageView->setStyleSheet(
        QStringLiteral("border: 1px solid #808080; border-radius: %1px;").arg(w / 2));
    m_cutImageView->setMask(QRegion(0, 0, w, w, QRegion::Ellipse));
}

QWidget *ASMagnifierManger::speechWindow()
{
    if (!m_speechWindow) {
        const int w = qRound(m_magnifierWidth);
        m_speechWindow = overlayWindow();
        m_speechWindow->setAttribute(Qt::WA_TranslucentBackground);
        m_speechWindow->setObjectName(QStringLiteral("magnifierWindow"));
        const QRectF frame = ScreenGeometry::rectFromBottomLeft(QRectF(-w / 2.0, -w / 2.0, w, w));
        m_speechWindow->setGeometry(frame.toRect());
        m_speechWindow->setMask(QRegion(0, 0, w, w, QRegion::Ellipse));
        cutImageView()->setParent(m_speechWindow);
    }
    return m_speechWindow;
}

QLabel *ASMagnifierManger::cutImageView()
{
    if (!m_cutImageView) {
        m_cutImageView = new QLabel(m_speechWindow);
        m_cutImageView->setScaledContents(true);
        applyCropViewShape();
    }
    return m_cutImageView;
}

QImage ASMagnifierManger::snapshot(const QPointF &point, const QRectF &rect)
{
    const QImage screen = m_grabber();
    if (screen.isNull() || rect.isEmpty())
        return {};
    // The area under the point that, enlarged m times, fills the window: w / m points across,
    // centred on the point. The image counts from the top left of the desktop.
    const double side = m_magnifierWidth / m_magnification;
    const QPointF topLeft = ScreenGeometry::pointFromBottomLeft(point);
    const double ratio = screen.devicePixelRatio();
    const QRectF desktop = QGuiApplication::primaryScreen()
                               ? QRectF(QGuiApplication::primaryScreen()->virtualGeometry())
                               : QRectF();
    const QRectF crop((topLeft.x() - desktop.x() - side / 2) * ratio,
                      (topLeft.y() - desktop.y() - side / 2) * ratio, side * ratio, side * ratio);
    QImage out(rect.size().toSize(), QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter painter(&out);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(QPointF(0, 0), rect.size()), screen, crop);
    return out;
}

void ASMagnifierManger::magnifier_touchesPoint(const QPointF &point)
{
    const double w = m_magnifierWidth;
    const QRectF rect(point.x() - w / 2, point.y() - w / 2, w, w);
    m_cutScreenImage = snapshot(point, rect);
    QWidget *window = speechWindow();
    cutImageView()->setPixmap(QPixmap::fromImage(m_cutScreenImage));
    // Window origin: the rectangle's bottom-left corner, so the window is centred on the point.
    const QRectF frame = ScreenGeometry::rectFromBottomLeft(
        QRectF(rect.topLeft(), QSizeF(window->width(), window->height())));
    window->move(frame.topLeft().toPoint());
    window->show();
    window->raise();
}

void ASMagnifierManger::magnifier_touchesEnded()
{
    if (m_speechWindow)
        m_speechWindow->hide();
}
