#pragma once

#include <QIcon>
#include <QString>

// An icon drawn from the SVG file `fileName` at whatever size and pixel ratio it is shown: what
// QIcon does with a .svg file through Qt's SVG icon plugin, without loading the plugin (the app
// links Qt SVG itself, and the plugin's loading was a good part of the main window's start-up).
// Disabled and selected looks come from the style; drawn pixmaps are kept in QPixmapCache.
QIcon mm_svgIcon(const QString &fileName);
