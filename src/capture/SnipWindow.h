#pragma once

#include <QWidget>
#include <functional>

// The frameless panel that covers one whole screen during a capture, above every other window,
// docks and panels included, on every workspace, without a task-bar entry. Escape cancels the
// capture.
class SnipWindow : public QWidget
{
    Q_OBJECT
public:
    explicit SnipWindow(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
