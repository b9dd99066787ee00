#pragma once

#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;

// Tells the user how to turn on the desktop's zoom before the mouse first toggles it, with a
// "不再弹出" box bound to `MagnifyingSwitch`. Closing it only hides it.
class XVMagnifierInstructionsWindow : public QWidget
{
    Q_OBJECT
public:
    explicit XVMagnifierInstructionsWindow(QWidget *parent = nullptr);

    QLabel *titleLabel() const { return m_titleLabel; }
    QPushButton *okButton() const { return m_okButton; }
    QCheckBox *noMoreBtn() const { return m_noMoreBtn; }

    // Fills the three texts in the chosen interface language and fits the window to them: the
    // sentence shows whole, on two lines where a window of reasonable width has room for them.
    void setTexts();
    // Closes (hides) the window.
    void closeWindowAction();
    // Stores the box's state in `MagnifyingSwitch` and announces it with
    // "HadMagnifierSwitchChangeNotifation".
    void setSwitch();

private:
    // The width at which the sentence takes two lines, within the window's bounds.
    int titleWidth() const;
    void fitToTexts();

    QLabel *m_titleLabel;
    QPushButton *m_okButton;
    QCheckBox *m_noMoreBtn;
};
