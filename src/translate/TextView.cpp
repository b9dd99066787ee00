#include "translate/TextView.h"

#include "foundation/NSColorMM.h"
#include "foundation/NSFontMM.h"
#include "foundation/NSObjectMMMake.h"

#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>

namespace {
QTextBlockFormat paragraphStyle()
{
    QTextBlockFormat format;
    format.setLineHeight(TextView::kLineHeightPercent, QTextBlockFormat::ProportionalHeight);
    format.setBottomMargin(TextView::kParagraphSpacing);
    format.setAlignment(Qt::AlignLeft);
    return format;
}
} // namespace

TextView::TextView(QWidget *parent)
    : QTextEdit(parent)
{
    setAcceptRichText(false);
    setFrameShape(QFrame::NoFrame);

    const QFont font = mm_fontOfSize(14, this->font());
    setFont(font);
    document()->setDefaultFont(font);

    connect(document(), &QTextDocument::contentsChange, this,
            [this](int position, int, int added) { styleBlocks(position, added); });
    styleBlocks(0, 0);

    excuteLight<TextView>(
        this,
        [](TextView *v) { v->setColors({}, mm_colorWithHexString(QStringLiteral("#333333"))); },
        [](TextView *v) { v->setColors({}, Qt::white); });
}

void TextView::styleBlocks(int position, int length)
{
    if (m_styling)
        return;
    m_styling = true;
    // Replacing the whole text gives the document a new root frame with the default margins.
    QTextFrameFormat frame = document()->rootFrame()->frameFormat();
    if (frame.leftMargin() != kInsetWidth || frame.topMargin() != kInsetHeight ||
        frame.rightMargin() != kInsetWidth || frame.bottomMargin() != kInsetHeight) {
        frame.setLeftMargin(kInsetWidth);
        frame.setRightMargin(kInsetWidth);
        frame.setTopMargin(kInsetHeight);
        frame.setBottomMargin(kInsetHeight);
        document()->rootFrame()->setFrameFormat(frame);
    }
    const QTextBlockFormat wanted = paragraphStyle();
    QTextBlock block = document()->findBlock(position);
    const QTextBlock end = document()->findBlock(position + length).next();
    for (; block.isValid() && block != end; block = block.next()) {
        const QTextBlockFormat have = block.blockFormat();
        if (have.lineHeight() == wanted.lineHeight() &&
            have.lineHeightType() == wanted.lineHeightType() &&
            have.bottomMargin() == wanted.bottomMargin())
            continue;
        QTextCursor cursor(block);
        cursor.joinPreviousEditBlock();
        cursor.mergeBlockFormat(wanted);
        cursor.endEditBlock();
    }
    m_styling = false;
}

void TextView::setString(const QString &text)
{
    setPlainText(text);
    styleBlocks(0, document()->characterCount());
}

void TextView::setColors(const QColor &background, const QColor &text)
{
    QPalette p = palette();
    if (background.isValid()) {
        p.setColor(QPalette::Base, background);
        p.setColor(QPalette::Window, background);
    }
    if (text.isValid())
        p.setColor(QPalette::Text, text);
    setPalette(p);
}

QColor TextView::backgroundColor() const
{
    return palette().color(QPalette::Base);
}

QColor TextView::foregroundColor() const
{
    return palette().color(QPalette::Text);
}

bool TextView::canInsertFromMimeData(const QMimeData *source) const
{
    return source && source->hasText();
}

void TextView::insertFromMimeData(const QMimeData *source)
{
    if (!source || !source->hasText())
        return;
    // Only the characters: the current typing attributes apply, styles and pictures are dropped.
    QTextCursor cursor = textCursor();
    cursor.insertText(source->text());
    setTextCursor(cursor);
    ensureCursorVisible();
}
