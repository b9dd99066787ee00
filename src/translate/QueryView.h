#pragma once

#include "translate/ViewLayer.h"

#include <QWidget>
#include <functional>

class ImageButton;
class TextView;

// The panel's upper box: the editable text to translate, scrolling, with a copy button in a
// 36-point strip under it. Return asks the owner to translate; Shift+Return starts a new
// paragraph. The owner sets the box's height.
class QueryView : public QWidget
{
    Q_OBJECT
public:
    using ActionBlock = std::function<void(QueryView *)>;
    static constexpr int kButtonStripHeight = 36;

    explicit QueryView(QWidget *parent = nullptr);

    TextView *textView() const { return m_textView; }
    ImageButton *textCopyButton() const { return m_textCopyButton; }
    const ViewLayer &layer() const { return m_layer; }

    void setCopyActionBlock(ActionBlock block) { m_copyActionBlock = std::move(block); }
    void setEnterActionBlock(ActionBlock block) { m_enterActionBlock = std::move(block); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void setup();
    void layoutSubviews();

    ViewLayer m_layer;
    TextView *m_textView = nullptr;
    ImageButton *m_textCopyButton = nullptr;
    ActionBlock m_copyActionBlock;
    ActionBlock m_enterActionBlock;
};
