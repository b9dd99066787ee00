#include "translate/NormalResultView.h"

#include "foundation/NSColorMM.h"
#include "foundation/NSObjectMMMake.h"
#include "foundation/NSStringEncryption.h"
#include "translate/ImageButton.h"
#include "translate/PanelParts.h"
#include "translate/TextView.h"

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QTextDocument>
#include <QTextFrame>
#include <cmath>

namespace {
// The line-fragment padding of a text container, on each side.
constexpr qreal kLineFragmentPadding = 5;
} // namespace

NormalResultView::NormalResultView(QWidget *parent)
    : QWidget(parent)
{
    setup();
}

void NormalResultView::setup()
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_layer.borderWidth = 1.0;
    excuteLight<NormalResultView>(
        this,
        [](NormalResultView *v) {
            v->m_layer.backgroundColor = v->m_layer.borderColor = mm_colorWithHexString("#EEEEEE");
            v->update();
        },
        [](NormalResultView *v) {
            v->m_layer.backgroundColor = v->m_layer.borderColor = mm_colorWithHexString("#333435");
            v->update();
        });

    m_textView = new TextView(this);
    m_textView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_textView->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_textView->setReadOnly(true);
    m_textView->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    excuteLight<TextView>(
        m_textView,
        [](TextView *t) {
            t->setColors(mm_colorWithHexString("#EEEEEE"), mm_colorWithHexString("#000000"));
        },
        [](TextView *t) { t->setColors(mm_colorWithHexString("#333435"), Qt::white); });
    // Not laid out yet: the first measurement falls back on the panel's width.
    m_textView->setGeometry(0, 0, 0, 0);

    m_textCopyButton = makeCopyButton(this, [this] {
        if (m_copyActionBlock)
            m_copyActionBlock(this);
    });
}

QSize NormalResultView::sizeHint() const
{
    return QSize(int(kDefaultPanelWidth), int(std::ceil(m_scrollViewHeight)) + kButtonStripHeight);
}

void NormalResultView::layoutSubviews()
{
    m_textView->setGeometry(0, 0, width(), int(std::ceil(m_scrollViewHeight)));
    m_textCopyButton->setGeometry(placedFrame(this, copyButtonFrame(height())));
}

void NormalResultView::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LayoutDirectionChange)
        layoutSubviews();
}

void NormalResultView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutSubviews();
}

void NormalResultView::paintEvent(QPaintEvent *)
{
    m_layer.paint(this);
}

void NormalResultView::refreshWithStrings(const QStringList &strings)
{
    m_textView->setString(
        mm_stringByCombineComponents(strings, QStringLiteral("\n")).value_or(QString()));

    qreal width;
    if (m_textView->width() > 10) {
        // Four times the inset, as the panel has always measured: slightly narrower than the
        // text really is, so the height errs on the generous side.
        width = m_textView->width() - 4 * TextView::kInsetWidth;
    } else {
        const QWidget *panel = window();
        const qreal panelWidth = panel && panel->width() > 0 ? panel->width() : kDefaultPanelWidth;
        width = panelWidth - 24 - 2 * TextView::kInsetWidth;
    }
    m_lastMeasuringWidth = width;
    const qreal needed = heightForString(m_textView->document(), width);
    m_scrollViewHeight =
        qBound(kMinTextHeight, needed + 2 * TextView::kInsetHeight + 10, kMaxTextHeight);

    updateGeometry();
    layoutSubviews();
}

qreal NormalResultView::heightForString(const QTextDocument *document, qreal width)
{
    std::unique_ptr<QTextDocument> copy(document->clone());
    QTextFrameFormat frame = copy->rootFrame()->frameFormat();
    frame.setLeftMargin(kLineFragmentPadding);
    frame.setRightMargin(kLineFragmentPadding);
    frame.setTopMargin(0);
    frame.setBottomMargin(0);
    copy->rootFrame()->setFrameFormat(frame);
    copy->setTextWidth(width);
    return copy->documentLayout()->documentSize().height();
}
