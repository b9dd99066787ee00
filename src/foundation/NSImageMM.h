#pragma once

#include <QByteArray>
#include <QImage>
#include <QSizeF>
#include <QString>
#include <functional>

class QPainter;

// A transparent ARGB bitmap of size.width x size.height pixels (each truncated to a whole
// number), drawn by `draw` with a painter that is active only during the call.
QImage mm_imageWithSize(const QSizeF &size, const std::function<void(QPainter *)> &draw);

QByteArray mm_PNGData(const QImage &image);
// JPEG at the highest quality.
QByteArray mm_JPEGData(const QImage &image);

// Writes the encoded image to `path`, creating its folder when needed. Refuses an empty path and
// a bare file name without a folder part.
bool mm_writeToFileAsPNG(const QImage &image, const QString &path);
bool mm_writeToFileAsJPEG(const QImage &image, const QString &path);
