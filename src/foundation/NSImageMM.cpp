#include "foundation/NSImageMM.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QPainter>

QImage mm_imageWithSize(const QSizeF &size, const std::function<void(QPainter *)> &draw)
{
    const int w = int(size.width());
    const int h = int(size.height());
    if (w <= 0 || h <= 0)
        return {};
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (draw) {
        QPainter painter(&image);
        painter.save();
        draw(&painter);
        painter.restore();
    }
    return image;
}

namespace {
QByteArray encode(const QImage &image, const char *format, int quality)
{
    QByteArray data;
    if (image.isNull())
        return data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, format, quality))
        data.clear();
    return data;
}

bool writeEncoded(const QByteArray &data, const QString &path)
{
    if (path.isEmpty() || data.isEmpty())
        return false;
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return false; // a bare file name has no folder part
    const QString folder = slash == 0 ? QStringLiteral("/") : path.left(slash);
    if (!QDir().mkpath(folder))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(data) == data.size();
}
} // namespace

QByteArray mm_PNGData(const QImage &image)
{
    return encode(image, "PNG", -1);
}

QByteArray mm_JPEGData(const QImage &image)
{
    return encode(image, "JPEG", 100);
}

bool mm_writeToFileAsPNG(const QImage &image, const QString &path)
{
    return writeEncoded(mm_PNGData(image), path);
}

bool mm_writeToFileAsJPEG(const QImage &image, const QString &path)
{
    return writeEncoded(mm_JPEGData(image), path);
}
