#pragma once

#include <QFont>

// Font sizes in the views are points of a 1x screen, which are Qt's device-independent pixels, so
// a size is always set as a pixel size (a point size would draw about a third larger at 96 dpi).
// Returns `base` (the application font by default) at `size` pixels.
QFont mm_fontOfSize(int size, QFont base = QFont());
