#include "foundation/NSFontMM.h"

QFont mm_fontOfSize(int size, QFont base)
{
    base.setPixelSize(size);
    return base;
}
