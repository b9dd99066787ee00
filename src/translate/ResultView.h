#pragma once

#include "translate/TranslateResult.h"
#include "translate/ViewLayer.h"

#include <QWidget>
#include <functional>

class NormalResultView;
class QLabel;
class QPushButton;
class WordResultView;

// The panel's lower box. It shows one thing at a time: a plain result, a word result, or a state
// message ("翻译中...", an error) with an optional action button under it. Its height follows
// what it shows; a result view fills it edge to edge.
class ResultView : public QWidget
{
    Q_OBJECT
public:
    using ActionBlock = std::function<void()>;
    static constexpr int kMargin = 12;

    explicit ResultView(QWidget *parent = nullptr);
    ~ResultView() override;

    // Both result views live as long as the pane; each is a child only while it is shown.
    NormalResultView *normalResultView() const { return m_normalResultView; }
    WordResultView *wordResultView() const { return m_wordResultView; }
    QLabel *stateTextField() const { return m_stateTextField; }
    QPushButton *actionButton() const { return m_actionButton; }
    const ViewLayer &layer() const { return m_layer; }
    // Whether the action button's bottom is held 12 points above the pane's bottom.
    bool actionButtonBottomConstraintActive() const { return m_actionButtonBottomActive; }
    bool hasActionBlock() const { return bool(m_actionBlock); }

    void refreshWithResult(const TranslateResult &result);
    void refreshWithStateString(const QString &state);
    // The action button shows when the title has at least one character.
    void refreshWithStateString(const QString &state, const QString &actionTitle,
                                ActionBlock action);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void setup();
    void layoutSubviews();
    void takeOut(QWidget *resultView);
    void putIn(QWidget *resultView);
    // The result view now shown, or null.
    QWidget *shownResultView() const;
    int stateLabelHeight(int width) const;

    ViewLayer m_layer;
    NormalResultView *m_normalResultView = nullptr;
    WordResultView *m_wordResultView = nullptr;
    QLabel *m_stateTextField = nullptr;
    QPushButton *m_actionButton = nullptr;
    bool m_actionButtonBottomActive = true;
    ActionBlock m_actionBlock;
};
