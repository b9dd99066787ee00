#include "translate/QueryView.h"

#include "foundation/NSColorMM.h"
#include "foundation/NSObjectMMMake.h"
#include "translate/ImageButton.h"
#include "translate/PanelParts.h"
#include "translate/TextView.h"

#include <QEvent>
#include <QKeyEvent>
#include <QTextCursor>

QueryView::QueryView(QWidget *parent)
    : QWidget(parent)
{
    setup();
}

void QueryView::setup()
{
    m_layer.borderWidth = 1.0;
    m_layer.cornerRadius = 4.0;
    excuteLight<QueryView>(
        this,
        [](QueryView *v) {
            v->m_layer.backgroundColor = Qt::white;
            v->m_layer.borderColor = mm_colorWithHexString(QStringLiteral("#EEEEEE"));
            v->update();
        },
        [](QueryView *v) {
            v->m_layer.backgroundColor = mm_colorWithHexString(QStringLiteral("#26292C"));
            v->m_layer.borderColor = mm_colorWithHexString(QStringLiteral("#464748"));
            v->update();
        });

    m_textView = new TextView(this);
    m_textView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_textView->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The box paints the background, so its border stays visible around the text.
    m_textView->viewport()->setAutoFillBackground(false);
    excuteLight<TextView>(
        m_textView, [](TextView *t) { t->setColors(Qt::white, mm_colorWithHexString("#000000")); },
        [](TextView *t) { t->setColors(mm_colorWithHexString("#26292C"), Qt::white); });
    m_textView->installEventFilter(this);

    m_textCopyButton = makeCopyButton(this, [this] {
        if (m_copyActionBlock)
            m_copyActionBlock(this);
    });
    layoutSubviews();
}

void QueryView::layoutSubviews()
{
    m_textView->setGeometry(0, 0, width(), qMax(0, height() - kButtonStripHeight));
    m_textCopyButton->setGeometry(placedFrame(this, copyButtonFrame(height())));
}

void QueryView::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LayoutDirectionChange)
        layoutSubviews();
}

void QueryView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutSubviews();
}

void QueryView::paintEvent(QPaintEvent *)
{
    m_layer.paint(this);
}

bool QueryView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_textView && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            if (key->modifiers() & Qt::ShiftModifier) {
                // A new paragraph, not the line separator Qt would insert.
                QTextCursor cursor = m_textView->textCursor();
                cursor.insertBlock();
                m_textView->setTextCursor(cursor);
                m_textView->ensureCursorVisible();
            } else if (m_enterActionBlock) {
                m_enterActionBlock(this);
            }
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
