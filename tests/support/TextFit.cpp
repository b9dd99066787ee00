#include "support/TextFit.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableWidget>

namespace TextFit {

namespace {

// Qt's own parts of a widget (a combo box's line edit and list, a scroll area's viewport) come
// with their owner; a message box's texts are the box's own.
bool isOwnWidget(const QWidget *w, const QWidget *root)
{
    const QString name = w->objectName();
    if (name.startsWith(QLatin1String("qt_")) && !name.startsWith(QLatin1String("qt_msgbox")))
        return false;
    for (const QWidget *p = w->parentWidget(); p && p != root; p = p->parentWidget()) {
        if (qobject_cast<const QComboBox *>(p))
            return false;
    }
    return true;
}

// The part of `w` (in its own coordinates) that its ancestors up to its window leave on show.
QRect shownRect(const QWidget *w)
{
    QRect shown = w->rect();
    QPoint offset;
    for (const QWidget *p = w; !p->isWindow() && p->parentWidget(); p = p->parentWidget()) {
        offset += p->pos();
        shown &= p->parentWidget()->rect().translated(-offset);
    }
    return shown;
}

QString describe(const QWidget *w, const QString &text)
{
    const QString name = w->objectName().isEmpty()
                             ? QString::fromLatin1(w->metaObject()->className())
                             : w->objectName();
    return QStringLiteral("%1 \"%2\"").arg(name, text);
}

} // namespace

QStringList problemsOf(QWidget *root)
{
    QStringList found;
    const QSize needed = root->minimumSizeHint();
    if (needed.width() > root->width() || needed.height() > root->height())
        found << QStringLiteral("%1 needs %2x%3, has %4x%5")
                     .arg(root->objectName())
                     .arg(needed.width())
                     .arg(needed.height())
                     .arg(root->width())
                     .arg(root->height());
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(root);
    for (QWidget *w : std::as_const(widgets)) {
        if (!w->isVisibleTo(root) || !isOwnWidget(w, root))
            continue;
        const QRect shown = shownRect(w);
        // What the text needs against the room it has on show.
        const auto check = [&](const QString &text, QSize needs) {
            if (needs.width() > shown.width() || needs.height() > shown.height())
                found << QStringLiteral("%1 needs %2x%3, has %4x%5")
                             .arg(describe(w, text))
                             .arg(needs.width())
                             .arg(needs.height())
                             .arg(shown.width())
                             .arg(shown.height());
        };
        if (auto *label = qobject_cast<QLabel *>(w)) {
            if (label->text().isEmpty())
                continue;
            // A wrapping text gets the lines it needs at its width.
            check(label->text(), label->wordWrap()
                                     ? QSize(label->width(), label->heightForWidth(label->width()))
                                     : label->sizeHint());
        } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
            if (!button->text().isEmpty())
                check(button->text(), button->sizeHint());
        } else if (auto *box = qobject_cast<QComboBox *>(w)) {
            check(box->currentText(), box->sizeHint());
        } else if (auto *edit = qobject_cast<QLineEdit *>(w)) {
            // The placeholder is drawn in the text's room, inside the frame and its margins.
            const int frame = edit->sizeHint().width() -
                              edit->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 17;
            check(edit->placeholderText(),
                  QSize(frame + edit->fontMetrics().horizontalAdvance(edit->placeholderText()), 0));
        }
        if (auto *area = qobject_cast<QAbstractScrollArea *>(w)) {
            if (area->horizontalScrollBar()->isVisible())
                found << describe(w, QString()) + QStringLiteral(" scrolls sideways");
        }
        if (auto *table = qobject_cast<QTableWidget *>(w)) {
            QHeaderView *header = table->horizontalHeader();
            for (int c = 0; c < table->columnCount(); ++c) {
                if (header->isSectionHidden(c) || !header->isVisible())
                    continue;
                if (header->sectionSizeHint(c) > header->sectionSize(c))
                    found << QStringLiteral("%1 column \"%2\" needs %3, has %4")
                                 .arg(w->objectName(), table->horizontalHeaderItem(c)->text())
                                 .arg(header->sectionSizeHint(c))
                                 .arg(header->sectionSize(c));
            }
        }
    }
    return found;
}

} // namespace TextFit
