#include "translate/ResultView.h"

#include "foundation/NSColorMM.h"
#include "foundation/NSObjectMMMake.h"
#include "translate/NormalResultView.h"
#include "translate/PanelParts.h"
#include "translate/WordResultView.h"

#include <QDebug>
#include <QEvent>
#include <QLabel>
#include <QPushButton>

namespace {
constexpr int kButtonGap = 5;
constexpr int kButtonLeftOffset = -2;
constexpr int kDefaultWidth = 304;
} // namespace

ResultView::ResultView(QWidget *parent)
    : QWidget(parent)
{
    setup();
}

ResultView::~ResultView()
{
    // A result view out of the tree has no parent to delete it.
    if (!m_normalResultView->parent())
        delete m_normalResultView;
    if (!m_wordResultView->parent())
        delete m_wordResultView;
}

void ResultView::setup()
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);

    m_layer.cornerRadius = 4.0;
    excuteLight<ResultView>(
        this,
        [](ResultView *v) {
            v->m_layer.backgroundColor = mm_colorWithHexString(QStringLiteral("#EEEEEE"));
            v->update();
        },
        [](ResultView *v) {
            v->m_layer.backgroundColor = mm_colorWithHexString(QStringLiteral("#333435"));
            v->update();
        });

    m_normalResultView = new NormalResultView();
    m_wordResultView = new WordResultView();

    m_stateTextField = new QLabel(this);
    m_stateTextField->setTextFormat(Qt::PlainText);
    m_stateTextField->setWordWrap(true);
    m_stateTextField->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_stateTextField->setTextInteractionFlags(Qt::TextSelectableByMouse);
    setupPanelTextLabel(m_stateTextField, 14);

    m_actionButton = new QPushButton(this);
    m_actionButton->setFlat(true);
    m_actionButton->setFocusPolicy(Qt::NoFocus);
    m_actionButton->setStyleSheet(QStringLiteral("QPushButton { color: #007AFF; border: none; "
                                                 "padding: 0; background: transparent; "
                                                 "font-size: 14px; }"));
    m_actionButton->hide();
    connect(m_actionButton, &QPushButton::clicked, this, [this] {
        qInfo().noquote() << QStringLiteral("点击 action");
        if (m_actionBlock)
            m_actionBlock();
    });
}

QWidget *ResultView::shownResultView() const
{
    if (m_normalResultView->parent() == this)
        return m_normalResultView;
    if (m_wordResultView->parent() == this)
        return m_wordResultView;
    return nullptr;
}

void ResultView::takeOut(QWidget *resultView)
{
    resultView->hide();
    resultView->setParent(nullptr);
}

void ResultView::putIn(QWidget *resultView)
{
    if (resultView->parent() != this)
        resultView->setParent(this);
    resultView->show();
}

void ResultView::refreshWithResult(const TranslateResult &result)
{
    m_stateTextField->hide();
    m_stateTextField->setText(QString());
    m_actionButton->hide();
    m_actionButton->setText(QString());

    if (result.wordResult) {
        takeOut(m_normalResultView);
        putIn(m_wordResultView);
        m_wordResultView->setGeometry(rect());
        m_wordResultView->refreshWithResult(result);
    } else {
        takeOut(m_wordResultView);
        // Measured before it is fitted to the pane and shown: on its first showing it has no
        // width yet and measures against the panel's width.
        if (m_normalResultView->parent() != this)
            m_normalResultView->setParent(this);
        m_normalResultView->refreshWithStrings(result.normalResults);
        m_normalResultView->setGeometry(rect());
        m_normalResultView->show();
    }
    updateGeometry();
    layoutSubviews();
}

void ResultView::refreshWithStateString(const QString &state)
{
    refreshWithStateString(state, QString(), {});
}

void ResultView::refreshWithStateString(const QString &state, const QString &actionTitle,
                                        ActionBlock action)
{
    takeOut(m_normalResultView);
    takeOut(m_wordResultView);
    m_stateTextField->show();
    m_stateTextField->setText(state);

    if (!actionTitle.isEmpty()) {
        m_actionButton->show();
        m_actionButton->setText(
            QString(actionTitle).replace(QLatin1Char('&'), QStringLiteral("&&")));
        m_actionBlock = std::move(action);
        m_actionButtonBottomActive = true;
    } else {
        m_actionButton->hide();
        m_actionBlock = nullptr;
        m_actionButtonBottomActive = false;
    }
    updateGeometry();
    layoutSubviews();
}

int ResultView::stateLabelHeight(int width) const
{
    if (m_stateTextField->text().isEmpty())
        return 0;
    return m_stateTextField->heightForWidth(qMax(1, width - 2 * kMargin));
}

int ResultView::heightForWidth(int width) const
{
    if (QWidget *shown = shownResultView())
        return shown->hasHeightForWidth() ? shown->heightForWidth(width)
                                          : shown->sizeHint().height();
    int height = kMargin + stateLabelHeight(width);
    if (m_actionButton->isVisibleTo(this) && m_actionButtonBottomActive)
        height += kButtonGap + m_actionButton->sizeHint().height();
    return height + kMargin;
}

QSize ResultView::sizeHint() const
{
    const int w = width() > 0 ? width() : kDefaultWidth;
    return QSize(w, heightForWidth(w));
}

QSize ResultView::minimumSizeHint() const
{
    return QSize(2 * kMargin, heightForWidth(width() > 0 ? width() : kDefaultWidth));
}

void ResultView::layoutSubviews()
{
    if (QWidget *shown = shownResultView())
        shown->setGeometry(rect());
    const int labelHeight = stateLabelHeight(width());
    m_stateTextField->setGeometry(kMargin, kMargin, qMax(0, width() - 2 * kMargin), labelHeight);
    const QSize button = m_actionButton->sizeHint();
    m_actionButton->setGeometry(
        placedFrame(this, QRect(kMargin + kButtonLeftOffset, kMargin + labelHeight + kButtonGap,
                                button.width(), button.height())));
}

void ResultView::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LayoutDirectionChange)
        layoutSubviews();
}

void ResultView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutSubviews();
    // The shown result is clipped to the pane's round corners.
    setMask(m_layer.clipRegion(size()));
}

void ResultView::paintEvent(QPaintEvent *)
{
    m_layer.paint(this);
}
