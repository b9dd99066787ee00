#pragma once

#include <QString>
#include <functional>

class QWidget;

// One- and two-button alert sheets on the main window. Both operations may be called from any
// thread: the alert is built and shown later on the main thread. The handler gets which button
// ended the sheet.
//
// Escape (and closing the sheet) always takes the cancelling choice, and a choice that cannot be
// undone is never the default that Return takes: a slip of the finger must not delete anything.
class XVAlertViewManager
{
public:
    enum Response { AlertFirstButtonReturn = 1000, AlertSecondButtonReturn = 1001 };
    using CompletionHandler = std::function<void(int response)>;

    // Which button of a two-button alert carries out something that cannot be undone (a
    // deletion). With none, the first button is the default and the second cancels it; otherwise
    // the other button cancels and is the default.
    enum class Destructive { None, FirstButton, SecondButton };

    // `rightBtnTitle` is the first button; `leftBtnTitle`, when not empty, the second.
    static void showDoubleBtnAlertViewWithTitle(const QString &title, const QString &msg,
                                                const QString &leftBtnTitle,
                                                const QString &rightBtnTitle,
                                                CompletionHandler completionHandler = {},
                                                Destructive destructive = Destructive::None);
    static void showSingleBtnAlertViewWithTitle(const QString &title, const QString &msg,
                                                const QString &btnTitle,
                                                CompletionHandler completionHandler = {});

    // The window the sheets belong to (the application shell installs its main window). Without
    // one, alerts are shown as application-modal dialogs.
    static void setMainWindowProvider(std::function<QWidget *()> provider);
    static QWidget *mainWindow();

    // Object names of every alert box and of its buttons (let tests and the shell find them).
    static constexpr char alertObjectName[] = "XVAlertView";
    static constexpr char firstButtonObjectName[] = "XVAlertFirstButton";
    static constexpr char secondButtonObjectName[] = "XVAlertSecondButton";
    // Property numbering the alerts in the order they were shown.
    static constexpr char sequenceProperty[] = "xvAlertSequence";
};
