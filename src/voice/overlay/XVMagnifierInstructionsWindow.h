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

    // Fills the three texts in the chosen interface language.
    void setTexts();
    // Closes (hides) the window.
    void closeWindowAction();
    // Stores the box's state in `MagnifyingSwitch` and announces it with
    // "HadMagnifierSwitchChangeNotifation".
    void setSwitch();

private:
    QLabel *m_titleLabel;
    QPushButton *m_okButton;
    QCheckBox *m_noMoreBtn;
};
