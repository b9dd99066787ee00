#pragma once

#include <QImage>
#include <QLabel>
#include <QSize>
#include <QWidget>

// The loupe that follows the pointer during a capture: a five-times enlarged cut of the screen
// image with a cross-hair, and under it the pointer's coordinates and the selection's size.
class SnipFocusView : public QWidget
{
    Q_OBJECT
public:
    explicit SnipFocusView(QWidget *parent = nullptr);

    static QSize expectSize() { return {100, 132}; }

    // The cut shown in the square, scaled to fit it with its proportions kept.
    void setImage(const QImage &image);
    const QImage &image() const { return m_image; }
    // Shows the pointer's coordinates and the selection's size under the square, each label as
    // wide as its text, on the side the interface reads from.
    void setTexts(const QString &location, const QString &size);
    QLabel *locationTextField() const { return m_locationTextField; }
    QLabel *sizeTextFiled() const { return m_sizeTextFiled; }
    QWidget *imageView() const { return m_imageView; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void setup();
    void placeLabels();

    QImage m_image;
    QWidget *m_imageView = nullptr;
    QLabel *m_locationTextField = nullptr;
    QLabel *m_sizeTextFiled = nullptr;
    QWidget *m_border = nullptr; // over everything else
};
