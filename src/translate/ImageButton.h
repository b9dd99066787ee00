#pragma once

#include <QPushButton>

// The panel's flat image buttons (copy, play). The owner sets the image, size and action.
class ImageButton : public QPushButton
{
    Q_OBJECT
public:
    explicit ImageButton(QWidget *parent = nullptr);

    // The application image `name` (":/translate/<name>.svg") shown at the button's size.
    void setImageNamed(const QString &name);
    QString imageName() const { return m_imageName; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QString m_imageName;
};
