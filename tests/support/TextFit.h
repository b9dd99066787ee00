#pragma once

#include <QStringList>

class QWidget;

// Whether a window (or a page of one) shows each of its texts whole, as it is laid out now.
namespace TextFit {

// What of `root` and the widgets in it does not show its text whole, one entry per fault naming
// the widget, its text and what it needs against what it has:
// - `root` smaller than its layout needs;
// - a label, button or pop-up narrower or lower than its text (a wrapping label: lower than its
//   lines at its width), or cut by the edge of a widget it lies in, its window's included;
// - a line edit narrower than its placeholder, a table column narrower than its title;
// - a scroll area that scrolls sideways.
// Qt's own parts of a widget (those named "qt_...", and those inside a pop-up button) come with
// their owner, except the texts of a message box.
QStringList problemsOf(QWidget *root);

} // namespace TextFit
