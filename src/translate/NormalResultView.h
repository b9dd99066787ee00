#pragma once

#include "translate/ViewLayer.h"

#include <QStringList>
#include <QWidget>
#include <functional>

class ImageButton;
class QTextDocument;
class TextView;

// The plain result: the result texts in one read-only scrolling text area whose height follows
// the text (84 to 500 points), with a copy button in a 36-point strip under it. The view is always
// exactly the text area's height plus 36 points tall.
class NormalResultView : public QWidget
{
    Q_OBJECT
public:
    using CopyActionBlock = std::function<void(NormalResultView *)>;
    static constexpr int kButtonStripHeight = 36;
    static constexpr qreal kMinTextHeight = 84;
    static constexpr qreal kMaxTextHeight = 500;
    // Width assumed for the panel while it has none yet.
    static constexpr qreal kDefaultPanelWidth = 304;

    explicit NormalResultView(QWidget *parent = nullptr);

    TextView *textView() const { return m_textView; }
    ImageButton *textCopyButton() const { return m_textCopyButton; }
    const ViewLayer &layer() const { return m_layer; }
    // The text area's height.
    qreal scrollViewHeight() const { return m_scrollViewHeight; }
    void setCopyActionBlock(CopyActionBlock block) { m_copyActionBlock = std::move(block); }

    // Shows the strings one per line and sets the text area's height from them.
    void refreshWithStrings(const QStringList &strings);
    // The width the last refresh measured the text at.
    qreal lastMeasuringWidth() const { return m_lastMeasuringWidth; }
    // The height `document`'s text needs when laid out at `width` points (a container with the
    // usual 5-point padding on each side), measured on a copy.
    static qreal heightForString(const QTextDocument *document, qreal width);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void setup();
    void layoutSubviews();

    ViewLayer m_layer;
    TextView *m_textView = nullptr;
    ImageButton *m_textCopyButton = nullptr;
    CopyActionBlock m_copyActionBlock;
    qreal m_scrollViewHeight = kMinTextHeight;
    qreal m_lastMeasuringWidth = 0;
};
