#pragma once

#include <QWidget>
#include <memory>

class QTextEdit;

namespace Ui {
class XVCheckUpdateWindow;
}

// The window that offers a newer version of the application; its outlets come from the interface
// file "XVCheckUpdateWindow". It has no behaviour of its own: CheckUpdateInfo fills and drives it.
class XVCheckUpdateWindow : public QWidget
{
    Q_OBJECT
public:
    explicit XVCheckUpdateWindow(QWidget *parent = nullptr);
    ~XVCheckUpdateWindow() override;

    Ui::XVCheckUpdateWindow *ui() const { return m_ui.get(); }
    // The release notes, created in code inside the notes' scroll view.
    QTextEdit *imfomationTextView() const { return m_imfomationTextView; }
    void setImfomationTextView(QTextEdit *view) { m_imfomationTextView = view; }

private:
    std::unique_ptr<Ui::XVCheckUpdateWindow> m_ui;
    QTextEdit *m_imfomationTextView = nullptr;
};
