#pragma once

#include <QRect>
#include <functional>

class ImageButton;
class QLabel;
class QWidget;

// Small pieces the translation panel's boxes share.

// Sets the label's font to `pixelSize` pixels and its text colour to #333333 in the light
// appearance and white in the dark one.
void setupPanelTextLabel(QLabel *label, int pixelSize);

// The "复制" image button of a text box; a click runs `clicked` while `parent` lives.
ImageButton *makeCopyButton(QWidget *parent, std::function<void()> clicked);

// Where the copy button sits in a box `boxHeight` points tall: 26 points square, 12 from the
// left and 6 from the bottom, inside the box's 36-point strip.
QRect copyButtonFrame(int boxHeight);

// Where `frame`, given from the left edge of `box`, goes in it: mirrored from the right edge
// when the panel reads right to left (Arabic and Persian).
QRect placedFrame(const QWidget *box, const QRect &frame);
