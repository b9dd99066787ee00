#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QWidget;
class BaseWindow;

// The text of the current voice session, shared by both session controllers: the recognised
// ("original") text built from the engines' partial and committed results, and for translation
// sessions its translation.
//
// It also owns a small window showing both texts with copy buttons, which nothing puts on screen:
// the speech prompt is the session's only visible feedback. Main thread only.
class SpeechParsingManager : public QObject
{
    Q_OBJECT
public:
    // Translates a text; calls back with the translation, or with nothing on failure.
    using Translator =
        std::function<void(const QString &text, std::function<void(const QString &)> success,
                           std::function<void()> failure)>;

    static SpeechParsingManager *sharedSpeechParsingManager();

    // Without a translator the request manager's Baidu operation is used.
    explicit SpeechParsingManager(Translator translator = {});
    ~SpeechParsingManager() override;
    SpeechParsingManager(const SpeechParsingManager &) = delete;
    SpeechParsingManager &operator=(const SpeechParsingManager &) = delete;

    QString continueStr() const { return m_continueStr; }
    quint64 startIndex() const { return m_startIndex; }
    bool isTrannslate() const { return m_isTrannslate; }
    void setIsTrannslate(bool translate);

    // Starts a session: clears both texts, names the languages, sets the translation flag.
    void showWithType(bool translate);
    void setDefault();
    void setLanguage();
    // The sentence in progress: replaces everything after the committed part.
    void setContinueStr(const QString &text);
    // Fixes what the last partial text gave; in a translation session translates the whole text.
    void confirm();
    QString getOrResultStr() const { return m_orText; }
    QString getReResultStr() const { return m_reText; }
    void hiden() {}

    // The translation of the whole recognised text as it stands now. Calls back at once when the
    // held translation is of exactly that text, else after its request answers (on failure with
    // whatever translation is held). An empty text gives "".
    void translationOfFinalText(std::function<void(const QString &)> callback);

    void copyAndPasteResult(const QString &text);
    void orCopyBtnClick();
    void reCopyBtnClick();
    void reBroadcastBtnClick() {}

    // The holder's window and its views, built on first use.
    QWidget *window();
    QPlainTextEdit *orTextView();
    QPlainTextEdit *reTextView();
    QPushButton *orBtn();
    QPushButton *reBtn();

private:
    struct Pending
    {
        quint64 seq;
        QString source;
        QList<std::function<void(const QString &)>> waiters;
    };

    void requestTranslation(const QString &text, std::function<void(const QString &)> waiter = {});
    void setOrText(const QString &text);
    void setReText(const QString &text);
    void buildWindow();
    void layoutWindow();

    Translator m_translator;
    QString m_continueStr;
    quint64 m_startIndex = 0;
    bool m_isTrannslate = false;
    QString m_orText;
    QString m_reText;
    QString m_orLanguageName;
    QString m_reLanguageName;

    // Translation bookkeeping: requests are numbered; a reply is taken only when no later request
    // has answered already, so an old text's translation never replaces a newer one.
    quint64 m_session = 0;
    quint64 m_nextSeq = 0;
    quint64 m_appliedSeq = 0;
    QString m_translatedSource; // the text the held translation belongs to
    QList<Pending> m_pending;

    QPointer<BaseWindow> m_window;
    QWidget *m_titleBar = nullptr;
    QPlainTextEdit *m_orTextView = nullptr;
    QPlainTextEdit *m_reTextView = nullptr;
    QPushButton *m_orBtn = nullptr;
    QPushButton *m_reBtn = nullptr;
    QPushButton *m_orCopyBtn = nullptr;
    QPushButton *m_reCopyBtn = nullptr;
    QPushButton *m_reBroadcastBtn = nullptr;
    QLabel *m_reTitleTF = nullptr;
    QWidget *m_reArea = nullptr;
};
