#pragma once

class QWidget;

// Interface files (.ui) can only give fonts in points; the sizes in them are the same 1x-screen
// points as everywhere else. Sets each font size given on `root` or a widget inside it as that
// many pixels (see mm_fontOfSize).
void mm_useFontSizesAsPixels(QWidget *root);
