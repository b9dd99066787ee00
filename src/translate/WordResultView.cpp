#include "translate/WordResultView.h"

#include "foundation/NSColorMM.h"
#include "foundation/NSFontMM.h"
#include "foundation/NSObjectMMMake.h"
#include "foundation/NSStringEncryption.h"
#include "translate/ImageButton.h"
#include "translate/PanelParts.h"

#include <QDebug>
#include <QEvent>
#include <QHash>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QUrl>

namespace {

constexpr int kMargin = 12;
constexpr int kFontSize = 13;
constexpr int kPlayButtonSize = 26;

QString joined(const QStringList &parts, const QString &separator)
{
    return mm_stringByCombineComponents(parts, separator).value_or(QString());
}

void setTextColor(QWidget *widget, const QColor &color)
{
    QPalette p = widget->palette();
    p.setColor(QPalette::WindowText, color);
    p.setColor(QPalette::Text, color);
    widget->setPalette(p);
}

} // namespace

WordResultView::WordResultView(QWidget *parent)
    : QWidget(parent)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    excuteLight<WordResultView>(
        this,
        [](WordResultView *v) {
            v->m_layer.backgroundColor = mm_colorWithHexString(QStringLiteral("#EEEEEE"));
            v->update();
        },
        [](WordResultView *v) {
            v->m_layer.backgroundColor = mm_colorWithHexString(QStringLiteral("#333435"));
            v->update();
        });
}

QLabel *WordResultView::makeLabel(const QString &text, bool partOfSpeech)
{
    auto *label = new QLabel(this);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setFont(mm_fontOfSize(kFontSize, label->font()));
    if (partOfSpeech)
        setTextColor(label, mm_colorWithHexString(QStringLiteral("#999999")));
    else
        excuteLight<QLabel>(
            label,
            [](QLabel *l) { setTextColor(l, mm_colorWithHexString(QStringLiteral("#333333"))); },
            [](QLabel *l) { setTextColor(l, Qt::white); });
    label->show();
    return label;
}

QLabel *WordResultView::makeWrappingLabel(const QString &text)
{
    QLabel *label = makeLabel(text, false);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

QPushButton *WordResultView::makeWordButton(const QString &word)
{
    auto *button = new QPushButton(this);
    button->setText(QString(word).replace(QLatin1Char('&'), QStringLiteral("&&")));
    button->setFlat(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(QStringLiteral("QPushButton { color: #007AFF; border: none; padding: 0; "
                                         "background: transparent; font-size: %1px; }")
                              .arg(kFontSize));
    QPointer<WordResultView> self(this);
    connect(button, &QPushButton::clicked, this, [self, word] {
        if (self && self->m_selectWordBlock)
            self->m_selectWordBlock(self, word);
    });
    button->show();
    return button;
}

QPushButton *WordResultView::makePlayButton(const QString &speakURL)
{
    auto *button = new ImageButton(this);
    button->setImageNamed(QStringLiteral("audio"));
    button->setToolTip(QStringLiteral("播放音频"));
    QPointer<WordResultView> self(this);
    connect(button, &QPushButton::clicked, this, [self, speakURL] {
        if (!self || !self->m_playAudioBlock)
            return;
        // Only web addresses are handed on: a reply must not make us open local files or
        // other schemes.
        const QString scheme = QUrl(speakURL).scheme().toLower();
        if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) {
            qWarning().noquote() << "发音地址不是 http 或 https，不播放";
            return;
        }
        self->m_playAudioBlock(self, speakURL);
    });
    button->show();
    return button;
}

void WordResultView::refreshWithResult(const TranslateResult &result)
{
    m_result = result;
    for (const Placement &p : std::as_const(m_placements))
        delete p.view;
    m_placements.clear();

    using X = Placement::X;
    using Y = Placement::Y;
    const QWidget *last = nullptr;
    // Row gap of the row at index i of a section: 10 below the last view for the first row,
    // directly under it for the next ones, 12 below the top when nothing stands above.
    auto gap = [&last](qsizetype i, Placement &p) {
        if (last) {
            p.y = Y::Below;
            p.yRef = last;
            p.yConstant = i == 0 ? 10 : 0;
        } else {
            p.y = Y::FromTop;
            p.yConstant = kMargin;
        }
    };
    const TranslateWordResult word = result.wordResult.value_or(TranslateWordResult{});

    for (qsizetype i = 0; i < word.phonetics.size(); ++i) {
        const TranslatePhonetic &phonetic = word.phonetics.at(i);
        QLabel *name = makeLabel(phonetic.name, false);
        place({name, X::FromLeft, nullptr, kMargin, i == 0 ? Y::FromTop : Y::Below,
               i == 0 ? nullptr : last, i == 0 ? kMargin : 0, QSize(), false});
        QWidget *anchor = name;
        if (!phonetic.value.isEmpty()) {
            QLabel *value = makeLabel(QStringLiteral("[%1]").arg(phonetic.value), false);
            place({value, X::RightOf, name, 8, Y::CenterOf, name, 0, QSize(), false});
            anchor = value;
        }
        QPushButton *play = makePlayButton(phonetic.speakURL);
        place({play, X::RightOf, anchor, 6, Y::CenterOf, anchor, 0,
               QSize(kPlayButtonSize, kPlayButtonSize), false});
        last = play;
    }

    for (qsizetype i = 0; i < word.parts.size(); ++i) {
        const TranslatePart &part = word.parts.at(i);
        QLabel *label = nullptr;
        if (!part.part.isEmpty()) {
            label = makeLabel(part.part, true);
            Placement p{label,   X::FromLeft, nullptr, kMargin, Y::FromTop,
                        nullptr, 0,           QSize(), false};
            gap(i, p);
            place(p);
        }
        QLabel *means = makeWrappingLabel(joined(part.means, QStringLiteral("; ")));
        Placement p{means, X::FromLeft, nullptr, 0, Y::FromTop, nullptr, 0, QSize(), false};
        p.wraps = true;
        if (label) {
            p.x = X::RightOf, p.xRef = label, p.xConstant = 8;
            p.y = Y::SameTop, p.yRef = label, p.yConstant = 0;
        } else {
            p.x = X::FromLeft, p.xConstant = 14;
            gap(i, p);
        }
        place(p);
        last = means;
    }

    for (qsizetype i = 0; i < word.exchanges.size(); ++i) {
        const TranslateExchange &exchange = word.exchanges.at(i);
        QLabel *name = makeLabel(QStringLiteral("%1: ").arg(exchange.name), false);
        Placement p{name, X::FromLeft, nullptr, kMargin, Y::FromTop, nullptr, 0, QSize(), false};
        gap(i, p);
        place(p);
        for (qsizetype j = 0; j < exchange.words.size(); ++j) {
            QPushButton *button = makeWordButton(exchange.words.at(j));
            place({button, X::RightOf, j == 0 ? name : last, j == 0 ? 0 : 5, Y::CenterOf, name, 0,
                   QSize(), false});
            last = button;
        }
    }

    QString lastPart;
    bool partShown = false;
    for (const TranslateSimpleWord &simple : word.simpleWords) {
        QLabel *label = nullptr;
        if (!simple.part.isEmpty() && (!partShown || simple.part != lastPart)) {
            label = makeLabel(simple.part, true);
            place({label, X::FromLeft, nullptr, kMargin, last ? Y::Below : Y::FromTop, last,
                   last ? 10 : kMargin, QSize(), false});
            lastPart = simple.part;
            partShown = true;
        }
        QPushButton *button = makeWordButton(simple.word);
        if (label)
            place({button, X::FromLeft, nullptr, kMargin, Y::Below, label, 5, QSize(), false});
        else
            place({button, X::FromLeft, nullptr, kMargin, last ? Y::Below : Y::FromTop, last,
                   last ? 2 : kMargin, QSize(), false});
        QLabel *means = makeWrappingLabel(joined(simple.means, QStringLiteral("; ")));
        Placement p{means, X::RightOf, button, 8, Y::SameTop, button, 0, QSize(), false};
        p.wraps = true;
        place(p);
        last = means;
    }

    if (!result.normalResults.isEmpty()) {
        QLabel *plain = makeWrappingLabel(joined(result.normalResults, QStringLiteral("\n")));
        Placement p{plain, X::FromLeft,         nullptr, 14,   last ? Y::Below : Y::FromTop,
                    last,  last ? 10 : kMargin, QSize(), false};
        p.wraps = true;
        place(p);
        last = plain;
    }

    m_lastView = last;
    updateGeometry();
    layoutRows(width(), true);
}

int WordResultView::layoutRows(int width, bool apply) const
{
    QHash<const QWidget *, QRect> frames;
    for (const Placement &p : m_placements) {
        const QRect xRef = frames.value(p.xRef);
        const int x = p.x == Placement::X::FromLeft ? p.xConstant : xRef.right() + 1 + p.xConstant;

        QSize size = p.fixedSize;
        if (size.isEmpty()) {
            size = p.view->sizeHint();
            if (p.wraps) {
                auto *label = static_cast<QLabel *>(p.view);
                const QFontMetrics metrics = label->fontMetrics();
                int natural = 0;
                for (const QString &line : label->text().split(QLatin1Char('\n')))
                    natural = qMax(natural, metrics.horizontalAdvance(line) + 1);
                const int w = qMax(1, qMin(natural, width - kMargin - x));
                size = QSize(w, qMax(label->heightForWidth(w), metrics.height()));
            }
        }

        const QRect yRef = frames.value(p.yRef);
        int y = 0;
        switch (p.y) {
        case Placement::Y::FromTop:
            y = p.yConstant;
            break;
        case Placement::Y::Below:
            y = yRef.bottom() + 1 + p.yConstant;
            break;
        case Placement::Y::SameTop:
            y = yRef.top() + p.yConstant;
            break;
        case Placement::Y::CenterOf:
            y = yRef.top() + (yRef.height() - size.height()) / 2 + p.yConstant;
            break;
        }
        const QRect frame(QPoint(x, y), size);
        frames.insert(p.view, frame);
        if (apply)
            p.view->setGeometry(placedFrame(this, frame));
    }
    if (!m_lastView)
        return 2 * kMargin;
    return frames.value(m_lastView).bottom() + 1 + kMargin;
}

int WordResultView::heightForWidth(int width) const
{
    return layoutRows(width, false);
}

QSize WordResultView::sizeHint() const
{
    const int w = width() > 0 ? width() : 304;
    return QSize(w, heightForWidth(w));
}

void WordResultView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutRows(width(), true);
}

void WordResultView::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LayoutDirectionChange)
        layoutRows(width(), true);
}

void WordResultView::paintEvent(QPaintEvent *)
{
    m_layer.paint(this);
}
