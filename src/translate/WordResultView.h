#pragma once

#include "translate/TranslateResult.h"
#include "translate/ViewLayer.h"

#include <QList>
#include <QWidget>
#include <functional>

class QLabel;
class QPushButton;

// A dictionary-style result in one column: pronunciations with play buttons, meanings by part of
// speech, word forms and related words whose words can be clicked, then the plain translation.
// Every refresh throws the rows away and builds them anew. The view's height is 12 points below
// its last row.
class WordResultView : public QWidget
{
    Q_OBJECT
public:
    using PlayAudioBlock = std::function<void(WordResultView *, const QString &speakURL)>;
    using SelectWordBlock = std::function<void(WordResultView *, const QString &word)>;

    explicit WordResultView(QWidget *parent = nullptr);

    const TranslateResult &result() const { return m_result; }
    const ViewLayer &layer() const { return m_layer; }
    // Asked only for http and https addresses; others are logged and not played.
    void setPlayAudioBlock(PlayAudioBlock block) { m_playAudioBlock = std::move(block); }
    void setSelectWordBlock(SelectWordBlock block) { m_selectWordBlock = std::move(block); }

    void refreshWithResult(const TranslateResult &result);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // Where a row element goes, relative to the view or to an element placed before it.
    struct Placement
    {
        enum class X { FromLeft, RightOf };
        enum class Y { FromTop, Below, SameTop, CenterOf };
        QWidget *view = nullptr;
        X x = X::FromLeft;
        const QWidget *xRef = nullptr;
        int xConstant = 0;
        Y y = Y::FromTop;
        const QWidget *yRef = nullptr;
        int yConstant = 0;
        QSize fixedSize;    // empty: the element's own size
        bool wraps = false; // a wrapping label: right edge at most 12 points inside the view
    };

    QLabel *makeLabel(const QString &text, bool partOfSpeech);
    QLabel *makeWrappingLabel(const QString &text);
    QPushButton *makeWordButton(const QString &word);
    QPushButton *makePlayButton(const QString &speakURL);
    void place(const Placement &placement) { m_placements.append(placement); }
    // Places every element for `width`; returns the view's height. Applies the geometry only
    // when `apply` is set.
    int layoutRows(int width, bool apply) const;

    ViewLayer m_layer;
    TranslateResult m_result;
    QList<Placement> m_placements;
    const QWidget *m_lastView = nullptr;
    PlayAudioBlock m_playAudioBlock;
    SelectWordBlock m_selectWordBlock;
};
