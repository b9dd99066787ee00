#include "foundation/NSPasteboardMM.h"
#include "platform/clipboard/Clipboard.h"
#include "platform/linux/LinuxPlatform.h"
#include "platform/linux/X11Session.h"
#include "support/PrivateDesktop.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QSignalSpy>
#include <QSocketNotifier>
#include <QTest>

#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>

namespace {

// Another X client that holds the marked text (it owns the primary selection) and answers the
// requests for it as its mode says, as the selection protocol has it (Latin1Answer answers a
// request for UTF-8 with Latin-1 of type STRING, as some older programs do).
class MarkedTextHolder
{
public:
    enum Mode { Utf8, Latin1Only, Latin1Answer, InParts, Silent };

    MarkedTextHolder(Mode mode, QByteArray text)
        : m_mode(mode)
        , m_text(std::move(text))
        , m_c(xcb_connect(nullptr, nullptr))
    {
        xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data;
        m_window = xcb_generate_id(m_c);
        xcb_create_window(m_c, XCB_COPY_FROM_PARENT, m_window, screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        m_utf8 = internAtom(m_c, "UTF8_STRING");
        m_incr = internAtom(m_c, "INCR");
        xcb_set_selection_owner(m_c, m_window, XCB_ATOM_PRIMARY, XCB_CURRENT_TIME);
        // A round trip: the server handles the clients in no set order, so a request of the test
        // sent next could still find the selection without holder.
        std::free(xcb_get_input_focus_reply(m_c, xcb_get_input_focus(m_c), nullptr));
        m_notifier =
            std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(m_c), QSocketNotifier::Read);
        QObject::connect(m_notifier.get(), &QSocketNotifier::activated, m_notifier.get(),
                         [this] { answer(); });
    }
    ~MarkedTextHolder()
    {
        m_notifier.reset();
        xcb_disconnect(m_c);
    }
    MarkedTextHolder(const MarkedTextHolder &) = delete;
    MarkedTextHolder &operator=(const MarkedTextHolder &) = delete;

private:
    void answer()
    {
        while (xcb_generic_event_t *event = xcb_poll_for_event(m_c)) {
            if ((event->response_type & 0x7f) == XCB_SELECTION_REQUEST && m_mode != Silent)
                reply(*reinterpret_cast<xcb_selection_request_event_t *>(event));
            std::free(event);
        }
    }

    void reply(const xcb_selection_request_event_t &request)
    {
        xcb_selection_notify_event_t notify{};
        notify.response_type = XCB_SELECTION_NOTIFY;
        notify.time = request.time;
        notify.requestor = request.requestor;
        notify.selection = request.selection;
        notify.target = request.target;
        notify.property = XCB_ATOM_NONE; // refused
        const xcb_atom_t offered = m_mode == Latin1Only ? xcb_atom_t(XCB_ATOM_STRING) : m_utf8;
        if (m_mode == InParts) {
            const quint32 size = quint32(m_text.size());
            xcb_change_property(m_c, XCB_PROP_MODE_REPLACE, request.requestor, request.property,
                                m_incr, 32, 1, &size);
            notify.property = request.property;
        } else if (m_mode == Latin1Answer && request.target == m_utf8) {
            xcb_change_property(m_c, XCB_PROP_MODE_REPLACE, request.requestor, request.property,
                                XCB_ATOM_STRING, 8, uint32_t(m_text.size()), m_text.constData());
            notify.property = request.property;
        } else if (request.target == offered) {
            xcb_change_property(m_c, XCB_PROP_MODE_REPLACE, request.requestor, request.property,
                                offered, 8, uint32_t(m_text.size()), m_text.constData());
            notify.property = request.property;
        }
        xcb_send_event(m_c, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char *>(&notify));
        xcb_flush(m_c);
    }

    Mode m_mode;
    QByteArray m_text;
    xcb_connection_t *m_c;
    xcb_window_t m_window = 0;
    xcb_atom_t m_utf8 = XCB_ATOM_NONE;
    xcb_atom_t m_incr = XCB_ATOM_NONE;
    std::unique_ptr<QSocketNotifier> m_notifier;
};

} // namespace

// The Linux pasteboard and marked text on an X server of the test's own.
class tst_Clipboard : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void textAndChanges();
    void fileCopyFromAnotherApplication();
    void markedTextIsAskedOfItsHolder_data();
    void markedTextIsAskedOfItsHolder();
};

void tst_Clipboard::textAndChanges()
{
    auto board = createLinuxClipboard();
    QSignalSpy changes(board.get(), &Clipboard::changed);
    const qint64 before = board->changeCount();

    QVERIFY(mm_generalPasteboardSetString(QStringLiteral("粘贴 & paste"), board.get()));
    QTRY_COMPARE(board->string(), QStringLiteral("粘贴 & paste"));
    QCOMPARE(board->firstKind(), Clipboard::Kind::Text);
    QTRY_VERIFY(board->changeCount() > before);
    QVERIFY(!changes.isEmpty());
    QCOMPARE(changes.last().at(0).toLongLong(), board->changeCount());

    QVERIFY(!mm_generalPasteboardSetString(QString(), board.get()));
    QTRY_VERIFY(board->string().isEmpty());
}

void tst_Clipboard::fileCopyFromAnotherApplication()
{
    auto board = createLinuxClipboard();
    auto *mime = new QMimeData;
    mime->setUrls({QUrl::fromLocalFile("/tmp/report one.pdf"), QUrl("https://example.invalid/x")});
    QGuiApplication::clipboard()->setMimeData(mime);
    QTRY_COMPARE(board->firstKind(), Clipboard::Kind::FileUrl);
    QCOMPARE(board->fileUrls(), QList<QUrl>{QUrl::fromLocalFile("/tmp/report one.pdf")});
}

void tst_Clipboard::markedTextIsAskedOfItsHolder_data()
{
    QTest::addColumn<int>("mode"); // -1: nobody holds marked text
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<QString>("read");
    QTest::newRow("UTF-8") << int(MarkedTextHolder::Utf8) << QString("标记的 text").toUtf8()
                           << QString("标记的 text");
    QTest::newRow("a holder of Latin-1 only")
        << int(MarkedTextHolder::Latin1Only) << QByteArray("caf\xe9") << QString("café");
    QTest::newRow("Latin-1 in answer to a request for UTF-8")
        << int(MarkedTextHolder::Latin1Answer) << QByteArray("caf\xe9") << QString("café");
    QTest::newRow("sent in parts: longer than read")
        << int(MarkedTextHolder::InParts) << QByteArray(4 << 20, 'a') << QString();
    QTest::newRow("the holder never answers")
        << int(MarkedTextHolder::Silent) << QByteArray("hello") << QString();
    QTest::newRow("nothing marked") << -1 << QByteArray() << QString();
}

void tst_Clipboard::markedTextIsAskedOfItsHolder()
{
    QFETCH(int, mode);
    QFETCH(QByteArray, sent);
    QFETCH(QString, read);
    auto board = createLinuxClipboard();
    QVERIFY(board->hasMarkedText());
    QSignalSpy markings(board.get(), &Clipboard::markingChanged);
    std::unique_ptr<MarkedTextHolder> holder;
    if (mode >= 0) {
        holder = std::make_unique<MarkedTextHolder>(MarkedTextHolder::Mode(mode), sent);
        // Taking the selection over is a new marking.
        QVERIFY(markings.wait());
        QCOMPARE(markings.last().at(0).toLongLong(), board->markingCount());
    }

    bool done = false;
    QString text;
    board->requestMarkedText(1000, [&](const QString &t) {
        done = true;
        text = t;
    });
    QTRY_VERIFY(done);
    QCOMPARE(text, read);
    QCOMPARE(text.isNull(), read.isNull());
}

int main(int argc, char **argv)
{
    // An X server of its own: the primary selection is one for the whole display.
    return runOnPrivateDesktops(argc, argv, {{{"640x480x24"}, QStringLiteral("1"), false}},
                                [](int childArgc, char **childArgv) {
                                    QGuiApplication app(childArgc, childArgv);
                                    tst_Clipboard test;
                                    return QTest::qExec(&test, childArgc, childArgv);
                                });
}
#include "tst_Clipboard.moc"
