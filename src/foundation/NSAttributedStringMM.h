#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QString>
#include <QTextLayout>
#include <optional>

class QTextDocument;

// Text with font and foreground-colour runs. Runs are applied in the order they were added; a
// later run wins where runs overlap. Ranges are in UTF-16 code units, like QString indexes.
class MMAttributedString
{
public:
    MMAttributedString() = default;
    explicit MMAttributedString(const QString &string)
        : m_string(string)
    {}

    // The whole text in `font` and `color`; nothing for an empty text or a missing font or
    // colour (an invalid QColor counts as missing).
    static std::optional<MMAttributedString>
    mm_attributedStringWithString(const QString &string, const std::optional<QFont> &font,
                                  const QColor &color);
    // The same, as a text that is meant to be changed further.
    static std::optional<MMAttributedString>
    mm_mutableAttributedStringWithString(const QString &string, const std::optional<QFont> &font,
                                         const QColor &color);

    // Adds the font over `start`..`start + length` when given, then the colour when valid.
    void mm_updateWithFont(const std::optional<QFont> &font, const QColor &color, int start,
                           int length);
    // The same over the whole text.
    void mm_updateWithFont(const std::optional<QFont> &font, const QColor &color);
    // The same over every case-insensitive match of the regular expression `pattern`. An invalid
    // pattern is logged and changes nothing.
    void mm_updateWithFont(const std::optional<QFont> &font, const QColor &color,
                           const QString &pattern);

    QString string() const { return m_string; }
    int length() const { return int(m_string.size()); }
    // The runs, in the order they were added.
    QList<QTextLayout::FormatRange> formats() const { return m_formats; }
    // The font and colour in effect at `position` (nothing where no run sets them).
    std::optional<QFont> fontAt(int position) const;
    std::optional<QColor> colorAt(int position) const;

    // Replaces the document's contents with this text and its runs (shown as plain text).
    void writeTo(QTextDocument *document) const;

private:
    QString m_string;
    QList<QTextLayout::FormatRange> m_formats;
};
