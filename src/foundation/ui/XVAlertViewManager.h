#pragma once

#include <QString>
#include <functional>

class QWidget;

// One- and two-button alert sheets on the main window. Both operations may be called from any
// thread: the alert is built and shown later on the main thread. The handler gets which button
// ended the sheet.
class XVAlertViewManager
{
public:
    enum Response { AlertFirstButtonReturn = 1000, AlertSecondButtonReturn = 1001 };
    using CompletionHandler = std::function<void(int response)>;

    // `rightBtnTitle` is the first button; `leftBtnTitle`, when not empty, the second.
    static void showDoubleBtnAlertViewWithTitle(const QString &title, const QString &msg,
                                                const QString &leftBtnTitle,
                                                const QString &rightBtnTitle,
                                                CompletionHandler completionHandler = {});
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
