#pragma once

#include <QIcon>
#include <QString>

// The app's artwork (resources/app/images) by image name, drawn from its SVG (mm_svgIcon). Each
// image is read once and its icon shared: the switches flip between two of them.
QIcon appImage(const QString &name);
