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

// The marking count at the press of the drag now under way. It stays with the drag until a read
// of a marking made since then starts, or the next press: a hand that holds still mid-drag sets
// off a read before the holder has the marking (a terminal takes it on release), and the read
// after the release must still count from the press.
std::optional<qint64> &markingAtPress()
{
    static std::optional<qint64> count;
    return count;
}

// The read that waits for a marking; a later read takes its place, so a drag is read once.
struct WaitingRead
{
    QPointer<QObject> context;
    std::shared_ptr<Selection::Completion> completion; // emptied by whatever ends the wait
};

WaitingRead &waitingRead()
{
    static WaitingRead read;
    return read;
}

void giveWayToALaterRead()
{
    WaitingRead older = std::exchange(waitingRead(), {});
    if (!older.context)
        return; // none, or it went with its pasteboard
    delete older.context.data();
    if (*older.completion) {
        qInfo().noquote() << "A later read of the drag takes the place of one still waiting for "
                             "its marking";
        QTimer::singleShot(
            0, QCoreApplication::instance(),
            [completion = std::exchange(*older.completion, {})] { completion(QString()); });
    }
}

void readMarkedText(const QPointer<Clipboard> &board, const QDeadlineTimer &deadline,
                    Selection::Completion completion)
{
    markingAtPress().reset(); // this drag's marking is read once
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
    giveWayToALaterRead();
    if (!board->hasMarkedText()) {
        // Nothing can be read (Wayland).
        QTimer::singleShot(0, QCoreApplication::instance(),
                           [completion = std::move(completion)] { completion(QString()); });
        return;
    }
    // Without a press of its own, only a marking from here on counts.
    const qint64 before = markingAtPress().value_or(board->markingCount());
    const QDeadlineTimer deadline(kCopyWaitMs);
    if (board->markingCount() != before) {
        readMarkedText(board, deadline, std::move(completion));
        return;
    }
    // The holder may take the marking over only now (a terminal does on release): the answer
    // still has to come within the second.
    auto *wait = new QObject(board);
    auto pending = std::make_shared<Completion>(std::move(completion));
    waitingRead() = {wait, pending};
    QObject::connect(board, &Clipboard::markingChanged, wait, [board, deadline, wait, pending] {
        waitingRead() = {};
        delete wait; // no more waiting, nor a second call
        readMarkedText(board, deadline, std::exchange(*pending, {}));
    });
    QTimer::singleShot(kCopyWaitMs, wait, [wait, pending] {
        waitingRead() = {};
        delete wait;
        qInfo().noquote() << "The drag marked no new text; nothing is translated";
        std::exchange(*pending, {})(QString());
    });
}
