#include "foundation/NSAttributedStringMM.h"

#include <QDebug>
#include <QRegularExpression>
#include <QTextCursor>
#include <QTextDocument>

std::optional<MMAttributedString> MMAttributedString::mm_attributedStringWithString(
    const QString &string, const std::optional<QFont> &font, const QColor &color)
{
    if (string.isEmpty() || !font || !color.isValid())
        return std::nullopt;
    MMAttributedString s(string);
    s.mm_updateWithFont(font, color);
    return s;
}

std::optional<MMAttributedString> MMAttributedString::mm_mutableAttributedStringWithString(
    const QString &string, const std::optional<QFont> &font, const QColor &color)
{
    return mm_attributedStringWithString(string, font, color);
}

void MMAttributedString::mm_updateWithFont(const std::optional<QFont> &font, const QColor &color,
                                           int start, int length)
{
    // Clip the range to the text instead of failing on a range past its end.
    const int from = qBound(0, start, this->length());
    const int to = qBound(from, start + qMax(0, length), this->length());
    if (to <= from)
        return;
    if (font) {
        QTextCharFormat f;
        f.setFont(*font);
        m_formats << QTextLayout::FormatRange{from, to - from, f};
    }
    if (color.isValid()) {
        QTextCharFormat f;
        f.setForeground(color);
        m_formats << QTextLayout::FormatRange{from, to - from, f};
    }
}

void MMAttributedString::mm_updateWithFont(const std::optional<QFont> &font, const QColor &color)
{
    mm_updateWithFont(font, color, 0, length());
}

void MMAttributedString::mm_updateWithFont(const std::optional<QFont> &font, const QColor &color,
                                           const QString &pattern)
{
    const QRegularExpression re(pattern, QRegularExpression::CaseInsensitiveOption);
    if (!re.isValid()) {
        qWarning().noquote() << QStringLiteral(
                                    "mm_updateWithFont:color:pattern: 正则匹配错误\nerror:%1")
                                    .arg(re.errorString());
        return;
    }
    auto it = re.globalMatch(m_string);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        mm_updateWithFont(font, color, int(m.capturedStart()), int(m.capturedLength()));
    }
}

std::optional<QFont> MMAttributedString::fontAt(int position) const
{
    std::optional<QFont> font;
    for (const auto &range : m_formats) {
        if (position >= range.start && position < range.start + range.length &&
            range.format.hasProperty(QTextFormat::FontFamilies)) {
            font = range.format.font();
        }
    }
    return font;
}

std::optional<QColor> MMAttributedString::colorAt(int position) const
{
    std::optional<QColor> color;
    for (const auto &range : m_formats) {
        if (position >= range.start && position < range.start + range.length &&
            range.format.hasProperty(QTextFormat::ForegroundBrush)) {
            color = range.format.foreground().color();
        }
    }
    return color;
}

void MMAttributedString::writeTo(QTextDocument *document) const
{
    if (!document)
        return;
    document->setPlainText(m_string);
    QTextCursor cursor(document);
    for (const auto &range : m_formats) {
        cursor.setPosition(range.start);
        cursor.setPosition(range.start + range.length, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(range.format);
    }
}
