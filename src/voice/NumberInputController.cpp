#include "voice/NumberInputController.h"

#include <QtDebug>

namespace {
QString address(const void *sender)
{
    return QString::number(reinterpret_cast<quintptr>(sender), 16);
}
} // namespace

bool NumberInputController::inputText(const QString &text, const void *sender)
{
    qInfo().noquote() << QStringLiteral("inputText:%1, sender:0x%2").arg(text, address(sender));
    return false;
}

void NumberInputController::commitComposition(NumberInputClient *sender)
{
    qInfo().noquote() << QStringLiteral("commitComposition--sender:0x%1").arg(address(sender));
    if (sender)
        sender->insertText(QStringLiteral(" hello "), NumberInputClient::NotFound,
                           NumberInputClient::NotFound);
}

void NumberInputController::activateServer(const void *sender)
{
    qInfo().noquote() << QStringLiteral("---NumberInputController activateServer sender:0x%1---")
                             .arg(address(sender));
}

void NumberInputController::deactivateServer(const void *sender)
{
    qInfo().noquote() << QStringLiteral("---NumberInputController deactivateServer sender:0x%1---")
                             .arg(address(sender));
}
