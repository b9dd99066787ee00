#pragma once

#include <QColor>
#include <QString>

// Colours from "#RRGGBB" texts and from 0-255 components. Only "#" plus exactly six hex digits
// (either case) is a colour; any other text, the empty one included, gives white.
QColor mm_colorWithHexString(const QString &hex);
QColor mm_colorWithHexString(const QString &hex, double alpha);
QColor mm_colorWithIntR(int r, int g, int b);
QColor mm_colorWithIntR(int r, int g, int b, double alhpa);
// Light random colour: each component in 0.61 ... 1.00, in steps of 0.01.
QColor mm_randomColor();
