#include "foundation/ui/MMFontSizes.h"

#include "foundation/NSFontMM.h"

#include <QWidget>
#include <cmath>

void mm_useFontSizesAsPixels(QWidget *root)
{
    if (!root)
        return;
    QList<QWidget *> widgets{root};
    widgets += root->findChildren<QWidget *>(); // parents come before their children
    for (QWidget *w : widgets) {
        if (!w->testAttribute(Qt::WA_SetFont) || w->font().pointSizeF() <= 0)
            continue;
        w->setFont(mm_fontOfSize(int(std::lround(w->font().pointSizeF())), w->font()));
    }
}
