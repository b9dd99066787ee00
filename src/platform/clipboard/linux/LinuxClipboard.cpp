#include "platform/clipboard/Clipboard.h"

#include "platform/clipboard/linux/X11SelectionReader.h"
#include "platform/linux/LinuxPlatform.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace {

// The general pasteboard on QClipboard's Clipboard mode. The marked text is X11's primary
// selection: Qt reports each new holder (through XFixes), and the text is read from the holder
// by X11SelectionReader, which waits no longer than asked.
class LinuxClipboard final : public Clipboard
{
public:
    LinuxClipboard()
    {
        if (QClipboard *cb = board()) {
            connect(cb, &QClipboard::dataChanged, this, [this] { Q_EMIT changed(++m_count); });
            connect(cb, &QClipboard::selectionChanged, this,
                    [this] { Q_EMIT markingChanged(++m_markings); });
        }
    }

    void clearContents() override
    {
        if (QClipboard *cb = board())
            cb->clear(QClipboard::Clipboard);
    }

    bool setString(const QString &text) override
    {
        QClipboard *cb = board();
        if (!cb)
            return false;
        cb->setText(text, QClipboard::Clipboard);
        return true;
    }

    QString string() const override
    {
        const QMimeData *data = mime();
        if (!data || !data->hasText())
            return {};
        return data->text();
    }

    QList<QUrl> fileUrls() const override
    {
        QList<QUrl> files;
        if (const QMimeData *data = mime()) {
            for (const QUrl &url : data->urls()) {
                if (url.isLocalFile())
                    files << url;
            }
        }
        return files;
    }

    Kind firstKind() const override
    {
        const QMimeData *data = mime();
        if (!data || data->formats().isEmpty())
            return Kind::Empty;
        if (!fileUrls().isEmpty())
            return Kind::FileUrl;
        if (data->hasText())
            return Kind::Text;
        return Kind::Other;
    }

    qint64 changeCount() const override { return m_count; }

    bool hasMarkedText() override { return m_reader.isAvailable(); }
    qint64 markingCount() const override { return m_markings; }
    void requestMarkedText(int timeoutMs, std::function<void(const QString &)> done) override
    {
        m_reader.request(timeoutMs, std::move(done));
    }

private:
    static QClipboard *board()
    {
        return qobject_cast<QGuiApplication *>(QCoreApplication::instance())
                   ? QGuiApplication::clipboard()
                   : nullptr;
    }
    static const QMimeData *mime()
    {
        QClipboard *cb = board();
        return cb ? cb->mimeData(QClipboard::Clipboard) : nullptr;
    }

    qint64 m_count = 0;
    qint64 m_markings = 0;
    X11SelectionReader m_reader;
};

} // namespace

std::unique_ptr<Clipboard> createLinuxClipboard()
{
    return std::make_unique<LinuxClipboard>();
}
