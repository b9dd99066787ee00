#include "foundation/ui/XVAlertViewManager.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace {
std::function<QWidget *()> &provider()
{
    static std::function<QWidget *()> p;
    return p;
}

QString buttonTitle(const QString &title)
{
    // A lone "&" would otherwise turn into a shortcut marker.
    return QString(title).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

void showAlert(const QString &title, const QString &msg, const QString &first,
               const QString &second, XVAlertViewManager::CompletionHandler handler,
               XVAlertViewManager::Destructive destructive)
{
    using Destructive = XVAlertViewManager::Destructive;
    QWidget *window = XVAlertViewManager::mainWindow();
    auto *box = new QMessageBox(window);
    box->setObjectName(QString::fromLatin1(XVAlertViewManager::alertObjectName));
    static quint64 sequence = 0;
    box->setProperty(XVAlertViewManager::sequenceProperty, ++sequence);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setIcon(QMessageBox::Information);
    box->setTextFormat(Qt::PlainText);
    box->setText(title);
    box->setInformativeText(msg);
    if (second.isEmpty())
        destructive = Destructive::None;
    // The roles only place the buttons; which one Return and Escape take is set below.
    QPushButton *firstButton = box->addButton(
        buttonTitle(first), destructive == Destructive::FirstButton ? QMessageBox::DestructiveRole
                                                                    : QMessageBox::AcceptRole);
    firstButton->setObjectName(QString::fromLatin1(XVAlertViewManager::firstButtonObjectName));
    QPushButton *secondButton = nullptr;
    if (!second.isEmpty()) {
        secondButton = box->addButton(buttonTitle(second), destructive == Destructive::SecondButton
                                                               ? QMessageBox::DestructiveRole
                                                               : QMessageBox::RejectRole);
        secondButton->setObjectName(
            QString::fromLatin1(XVAlertViewManager::secondButtonObjectName));
    }
    // The cancelling button: the second one unless that is the one that destroys.
    QPushButton *cancel =
        secondButton && destructive != Destructive::SecondButton ? secondButton : firstButton;
    QPushButton *byDefault = destructive == Destructive::None ? firstButton : cancel;
    box->setDefaultButton(byDefault);
    box->setEscapeButton(cancel);
    // A sheet: modal to the main window only, when there is one.
    box->setWindowModality(window ? Qt::WindowModal : Qt::ApplicationModal);

    QObject::connect(box, &QMessageBox::finished, box,
                     [box, firstButton, handler = std::move(handler)](int) {
                         const int response = box->clickedButton() == firstButton
                                                  ? XVAlertViewManager::AlertFirstButtonReturn
                                                  : XVAlertViewManager::AlertSecondButtonReturn;
                         if (handler)
                             handler(response);
                     });
    box->open();
}

void onMainThread(std::function<void()> fn)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return;
    QMetaObject::invokeMethod(app, std::move(fn), Qt::QueuedConnection);
}
} // namespace

void XVAlertViewManager::showDoubleBtnAlertViewWithTitle(const QString &title, const QString &msg,
                                                         const QString &leftBtnTitle,
                                                         const QString &rightBtnTitle,
                                                         CompletionHandler completionHandler,
                                                         Destructive destructive)
{
    onMainThread([=, handler = std::move(completionHandler)]() mutable {
        showAlert(title, msg, rightBtnTitle, leftBtnTitle, std::move(handler), destructive);
    });
}

void XVAlertViewManager::showSingleBtnAlertViewWithTitle(const QString &title, const QString &msg,
                                                         const QString &btnTitle,
                                                         CompletionHandler completionHandler)
{
    onMainThread([=, handler = std::move(completionHandler)]() mutable {
        showAlert(title, msg, btnTitle, QString(), std::move(handler), Destructive::None);
    });
}

void XVAlertViewManager::setMainWindowProvider(std::function<QWidget *()> p)
{
    provider() = std::move(p);
}

QWidget *XVAlertViewManager::mainWindow()
{
    return provider() ? provider()() : nullptr;
}
