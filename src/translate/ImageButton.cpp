#include "translate/ImageButton.h"

#include <QIcon>

ImageButton::ImageButton(QWidget *parent)
    : QPushButton(parent)
{
    setFlat(true);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    // No bezel: only the picture shows.
    setStyleSheet(
        QStringLiteral("QPushButton { border: none; padding: 0; background: transparent; }"));
}

void ImageButton::setImageNamed(const QString &name)
{
    m_imageName = name;
    setIcon(QIcon(QStringLiteral(":/translate/%1.svg").arg(name)));
}

void ImageButton::resizeEvent(QResizeEvent *event)
{
    // Scaled proportionally down to fit the button.
    setIconSize(size());
    QPushButton::resizeEvent(event);
}
