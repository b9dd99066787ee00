#include "capture/SnipFocusView.h"

#include "foundation/NSColorMM.h"

#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QPainter>
#include <QStyle>

namespace {

constexpr int kSquare = 100;

// Paints the loupe's image on white, scaled up or down to fit, proportions kept.
class LoupeImageView final : public QWidget
{
public:
    LoupeImageView(const QImage *image, QWidget *parent)
        : QWidget(parent)
        , m_image(image)
    {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        if (m_image->isNull())
            return;
        QSizeF size = QSizeF(m_image->size()).scaled(QSizeF(rect().size()), Qt::KeepAspectRatio);
        const QRectF target((width() - size.width()) / 2, (height() - size.height()) / 2,
                            size.width(), size.height());
        painter.drawImage(target, *m_image);
    }

private:
    const QImage *m_image;
};

// The loupe's 1-point white border, drawn over its picture and labels so it shows on all four
// sides (the picture fills the loupe's top, left and right edges).
class LoupeBorder final : public QWidget
{
public:
    explicit LoupeBorder(QWidget *parent)
        : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setPen(QPen(Qt::white, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
};

QLabel *makeLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    QFont font = label->font();
    font.setPixelSize(10);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

} // namespace

SnipFocusView::SnipFocusView(QWidget *parent)
    : QWidget(parent)
{
    setup();
}

void SnipFocusView::setup()
{
    const QColor blue = mm_colorWithHexString("#007AFF");
    setAttribute(Qt::WA_StyledBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setObjectName("SnipFocusView");
    setStyleSheet(QStringLiteral("#SnipFocusView { background: %1; }").arg(blue.name()));
    auto *shadow = new QGraphicsDropShadowEffect(this);
    shadow->setColor(QColor(0, 0, 0, 51));
    shadow->setBlurRadius(8); // a blur radius of twice the shadow radius looks the same
    shadow->setOffset(0, 0);
    setGraphicsEffect(shadow);
    resize(expectSize());

    m_imageView = new LoupeImageView(&m_image, this);
    m_imageView->setGeometry(0, 0, kSquare, kSquare);
    // The cross-hair lies over the image.
    auto *horizontal = new QWidget(m_imageView);
    auto *vertical = new QWidget(m_imageView);
    for (QWidget *line : {horizontal, vertical}) {
        line->setAutoFillBackground(true);
        QPalette palette = line->palette();
        palette.setColor(QPalette::Window, blue);
        line->setPalette(palette);
    }
    horizontal->setGeometry(0, kSquare / 2, kSquare, 1);
    vertical->setGeometry(kSquare / 2, 0, 1, kSquare);

    m_locationTextField = makeLabel(QString(), this);
    m_locationTextField->setObjectName(QStringLiteral("locationTextField"));
    m_sizeTextFiled = makeLabel(QString(), this);
    m_sizeTextFiled->setObjectName(QStringLiteral("sizeTextFiled"));
    setTexts(QStringLiteral("坐标: (0, 0)"), QStringLiteral("尺寸: (0, 0)"));

    m_border = new LoupeBorder(this);
    m_border->setGeometry(rect());
    m_border->raise();
}

void SnipFocusView::setTexts(const QString &location, const QString &size)
{
    m_locationTextField->setText(location);
    m_sizeTextFiled->setText(size);
    placeLabels();
}

void SnipFocusView::placeLabels()
{
    m_locationTextField->adjustSize();
    m_sizeTextFiled->adjustSize();
    // 5 points in from the side the interface reads from, one under the other below the square.
    const QRect location(QPoint(5, kSquare + 2), m_locationTextField->size());
    const QRect size(QPoint(5, location.bottom() + 1), m_sizeTextFiled->size());
    m_locationTextField->setGeometry(QStyle::visualRect(layoutDirection(), rect(), location));
    m_sizeTextFiled->setGeometry(QStyle::visualRect(layoutDirection(), rect(), size));
}

void SnipFocusView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_border)
        m_border->setGeometry(rect());
    if (m_sizeTextFiled)
        placeLabels();
}

void SnipFocusView::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LayoutDirectionChange && m_sizeTextFiled)
        placeLabels();
}

void SnipFocusView::setImage(const QImage &image)
{
    m_image = image;
    m_imageView->update();
}
