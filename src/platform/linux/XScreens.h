#pragma once

#include <QList>

class QScreen;

// Qt's screens and the X screens of one display. Each X screen is a desktop of its own: Qt keeps
// its group of screens (virtual siblings) in a coordinate space that starts at (0, 0), so Qt's
// geometry alone cannot tell which X screen a position is on.

// The X screen number of each of Qt's screens, in Qt's order: Qt lists the screens of X screen
// 0, 1, ... in turn, each X screen's group of screens together, except that the primary screen
// (on the display's default X screen) is moved to the front. `groupOf` gives each screen's group
// (the index of the group's first screen in the list); -1 where the list does not fit the X
// screens.
QList<int> xScreenNumbers(const QList<int> &groupOf, int defaultScreen, int xScreenCount);

// Qt's screens on X screen `xScreen` now (QGuiApplication::screens()), in Qt's order; empty when
// none is.
QList<QScreen *> qtScreensOfXScreen(int xScreen, int defaultScreen, int xScreenCount);
