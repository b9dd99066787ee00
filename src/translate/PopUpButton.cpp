#include "translate/PopUpButton.h"

#include "foundation/NSColorMM.h"
#include "foundation/NSObjectMMMake.h"
#include "translate/PanelParts.h"

#include <QEvent>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QStyle>

namespace {

// A one-line label that keeps its whole text but draws it cut at the end with an ellipsis
// when it is narrower than the text.
class TailTruncatingLabel : public QLabel
{
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.setFont(font());
        const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, width());
        painter.drawText(rect(),
                         int(QStyle::visualAlignment(layoutDirection(), Qt::AlignLeft)) |
                             Qt::AlignVCenter | Qt::TextSingleLine,
                         shown);
    }
};

constexpr int kArrowSize = 8;
constexpr int kArrowGap = 3;
constexpr int kMinSideInset = 5;

} // namespace

PopUpButton::PopUpButton(QWidget *parent)
    : QPushButton(parent)
{
    setup();
}

void PopUpButton::setup()
{
    m_layer.borderWidth = 1.0;
    m_layer.cornerRadius = 4.0;
    excuteLight<PopUpButton>(
        this,
        [](PopUpButton *b) {
            b->m_layer.borderColor = mm_colorWithHexString(QStringLiteral("#EEEEEE"));
            b->update();
        },
        [](PopUpButton *b) {
            b->m_layer.borderColor = mm_colorWithHexString(QStringLiteral("#464748"));
            b->update();
        });

    setFlat(true);
    setCheckable(true); // toggles at every click; nothing reads the state
    setText(QString());
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QPushButton::clicked, this, &PopUpButton::openMenu);

    m_contentView = new QWidget(this);
    m_contentView->setAttribute(Qt::WA_TransparentForMouseEvents);

    m_textField = new TailTruncatingLabel(m_contentView);
    m_textField->setTextFormat(Qt::PlainText);
    setupPanelTextLabel(m_textField, 12);

    m_imageView = new QLabel(m_contentView);
    m_imageView->setPixmap(
        QIcon(QStringLiteral(":/translate/arrow_down.svg")).pixmap(QSize(kArrowSize, kArrowSize)));
    m_imageView->setScaledContents(true);
    layoutSubviews();
}

void PopUpButton::layoutSubviews()
{
    // The title and arrow are centred together, at least 5 points from either side; a title
    // too wide for that is narrowed.
    const QFontMetrics metrics = m_textField->fontMetrics();
    // As high as the title's line, in the fonts that draw it (a Chinese title is drawn in a
    // taller font than the label's own).
    const int textHeight = qMax(metrics.height(), m_textField->sizeHint().height());
    const int natural = metrics.horizontalAdvance(m_textField->text());
    const int room = qMax(0, width() - 2 * kMinSideInset - kArrowGap - kArrowSize);
    const int labelWidth = qMin(natural, room);
    const int contentWidth = labelWidth + kArrowGap + kArrowSize;
    m_contentView->setGeometry((width() - contentWidth) / 2, (height() - textHeight) / 2,
                               contentWidth, textHeight);
    // The arrow follows the title the way the panel reads.
    m_textField->setGeometry(placedFrame(m_contentView, QRect(0, 0, labelWidth, textHeight)));
    m_imageView->setGeometry(
        placedFrame(m_contentView, QRect(labelWidth + kArrowGap, (textHeight - kArrowSize) / 2 + 1,
                                         kArrowSize, kArrowSize)));
}

void PopUpButton::changeEvent(QEvent *event)
{
    QPushButton::changeEvent(event);
    if (event->type() == QEvent::LayoutDirectionChange)
        layoutSubviews();
}

void PopUpButton::resizeEvent(QResizeEvent *event)
{
    QPushButton::resizeEvent(event);
    layoutSubviews();
}

void PopUpButton::paintEvent(QPaintEvent *)
{
    m_layer.paint(this);
}

void PopUpButton::updateMenuWithTitleArray(const QStringList &titles)
{
    m_titles = titles;
    if (m_customMenu)
        setupMenu();
}

void PopUpButton::updateWithIndex(qint64 index)
{
    if (index < 0 || index >= m_titles.size())
        return;
    m_textField->setText(m_titles.at(index));
    layoutSubviews();
    m_textField->update();
}

void PopUpButton::setupMenu()
{
    if (!m_customMenu)
        m_customMenu = new QMenu(this);
    m_customMenu->clear();
    for (qsizetype i = 0; i < m_titles.size(); ++i) {
        // "&" would mark a shortcut letter in a menu title.
        QAction *item = m_customMenu->addAction(
            QString(m_titles.at(i)).replace(QLatin1Char('&'), QStringLiteral("&&")));
        item->setData(qint64(i)); // the item's tag
        connect(item, &QAction::triggered, this, [this, item] { clickItem(item); });
    }
}

void PopUpButton::openMenu()
{
    if (m_titles.isEmpty())
        return;
    setupMenu();
    // Opens with its top corner at the button's top corner on the side the panel reads from
    // (the left, the right one right to left).
    QPoint corner = mapToGlobal(QPoint(0, 0));
    if (isRightToLeft())
        corner.rx() += width() - m_customMenu->sizeHint().width();
    m_customMenu->popup(corner);
}

void PopUpButton::clickItem(QAction *item)
{
    const qint64 index = item->data().toLongLong();
    if (index < 0 || index >= m_titles.size())
        return;
    const QString title = m_titles.at(index);
    updateWithIndex(index);
    if (m_menuItemSeletedBlock)
        m_menuItemSeletedBlock(index, title);
    // The next click builds a new menu.
    if (m_customMenu) {
        m_customMenu->hide();
        m_customMenu->deleteLater();
        m_customMenu = nullptr;
    }
}
