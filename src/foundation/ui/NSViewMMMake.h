#pragma once

#include "foundation/ui/MMFrameAccessors.h"

#include <QPointer>
#include <QWidget>

class QAbstractButton;
class QScrollArea;
class QTextEdit;

// Frame accessors of a view: mm_view(widget).setTop(10), mm_view(widget).width(). The frame is
// the widget's geometry in its parent. Qt widgets count y downwards from their parent's top edge,
// so views are always flipped here.
class MMViewFrame : public MMFrameAccessors<MMViewFrame>
{
public:
    explicit MMViewFrame(QWidget *view)
        : m_view(view)
    {}
    QRectF frame() const;
    void setFrame(const QRectF &frame);
    bool isFlipped() const { return true; }
    QPointF center() const { return centerOf(); }
    void setCenter(const QPointF &p) { setCenterOf(p); }

private:
    QPointer<QWidget> m_view;
};

inline MMViewFrame mm_view(QWidget *view)
{
    return MMViewFrame(view);
}

// On/off state of a two-state button: true only for the checked state (a partially checked box
// reads as off).
bool mm_isOn(const QAbstractButton *button);
// Makes the button checkable and checks or unchecks it.
void setMm_isOn(QAbstractButton *button, bool on);

// The text view shown directly in a scroll area's viewport (its document view), or nullptr. Only
// the viewport's direct children are searched.
QTextEdit *getTextView(const QScrollArea *scrollView);
