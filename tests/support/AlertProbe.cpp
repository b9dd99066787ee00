#include "support/AlertProbe.h"

#include "foundation/ui/XVAlertViewManager.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <algorithm>

namespace {
QPushButton *button(QMessageBox *box, int index)
{
    const char *name = index == 0 ? XVAlertViewManager::firstButtonObjectName
                                  : XVAlertViewManager::secondButtonObjectName;
    return box->findChild<QPushButton *>(QString::fromLatin1(name));
}
} // namespace

QList<QMessageBox *> AlertProbe::visibleAlerts()
{
    QList<QMessageBox *> alerts;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        auto *box = qobject_cast<QMessageBox *>(w);
        if (box && box->isVisible() &&
            box->objectName() == QLatin1String(XVAlertViewManager::alertObjectName))
            alerts << box;
    }
    std::sort(alerts.begin(), alerts.end(), [](QMessageBox *a, QMessageBox *b) {
        return a->property(XVAlertViewManager::sequenceProperty).toULongLong() <
               b->property(XVAlertViewManager::sequenceProperty).toULongLong();
    });
    return alerts;
}

QMessageBox *AlertProbe::waitForAlert(int timeoutMs)
{
    (void)QTest::qWaitFor([] { return !visibleAlerts().isEmpty(); }, timeoutMs);
    const auto alerts = visibleAlerts();
    return alerts.isEmpty() ? nullptr : alerts.first();
}

QList<QMessageBox *> AlertProbe::settledAlerts()
{
    // Alerts are shown through queued calls; two rounds let nested queued work run too.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    return visibleAlerts();
}

QStringList AlertProbe::buttonTitles(QMessageBox *box)
{
    QStringList titles;
    for (int i = 0; i < 2; ++i) {
        if (QPushButton *b = button(box, i))
            titles << b->text().replace(QStringLiteral("&&"), QStringLiteral("&"));
    }
    return titles;
}

bool AlertProbe::clickButton(QMessageBox *box, int index)
{
    QPushButton *b = button(box, index);
    if (!b)
        return false;
    QPointer<QMessageBox> guard(box);
    b->click();
    return QTest::qWaitFor([guard] { return !guard || !guard->isVisible(); }, 5000);
}

void AlertProbe::dismissAll()
{
    for (QMessageBox *box : settledAlerts())
        clickButton(box, 0);
}
