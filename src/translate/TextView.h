#pragma once

#include <QTextEdit>

// The text area of the panel's query box and plain result: 14-point system font, 1.2 line height,
// 5 points after each paragraph, 8 points of inset left and right and 12 above and below. Pastes
// and drops insert plain text only, in these typing attributes.
class TextView : public QTextEdit
{
    Q_OBJECT
public:
    static constexpr qreal kInsetWidth = 8;
    static constexpr qreal kInsetHeight = 12;
    static constexpr qreal kLineHeightPercent = 120;
    static constexpr qreal kParagraphSpacing = 5;

    explicit TextView(QWidget *parent = nullptr);

    // Replaces the whole text; outside text is never read as markup.
    void setString(const QString &text);
    QString string() const { return toPlainText(); }

    // Background and text colour; an invalid colour leaves that one as it is.
    void setColors(const QColor &background, const QColor &text);
    QColor backgroundColor() const;
    QColor foregroundColor() const;

protected:
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    // Gives the blocks of a changed range the view's paragraph style and the document its
    // insets, so text set or pasted by any route looks the same as typed text.
    void styleBlocks(int position, int length);

    bool m_styling = false;
};
