#pragma once

#include "translate/Translate.h"
#include "translate/TranslateResult.h"
#include "translate/TranslateWindow.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class Configuration;
class ImageButton;
class MMEventMonitor;
struct MonitoredEvent;
class PopUpButton;
class AudioPlayer;
class QPushButton;
class QueryView;
class ResultView;

// The translation panel's content: the query box, the language pickers with the swap button, the
// result pane and the pin, fold and link buttons; and the flow that sends a text to the engine and
// shows the newest reply.
//
// Requests are numbered: a reply whose number is not the newest is logged and dropped. The panel
// keeps its top edge while its height follows the content, and stays on its screen after each
// reply. An unpinned panel closes at the first mouse press in another application.
//
// Main thread only. `configuration` defaults to Configuration::shared(); an empty `translateArray`
// means one Baidu engine.
class TranslateViewController : public QObject
{
    Q_OBJECT
public:
    using ActionBlock = std::function<void()>;

    static constexpr int kQueryMinHeight = 120;
    static constexpr int kResultMinHeight = 120;
    static constexpr int kMinWidth = 304;

    explicit TranslateViewController(Configuration *configuration = nullptr,
                                     std::vector<std::unique_ptr<Translate>> translateArray = {},
                                     QObject *parent = nullptr);
    ~TranslateViewController() override;

    // The window the panel's content lives in: resized, moved and closed from here.
    TranslateWindow *window() const { return m_window; }
    void setWindow(TranslateWindow *window);
    // The content view, built on first use (loadView, then viewDidLoad).
    QWidget *view();
    bool isViewLoaded() const { return m_view != nullptr; }

    // The flow.
    void translateText(const QString &text);
    void translateImage(const QImage &image);
    void refreshWithTranslateResult(const std::optional<TranslateResult> &result,
                                    const std::optional<TranslateError> &error);
    void resetWithState(const QString &state, const QString &query, const QString &actionTitle,
                        ActionBlock action);
    void resetWithState(const QString &state, const QString &query);
    void resetWithState(const QString &state);
    void resetWithState(const QString &state, const QString &actionTitle, ActionBlock action);
    void retry();
    void refreshForSwitchTranslate();
    void playAudioWithURL(const QString &url);
    void playAudioWithText(const QString &text, TranslateLanguage lang);
    void resizeWindowWithQueryViewExpectHeight(double expectHeight);
    void moveWindowToScreen();
    void resetQueryViewHeightConstraint();

    // Controls.
    void updateFoldState(bool fold);
    void makeTextViewBecomeFirstResponser();

    Translate *translate() const { return m_translate; }
    const std::vector<std::unique_ptr<Translate>> &translateArray() const
    {
        return m_translateArray;
    }
    bool isTranslating() const { return m_isTranslating; }
    quint64 seed() const { return m_seed; }
    const std::optional<TranslateResult> &currentResult() const { return m_currentResult; }
    // Created on first use.
    AudioPlayer *player();
    MMEventMonitor *monitor() const { return m_monitor.get(); }
    Configuration *configuration() const { return m_configuration; }

    QPushButton *pinButton() const { return m_pinButton; }
    QPushButton *foldButton() const { return m_foldButton; }
    QPushButton *linkButton() const { return m_linkButton; }
    QueryView *queryView() const { return m_queryView; }
    PopUpButton *fromLanguageButton() const { return m_fromLanguageButton; }
    ImageButton *transformButton() const { return m_transformButton; }
    PopUpButton *toLanguageButton() const { return m_toLanguageButton; }
    ResultView *resultView() const { return m_resultView; }
    double queryHeightWhenFold() const { return m_queryHeightWhenFold; }
    // The query box's minimum height.
    double queryHeightConstraint() const { return m_queryHeightConstraint; }

    // The smallest content height the layout allows at `width`.
    int fittingHeight(int width) const;
    // Places the controls in the content view.
    void layoutViews();
    // Grows the window, keeping its top-left, when the content needs more height than it has.
    void fitWindowToContent();
    // Gives the content view the window's size and lays it out, shown or not.
    void syncContentGeometry();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void loadView();
    void viewDidLoad();
    void viewDidAppear();
    void viewDidDisappear();
    void setupMonitor();
    void setupTranslate();
    void setupViews();

    void pinClicked();
    void foldClicked();
    void linkClicked();
    void transformClicked();
    void languageSelected(bool source, qint64 index);
    void onOutsideClick(const MonitoredEvent &event);
    QStringList languageTitles(bool source) const;
    void updateToolTips();
    void setWindowHeight(int height);
    void closePanel();
    int resultNeededHeight(int width) const;

    Configuration *m_configuration;
    QPointer<TranslateWindow> m_window;
    QWidget *m_view = nullptr;

    std::vector<std::unique_ptr<Translate>> m_translateArray;
    Translate *m_translate = nullptr;
    bool m_isTranslating = false;
    quint64 m_seed = 0;
    std::optional<TranslateResult> m_currentResult;
    std::unique_ptr<AudioPlayer> m_player;
    std::unique_ptr<MMEventMonitor> m_monitor;

    QPushButton *m_pinButton = nullptr;
    QPushButton *m_foldButton = nullptr;
    QPushButton *m_linkButton = nullptr;
    QueryView *m_queryView = nullptr;
    PopUpButton *m_fromLanguageButton = nullptr;
    ImageButton *m_transformButton = nullptr;
    PopUpButton *m_toLanguageButton = nullptr;
    ResultView *m_resultView = nullptr;

    double m_queryHeightWhenFold = 0;
    double m_queryHeightConstraint = kQueryMinHeight;
    // The query box's height as last laid out; kept while the window has room for it.
    int m_queryHeight = kQueryMinHeight;
    bool m_resultTopUnderPin = false;
    bool m_layingOut = false;
};
