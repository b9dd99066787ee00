#include "foundation/ui/BaseTextField.h"

QColor BaseTextField::textColor() const
{
    return palette().color(QPalette::Text);
}

void BaseTextField::setTextColor(const QColor &color)
{
    // QLineEdit draws its cursor in the text colour, so one palette entry serves both.
    QPalette p = palette();
    p.setColor(QPalette::Text, color);
    setPalette(p);
}

QColor BaseTextField::insertionPointColor() const
{
    return textColor();
}
