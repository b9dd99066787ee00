#pragma once

#include <QColor>
#include <QPushButton>

// A colour swatch button (the colour wells of the main window). Choosing a colour is the page's
// business; the well only shows the colour it is given.
class XVColorWell : public QPushButton
{
    Q_OBJECT
public:
    explicit XVColorWell(QWidget *parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_color = Qt::red;
};
