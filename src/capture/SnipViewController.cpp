#include "capture/SnipViewController.h"

#include "capture/SnipFocusView.h"
#include "capture/SnipGeometry.h"
#include "foundation/NSColorMM.h"
#include "platform/ScreenGeometry.h"

#include <QDebug>
#include <QMouseEvent>
#include <QPainter>
#include <exception>

namespace {

// Shows the still image over the whole window, scaled down to the window's point size.
class StillImageView final : public QWidget
{
public:
    StillImageView(const QImage *image, QWidget *parent)
        : QWidget(parent)
        , m_image(image)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::black);
        if (m_image->isNull())
            return;
        QSizeF size = QSizeF(m_image->size());
        if (size.width() > width() || size.height() > height())
            size.scale(QSizeF(rect().size()), Qt::KeepAspectRatio);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRectF(QPointF(0, 0), size), *m_image);
    }

private:
    const QImage *m_image;
};

} // namespace

SnipViewController::SnipViewController(QWidget *parent)
    : QWidget(parent)
{
    viewDidLoad();
}

void SnipViewController::setImage(const QImage &image)
{
    m_image = image;
    m_imageView->update();
}

void SnipViewController::viewDidLoad()
{
    m_imageView = new StillImageView(&m_image, this);

    m_rectView = new QWidget(this);
    m_rectView->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_rectView->setAttribute(Qt::WA_StyledBackground);
    m_rectView->setObjectName("SnipRect");
    m_rectView->setStyleSheet(
        QStringLiteral("#SnipRect { background: rgba(0, 122, 255, 51); border: 1px solid %1; }")
            .arg(mm_colorWithHexString("#007AFF").name()));
    m_rectView->setGeometry(0, 0, 0, 0);

    m_focusView = new SnipFocusView(this);
    m_focusView->hide();
}

void SnipViewController::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_imageView->setGeometry(rect());
    if (!m_targetRect.isEmpty())
        m_rectView->setGeometry(childGeometry(m_targetRect));
}

QRectF SnipViewController::windowFrame() const
{
    const QWidget *w = m_window ? m_window.data() : static_cast<const QWidget *>(this);
    return ScreenGeometry::rectToBottomLeft(QRectF(w->geometry()));
}

QRect SnipViewController::childGeometry(const QRectF &r) const
{
    return QRectF(r.x(), height() - r.y() - r.height(), r.width(), r.height()).toRect();
}

QString SnipViewController::windowText() const
{
    QString text;
    QDebug(&text).nospace() << m_window.data();
    return text;
}

void SnipViewController::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    qInfo().noquote() << QStringLiteral("鼠标按下 %1").arg(windowText());
    m_isStart = true;
    m_startPoint =
        SnipGeometry::rounded(SnipDesktop::shared()->eventLocation(event->globalPosition()));
    if (m_startBlock)
        m_startBlock();
}

void SnipViewController::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton) || !m_isStart)
        return;
    m_endPoint =
        SnipGeometry::rounded(SnipDesktop::shared()->eventLocation(event->globalPosition()));
    updateRectFrame();
    updateFocusFrame();
}

void SnipViewController::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    qInfo().noquote() << QStringLiteral("鼠标起来 %1").arg(windowText());
    if (!m_isStart)
        return;
    m_isStart = false;
    if (!SnipGeometry::yieldsImage(m_targetRect)) {
        if (m_endBlock)
            m_endBlock(QImage());
        return;
    }
    // The end block ends the whole session; whatever it throws must not reach Qt's event loop.
    try {
        const QImage cropped = crop();
        if (m_endBlock)
            m_endBlock(cropped);
    } catch (const std::exception &e) {
        qWarning().noquote() << QStringLiteral("截取图片异常 %1").arg(QString::fromUtf8(e.what()));
        if (m_endBlock)
            m_endBlock(QImage());
    } catch (...) {
        qWarning().noquote() << QStringLiteral("截取图片异常 %1").arg("unknown exception");
        if (m_endBlock)
            m_endBlock(QImage());
    }
}

QImage SnipViewController::crop() const
{
    if (m_image.isNull())
        return {};
    const QRectF px =
        SnipGeometry::pixelRectForCrop(m_targetRect, m_screen.scale, m_image.height());
    QImage cropped = m_image.copy(px.toRect());
    cropped.setDevicePixelRatio(1);
    return cropped;
}

void SnipViewController::updateRectFrame()
{
    m_targetRect = SnipGeometry::selectionRect(m_startPoint, m_endPoint, windowFrame());
    m_rectView->setGeometry(childGeometry(m_targetRect));
}

void SnipViewController::updateFocusFrame()
{
    if (m_focusView->isHidden())
        return;
    const QRectF frame = windowFrame();
    const QPointF clamped = SnipGeometry::clamped(SnipDesktop::shared()->pointerLocation(), frame);
    const QPointF p = SnipGeometry::rounded(clamped - frame.topLeft());

    m_focusView->setGeometry(childGeometry(SnipGeometry::loupeFrame(p, frame.width())));
    m_focusView->raise();
    m_focusView->setTexts(SnipGeometry::coordinatesLabel(p, frame.height()),
                          SnipGeometry::sizeLabel(m_isStart, m_targetRect));
    m_focusView->setImage(loupeImage(p, frame));
}

QImage SnipViewController::loupeImage(const QPointF &p, const QRectF &frame) const
{
    if (m_image.isNull())
        return {};
    const double scale = m_screen.scale;
    const QRectF sample = SnipGeometry::loupeSample(p, scale);
    const QRectF bounds(0, 0, frame.width() * scale, frame.height() * scale);
    const double imageHeight = m_image.height();
    // The sample is in pixels already: turned upside down and made integral like a crop.
    auto flipped = [&](const QRectF &r) {
        return SnipGeometry::pixelRectForCrop(r, 1, imageHeight).toRect();
    };
    if (bounds.contains(sample))
        return m_image.copy(flipped(sample));

    // Past the screen's edge the sample shows black.
    QImage canvas(int(sample.width()), int(sample.height()), QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::black);
    const QRectF inside = bounds.intersected(sample);
    if (!inside.isEmpty()) {
        QPainter painter(&canvas);
        // Bottom-up offset within the sample, turned to the canvas's top-down rows.
        const double x = inside.x() - sample.x();
        const double yUp = inside.y() - sample.y();
        const QRectF target(x, canvas.height() - yUp - inside.height(), inside.width(),
                            inside.height());
        painter.drawImage(target, m_image.copy(flipped(inside)));
    }
    return canvas;
}

void SnipViewController::showAndUpdateFocusView()
{
    m_focusView->show();
    updateFocusFrame();
}

void SnipViewController::hiddenFocusView()
{
    m_focusView->hide();
}
