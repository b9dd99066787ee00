#include "foundation/ui/MMSvgIcon.h"

#include <QApplication>
#include <QIconEngine>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

#include <memory>

namespace {

class SvgIconEngine final : public QIconEngine
{
public:
    explicit SvgIconEngine(const QString &fileName)
        : m_fileName(fileName)
    {}

    // The picture's own proportions, as large as fits in `size`.
    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        const QSize natural = renderer().defaultSize();
        return natural.isEmpty() ? QSize() : natural.scaled(size, Qt::KeepAspectRatio);
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        const QSize fitted = actualSize(size, mode, state);
        if (fitted.isEmpty())
            return QPixmap();
        const QString key = QStringLiteral("mm_svgIcon:%1:%2x%3:%4")
                                .arg(m_fileName)
                                .arg(fitted.width())
                                .arg(fitted.height())
                                .arg(int(mode));
        QPixmap drawn;
        if (QPixmapCache::find(key, &drawn))
            return drawn;
        QImage image(fitted, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer().render(&painter);
        painter.end();
        drawn = QPixmap::fromImage(std::move(image));
        if (mode != QIcon::Normal && qobject_cast<QApplication *>(QCoreApplication::instance())) {
            QStyleOption option;
            option.palette = QApplication::palette();
            drawn = QApplication::style()->generatedIconPixmap(mode, drawn, &option);
        }
        QPixmapCache::insert(key, drawn);
        return drawn;
    }

    // Drawn at the device's pixel ratio, centred in `rect`.
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        QPixmap drawn = pixmap((QSizeF(rect.size()) * ratio).toSize(), mode, state);
        if (drawn.isNull())
            return;
        drawn.setDevicePixelRatio(ratio);
        const QSizeF shown = QSizeF(drawn.size()) / ratio;
        const QPointF corner(rect.x() + (rect.width() - shown.width()) / 2,
                             rect.y() + (rect.height() - shown.height()) / 2);
        painter->drawPixmap(QRectF(corner, shown), drawn, QRectF(drawn.rect()));
    }

    QIconEngine *clone() const override { return new SvgIconEngine(*this); }
    QString key() const override { return QStringLiteral("svg"); }
    bool isNull() override { return !renderer().isValid(); }

private:
    // Read on first use, then shared by the copies QIcon makes.
    QSvgRenderer &renderer()
    {
        if (!m_renderer)
            m_renderer = std::make_shared<QSvgRenderer>(m_fileName);
        return *m_renderer;
    }

    QString m_fileName;
    std::shared_ptr<QSvgRenderer> m_renderer;
};

} // namespace

QIcon mm_svgIcon(const QString &fileName)
{
    return QIcon(new SvgIconEngine(fileName));
}
