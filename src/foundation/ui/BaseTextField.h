#pragma once

#include <QColor>
#include <QLineEdit>

// A text field whose text cursor takes the text colour.
class BaseTextField : public QLineEdit
{
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;

    QColor textColor() const;
    // Sets the text colour, which the cursor is drawn in too.
    void setTextColor(const QColor &color);
    QColor insertionPointColor() const;
};
