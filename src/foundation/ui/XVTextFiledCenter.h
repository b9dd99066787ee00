#pragma once

#include <QLabel>
#include <QRectF>

// A text label that keeps its text vertically centred in a rectangle given by its owner: it moves
// to the centred position, takes the rectangle's width and shrinks to the height of its text.
// The geometry is worked out when the rectangle, the text or the font changes, never while the
// label paints.
class XVTextFiledCenter : public QLabel
{
    Q_OBJECT
public:
    explicit XVTextFiledCenter(QWidget *parent = nullptr);

    // The rectangle to centre the text in (in the parent's coordinates); applies the centred
    // frame at once and again whenever the text or font changes.
    void setCenteringRect(const QRectF &rect);
    QRectF centeringRect() const { return m_rect; }

    // The frame that centres the text in `rect`: (x, y + d, rect.width, t) for the current frame
    // (x, y, ...), the fitted text height t and d = floor((rect.height - ceil(t)) / 2).
    QRectF adjustedFrameToVerticallyCenterText(const QRectF &rect) const;

    // Sets the text and centres again (QLabel::setText itself is not virtual: call this one).
    void setText(const QString &text);

protected:
    // The height the text needs within `width`.
    virtual double fittedTextHeight(double width) const;
    void changeEvent(QEvent *event) override;

private:
    void applyCentering();

    QRectF m_rect;
    bool m_hasRect = false;
};
