#include "translate/Selection.h"

#include "platform/Platform.h"
#include "platform/clipboard/Clipboard.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDebug>
#include <QPointer>
#include <QTimer>
#include <memory>
#include <optional>
#include <utility>

namespace {

// The marking count at the press of the drag now under way; taken by the read that ends it.
std::optional<qint64> &markingAtPress()
{
    static std::optional<qint64> count;
    return count;
}

void readMarkedText(const QPointer<Clipboard> &board, const QDeadlineTimer &deadline,
                    Selection::Completion completion)
{
    board->requestMarkedText(int(deadline.remainingTime()),
                             [board, completion = std::move(completion)](const QString &text) {
                                 if (!text.isEmpty() && board)
                                     board->setString(text);
                                 completion(text);
                             });
}

} // namespace

void Selection::markingMayStart()
{
    markingAtPress() = Platform::get<Clipboard>()->markingCount();
}

void Selection::getText(Completion completion)
{
    const QPointer<Clipboard> board = Platform::get<Clipboard>();
    // Without a press of its own, only a marking from here on counts.
    const qint64 before =
        std::exchange(markingAtPress(), std::nullopt).value_or(board->markingCount());
    if (!board->hasMarkedText()) {
        // Nothing can be read (Wayland).
        QTimer::singleShot(0, QCoreApplication::instance(),
                           [completion = std::move(completion)] { completion(QString()); });
        return;
    }
    const QDeadlineTimer deadline(kCopyWaitMs);
    if (board->markingCount() != before) {
        readMarkedText(board, deadline, std::move(completion));
        return;
    }
    // The holder may take the marking over only now (a terminal does on release): the answer
    // still has to come within the second.
    auto *wait = new QObject(board);
    auto pending = std::make_shared<Completion>(std::move(completion));
    QObject::connect(board, &Clipboard::markingChanged, wait, [board, deadline, wait, pending] {
        delete wait; // no more waiting, nor a second call
        readMarkedText(board, deadline, std::move(*pending));
    });
    QTimer::singleShot(kCopyWaitMs, wait, [wait, pending] {
        delete wait;
        qInfo().noquote() << "The drag marked no new text; nothing is translated";
        (*pending)(QString());
    });
}
