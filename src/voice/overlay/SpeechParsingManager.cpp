#include "voice/overlay/SpeechParsingManager.h"

#include "foundation/HLMLocalizedString.h"
#include "foundation/XVLanguageManager.h"
#include "platform/Platform.h"
#include "platform/clipboard/Clipboard.h"
#include "voice/XVActionManager.h"
#include "voice/overlay/BaseWindow.h"

#include <QCursor>
#include <QDebug>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

namespace {
QString tr_(const char *source)
{
    return HLMLocalizedString::hlmAppLocalizedString(QString::fromUtf8(source));
}
} // namespace

SpeechParsingManager *SpeechParsingManager::sharedSpeechParsingManager()
{
    static auto *instance = new SpeechParsingManager();
    return instance;
}

SpeechParsingManager::SpeechParsingManager(Translator translator)
    : m_translator(std::move(translator))
{
    if (!m_translator) {
        m_translator = [](const QString &text, std::function<void(const QString &)> success,
                          std::function<void()> failure) {
            XVActionManager::requestTranslateText(text, std::move(success), std::move(failure));
        };
    }
}

SpeechParsingManager::~SpeechParsingManager()
{
    delete m_window.data();
}

void SpeechParsingManager::showWithType(bool translate)
{
    setDefault();
    setLanguage();
    setIsTrannslate(translate);
}

void SpeechParsingManager::setDefault()
{
    setOrText(QString());
    setReText(QString());
    m_continueStr.clear();
    m_startIndex = 0;
    m_translatedSource.clear();
    // Replies to the previous session's requests no longer touch the texts.
    m_appliedSeq = m_nextSeq;
}

void SpeechParsingManager::setLanguage()
{
    XVLanguageManager *languages = XVLanguageManager::sharedXVLanguageManager();
    m_orLanguageName = languages->readAudioLanguageName();
    m_reLanguageName = languages->readToLanguageName();
    if (m_window) {
        m_orBtn->setText(QString(m_orLanguageName).replace('&', QStringLiteral("&&")));
        m_reBtn->setText(QString(m_reLanguageName).replace('&', QStringLiteral("&&")));
    }
}

void SpeechParsingManager::setIsTrannslate(bool translate)
{
    m_isTrannslate = translate;
    if (m_window)
        layoutWindow();
}

void SpeechParsingManager::setContinueStr(const QString &text)
{
    m_continueStr = text;
    setOrText(m_orText.left(qsizetype(m_startIndex)) + text);
}

void SpeechParsingManager::confirm()
{
    m_startIndex = quint64(m_orText.size());
    if (m_isTrannslate)
        requestTranslation(m_orText);
}

void SpeechParsingManager::requestTranslation(const QString &text,
                                              std::function<void(const QString &)> waiter)
{
    if (text.isEmpty())
        return; // the translation request ignores empty texts and never answers them
    const quint64 seq = ++m_nextSeq;
    m_pending.append({seq, text, {}});
    // Before the request: a translator may answer from inside the call.
    if (waiter)
        m_pending.last().waiters.append(std::move(waiter));
    QPointer<SpeechParsingManager> self(this);
    auto finish = [self, seq](std::optional<QString> translation) {
        if (!self)
            return;
        auto it = std::find_if(self->m_pending.begin(), self->m_pending.end(),
                               [seq](const Pending &p) { return p.seq == seq; });
        if (it == self->m_pending.end())
            return;
        const Pending done = *it;
        self->m_pending.erase(it);
        if (translation && seq > self->m_appliedSeq) {
            self->m_appliedSeq = seq;
            self->m_translatedSource = done.source;
            self->setReText(*translation);
        }
        for (const auto &notify : done.waiters)
            notify(translation.value_or(QString()));
    };
    m_translator(
        text, [finish](const QString &translation) { finish(translation); },
        [finish] { finish(std::nullopt); });
}

void SpeechParsingManager::translationOfFinalText(std::function<void(const QString &)> callback)
{
    const QString text = m_orText;
    if (text.isEmpty()) {
        callback(QString());
        return;
    }
    const bool newerPending =
        std::any_of(m_pending.cbegin(), m_pending.cend(),
                    [this](const Pending &p) { return p.seq > m_appliedSeq; });
    if (m_translatedSource == text && !newerPending) {
        callback(m_reText);
        return;
    }
    for (auto it = m_pending.rbegin(); it != m_pending.rend(); ++it) {
        if (it->source == text && it->seq > m_appliedSeq) {
            it->waiters.append(std::move(callback));
            return;
        }
    }
    requestTranslation(text, std::move(callback));
}

void SpeechParsingManager::copyAndPasteResult(const QString &text)
{
    Clipboard *clipboard = Platform::get<Clipboard>();
    clipboard->clearContents();
    clipboard->setString(text);
}

void SpeechParsingManager::orCopyBtnClick()
{
    copyAndPasteResult(m_orText);
}

void SpeechParsingManager::reCopyBtnClick()
{
    copyAndPasteResult(m_reText);
}

void SpeechParsingManager::setOrText(const QString &text)
{
    m_orText = text;
    if (m_window)
        m_orTextView->setPlainText(text);
}

void SpeechParsingManager::setReText(const QString &text)
{
    m_reText = text;
    if (m_window)
        m_reTextView->setPlainText(text);
}

QWidget *SpeechParsingManager::window()
{
    if (!m_window)
        buildWindow();
    return m_window;
}

QPlainTextEdit *SpeechParsingManager::orTextView()
{
    window();
    return m_orTextView;
}

QPlainTextEdit *SpeechParsingManager::reTextView()
{
    window();
    return m_reTextView;
}

QPushButton *SpeechParsingManager::orBtn()
{
    window();
    return m_orBtn;
}

QPushButton *SpeechParsingManager::reBtn()
{
    window();
    return m_reBtn;
}

void SpeechParsingManager::buildWindow()
{
    m_window = new BaseWindow();
    m_window->setObjectName(QStringLiteral("SpeechParsingManager"));
    auto *root = new QVBoxLayout(m_window);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    m_titleBar = new QWidget(m_window);
    m_titleBar->setStyleSheet(QStringLiteral("background-color: #FF8C00;"));
    root->addWidget(m_titleBar);

    auto textView = [this](QWidget *parent) {
        auto *view = new QPlainTextEdit(parent);
        view->setReadOnly(true);
        view->setFrameShape(QFrame::NoFrame);
        view->setStyleSheet(QStringLiteral("background: transparent; color: #333333;"));
        return view;
    };

    auto *orRow = new QHBoxLayout();
    m_orBtn = new QPushButton(m_window);
    m_orCopyBtn = new QPushButton(tr_("复制"), m_window);
    connect(m_orCopyBtn, &QPushButton::clicked, this, [this] { orCopyBtnClick(); });
    orRow->addWidget(m_orBtn);
    orRow->addStretch();
    orRow->addWidget(m_orCopyBtn);
    root->addLayout(orRow);
    m_orTextView = textView(m_window);
    root->addWidget(m_orTextView);

    m_reArea = new QWidget(m_window);
    auto *reBox = new QVBoxLayout(m_reArea);
    auto *reRow = new QHBoxLayout();
    m_reTitleTF = new QLabel(tr_("译文"), m_reArea);
    m_reBtn = new QPushButton(m_reArea);
    m_reCopyBtn = new QPushButton(tr_("复制"), m_reArea);
    m_reBroadcastBtn = new QPushButton(tr_("播报"), m_reArea);
    connect(m_reCopyBtn, &QPushButton::clicked, this, [this] { reCopyBtnClick(); });
    connect(m_reBroadcastBtn, &QPushButton::clicked, this, [this] { reBroadcastBtnClick(); });
    reRow->addWidget(m_reTitleTF);
    reRow->addWidget(m_reBtn);
    reRow->addStretch();
    reRow->addWidget(m_reCopyBtn);
    reRow->addWidget(m_reBroadcastBtn);
    reBox->addLayout(reRow);
    m_reTextView = textView(m_reArea);
    reBox->addWidget(m_reTextView);
    root->addWidget(m_reArea);

    m_orTextView->setPlainText(m_orText);
    m_reTextView->setPlainText(m_reText);
    setLanguage();
    layoutWindow();
}

void SpeechParsingManager::layoutWindow()
{
    const int width = 410;
    const int height = m_isTrannslate ? 360 : 110;
    m_titleBar->setFixedHeight(m_isTrannslate ? 40 : 0);
    m_reArea->setVisible(m_isTrannslate);
    m_window->setFixedSize(width, height);

    // Next to the pointer, kept 20 points inside the main screen's right and bottom edges.
    QPoint origin = QCursor::pos();
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect g = screen->geometry();
        if (origin.x() + width >= g.right() + 1)
            origin.setX(g.right() + 1 - width - 20);
        if (origin.y() + height >= g.bottom() + 1)
            origin.setY(g.bottom() + 1 - height - 20);
    }
    m_window->move(origin);
}
