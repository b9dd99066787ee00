#include "foundation/ui/NSViewMMMake.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QScrollArea>
#include <QTextEdit>
#include <cmath>

namespace {
QRect toWidgetRect(const QRectF &r)
{
    // Each part rounded on its own, so a position change never alters the size.
    return QRect(qRound(r.x()), qRound(r.y()), qRound(r.width()), qRound(r.height()));
}
} // namespace

QRectF MMViewFrame::frame() const
{
    return m_view ? QRectF(m_view->geometry()) : QRectF();
}

void MMViewFrame::setFrame(const QRectF &frame)
{
    if (m_view)
        m_view->setGeometry(toWidgetRect(frame));
}

bool mm_isOn(const QAbstractButton *button)
{
    if (!button)
        return false;
    if (const auto *box = qobject_cast<const QCheckBox *>(button))
        return box->checkState() == Qt::Checked;
    return button->isCheckable() && button->isChecked();
}

void setMm_isOn(QAbstractButton *button, bool on)
{
    if (!button)
        return;
    button->setCheckable(true);
    if (auto *box = qobject_cast<QCheckBox *>(button))
        box->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    else
        button->setChecked(on);
}

QTextEdit *getTextView(const QScrollArea *scrollView)
{
    if (!scrollView)
        return nullptr;
    for (QObject *child : scrollView->children()) {
        auto *clip = qobject_cast<QWidget *>(child);
        if (!clip || clip != scrollView->viewport())
            continue;
        for (QObject *inner : clip->children()) {
            if (auto *text = qobject_cast<QTextEdit *>(inner))
                return text;
        }
    }
    return nullptr;
}
