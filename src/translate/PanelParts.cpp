#include "translate/PanelParts.h"

#include "foundation/NSColorMM.h"
#include "foundation/NSFontMM.h"
#include "foundation/NSObjectMMMake.h"
#include "translate/ImageButton.h"

#include <QLabel>
#include <QStyle>

void setupPanelTextLabel(QLabel *label, int pixelSize)
{
    label->setFont(mm_fontOfSize(pixelSize, label->font()));
    excuteLight<QLabel>(
        label,
        [](QLabel *l) {
            QPalette p = l->palette();
            p.setColor(QPalette::WindowText, mm_colorWithHexString(QStringLiteral("#333333")));
            l->setPalette(p);
        },
        [](QLabel *l) {
            QPalette p = l->palette();
            p.setColor(QPalette::WindowText, Qt::white);
            l->setPalette(p);
        });
}

ImageButton *makeCopyButton(QWidget *parent, std::function<void()> clicked)
{
    auto *button = new ImageButton(parent);
    button->setImageNamed(QStringLiteral("copy"));
    button->setToolTip(QStringLiteral("复制"));
    QObject::connect(button, &QPushButton::clicked, parent, std::move(clicked));
    return button;
}

QRect copyButtonFrame(int boxHeight)
{
    return QRect(12, boxHeight - 6 - 26, 26, 26);
}

QRect placedFrame(const QWidget *box, const QRect &frame)
{
    return QStyle::visualRect(box->layoutDirection(), box->rect(), frame);
}
