#pragma once

#include <QList>
#include <QStringList>

class QMessageBox;

// Finds and answers the alert sheets of XVAlertViewManager in widget tests.
namespace AlertProbe {
// Visible alerts, oldest first.
QList<QMessageBox *> visibleAlerts();
// Waits (processing events) until an alert is visible; nullptr when none shows up in time.
QMessageBox *waitForAlert(int timeoutMs = 5000);
// Lets queued alert requests run, then returns the visible alerts.
QList<QMessageBox *> settledAlerts();
// The button titles, first button first.
QStringList buttonTitles(QMessageBox *box);
// Clicks the first (0) or second (1) button and waits until the alert is gone.
bool clickButton(QMessageBox *box, int index);
// Closes every visible alert with its first button.
void dismissAll();
} // namespace AlertProbe
