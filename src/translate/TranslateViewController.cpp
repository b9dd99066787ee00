#include "translate/TranslateViewController.h"

#include "foundation/MMEventMonitor.h"
#include "foundation/NSColorMM.h"
#include "foundation/NSObjectMMMake.h"
#include "foundation/NSPasteboardMM.h"
#include "foundation/net/XVHttpRequestManager.h"
#include "foundation/net/XVStatisticalEventModel.h"
#include "platform/Platform.h"
#include "platform/ScreenGeometry.h"
#include "platform/playback/AudioPlayers.h"
#include "platform/workspace/Workspace.h"
#include "translate/BaiduTranslate.h"
#include "translate/Configuration.h"
#include "translate/ImageButton.h"
#include "translate/NormalResultView.h"
#include "translate/PanelParts.h"
#include "translate/PanelPlacement.h"
#include "translate/PopUpButton.h"
#include "translate/QueryView.h"
#include "translate/ResultView.h"
#include "translate/TextView.h"
#include "translate/TranslateWindow.h"
#include "translate/ViewLayer.h"
#include "translate/WordResultView.h"

#include <QDebug>
#include <QEvent>
#include <QIcon>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QUrl>
#include <cmath>
#include <limits>

namespace {

// Layout of the content, in points (see layoutViews).
constexpr int kPinInset = 6;
constexpr int kPinSize = 32;
constexpr int kFoldInset = 9;
constexpr int kFoldSize = 26;
constexpr int kLinkGap = 8;
constexpr int kSide = 12;
constexpr int kUnderPin = kPinInset + kPinSize + 2; // top of the query box, or of a folded result
constexpr int kGap = 12;
constexpr int kPopUpWidth = 100;
constexpr int kPopUpHeight = 25;
constexpr int kSwapGap = 20;
constexpr int kSwapSize = 40;
constexpr int kMouseButtonsDownMask = 10; // left and right button presses

const QString kTranslatingState = QStringLiteral("翻译中...");

// The panel's content view: a round-cornered box that follows the appearance, lays out the
// controller's controls, and moves or resizes the panel when its background is dragged.
class ContentView : public QWidget
{
public:
    explicit ContentView(TranslateViewController *controller)
        : m_controller(controller)
    {
        m_layer.cornerRadius = 4.0;
        excuteLight<ContentView>(
            this,
            [](ContentView *v) {
                v->m_layer.backgroundColor = Qt::white;
                v->m_layer.borderWidth = 0;
                v->update();
            },
            [](ContentView *v) {
                v->m_layer.backgroundColor = mm_colorWithHexString(QStringLiteral("#26292C"));
                v->m_layer.borderColor = QColor(255, 255, 255, qRound(0.15 * 255));
                v->m_layer.borderWidth = 1.0;
                v->update();
            });
    }

    const ViewLayer &layer() const { return m_layer; }

protected:
    void paintEvent(QPaintEvent *) override { m_layer.paint(this); }
    void changeEvent(QEvent *event) override
    {
        QWidget::changeEvent(event);
        if (event->type() == QEvent::LayoutDirectionChange)
            m_controller->layoutViews();
    }
    void resizeEvent(QResizeEvent *event) override
    {
        QWidget::resizeEvent(event);
        m_controller->layoutViews();
        if (event->oldSize().width() != width()) {
            // The result's height depends on the width; fit once the resize has settled.
            QTimer::singleShot(0, this, [this] { m_controller->fitWindowToContent(); });
        }
    }
    void mousePressEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton && m_controller->window())
            m_controller->window()->beginDrag(event->position().toPoint(),
                                              event->globalPosition().toPoint());
    }
    void mouseMoveEvent(QMouseEvent *event) override
    {
        if (m_controller->window())
            m_controller->window()->dragTo(event->globalPosition().toPoint());
    }
    void mouseReleaseEvent(QMouseEvent *) override
    {
        if (m_controller->window())
            m_controller->window()->endDrag();
    }

private:
    TranslateViewController *m_controller;
    ViewLayer m_layer;
};

QPushButton *makeToggleButton(QWidget *parent, const QString &normal, const QString &selected)
{
    return mm_make<QPushButton>([&](QPushButton *b) {
        b->setParent(parent);
        b->setCheckable(true);
        b->setFlat(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setCursor(Qt::PointingHandCursor);
        b->setStyleSheet(
            QStringLiteral("QPushButton { border: none; padding: 0; background: transparent; }"));
        QIcon icon;
        icon.addFile(QStringLiteral(":/translate/%1.svg").arg(normal), QSize(), QIcon::Normal,
                     QIcon::Off);
        icon.addFile(QStringLiteral(":/translate/%1.svg").arg(selected), QSize(), QIcon::Normal,
                     QIcon::On);
        b->setIcon(icon);
    });
}

QString displayName(TranslateLanguage language)
{
    return TranslateLanguageDisplayName(language).value_or(QString());
}

void postStatistics(const QString &typeId, const QString &typeName,
                    const std::function<void(XVStatisticalEventModel &)> &fill)
{
    XVStatisticalEventModel model;
    model.eventTypeId = typeId;
    model.eventTypeName = typeName;
    fill(model);
    XVHttpRequestManager::sharedXVHttpRequestManager()->sendPostRequestWithStatisticalModel(
        model, [](const QVariant &) {}, [](const XVError &) {});
}

bool isWebAddress(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() &&
           (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

} // namespace

TranslateViewController::TranslateViewController(
    Configuration *configuration, std::vector<std::unique_ptr<Translate>> translateArray,
    QObject *parent)
    : QObject(parent)
    , m_configuration(configuration ? configuration : Configuration::shared())
    , m_translateArray(std::move(translateArray))
{}

TranslateViewController::~TranslateViewController()
{
    // The content view belongs to the window once it is shown there; a view that never got there
    // is ours.
    if (m_view && !m_view->parent())
        delete m_view;
}

void TranslateViewController::setWindow(TranslateWindow *window)
{
    m_window = window;
}

QWidget *TranslateViewController::view()
{
    if (!m_view) {
        loadView();
        viewDidLoad();
    }
    return m_view;
}

void TranslateViewController::loadView()
{
    m_view = new ContentView(this);
    m_view->installEventFilter(this);
}

void TranslateViewController::viewDidLoad()
{
    setupMonitor();
    // The engine must be there before the language pickers are filled.
    setupTranslate();
    setupViews();
}

bool TranslateViewController::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_view) {
        if (event->type() == QEvent::Show)
            viewDidAppear();
        else if (event->type() == QEvent::Hide)
            viewDidDisappear();
    }
    return QObject::eventFilter(watched, event);
}

void TranslateViewController::viewDidAppear()
{
    if (!m_configuration->isPin())
        m_monitor->start();
    if (!m_configuration->isFold())
        makeTextViewBecomeFirstResponser();
}

void TranslateViewController::viewDidDisappear()
{
    m_monitor->stop();
    if (m_player)
        m_player->pause();
}

void TranslateViewController::setupMonitor()
{
    m_monitor = MMEventMonitor::globalMonitorWithEvent(
        kMouseButtonsDownMask, [this](const MonitoredEvent &event) { onOutsideClick(event); });
}

void TranslateViewController::onOutsideClick(const MonitoredEvent &event)
{
    if (!m_window)
        return;
    // Another X screen has a coordinate space of its own: a press there is never on a window here,
    // whatever its position.
    if (event.isOnDesktopOf(m_window->screen()) &&
        m_window->geometry().contains(event.globalPosition)) {
        qInfo().noquote() << QStringLiteral("❌ 鼠标在翻译 window 内部点击依旧触发了全局事件");
        return;
    }
    if (!m_configuration->isPin()) {
        closePanel();
        m_monitor->stop();
    }
}

void TranslateViewController::setupTranslate()
{
    if (m_translateArray.empty())
        m_translateArray.push_back(std::make_unique<BaiduTranslate>());
    m_translate = m_translateArray.front().get();
    const std::optional<QString> identifier = m_configuration->translateIdentifier();
    if (identifier) {
        for (const auto &engine : m_translateArray) {
            if (engine->identifier() == *identifier) {
                m_translate = engine.get();
                break;
            }
        }
    }
    // The media player is made on first use: most panels never play anything.
}

AudioPlayer *TranslateViewController::player()
{
    if (!m_player)
        m_player = Platform::get<AudioPlayers>()->createPlayer(AudioPlayer::Kind::Music);
    return m_player.get();
}

void TranslateViewController::setupViews()
{
    QWidget *parent = m_view;

    m_pinButton =
        makeToggleButton(parent, QStringLiteral("pin_normal"), QStringLiteral("pin_selected"));
    m_pinButton->setChecked(m_configuration->isPin());
    connect(m_pinButton, &QPushButton::clicked, this, &TranslateViewController::pinClicked);

    m_foldButton = makeToggleButton(parent, QStringLiteral("fold_up"), QStringLiteral("fold_down"));
    m_foldButton->setChecked(m_configuration->isFold());
    connect(m_foldButton, &QPushButton::clicked, this, &TranslateViewController::foldClicked);

    m_linkButton = mm_make<ImageButton>([&](ImageButton *b) {
        b->setParent(parent);
        b->setImageNamed(QStringLiteral("link"));
        b->setToolTip(QStringLiteral("跳转网页"));
    });
    connect(m_linkButton, &QPushButton::clicked, this, &TranslateViewController::linkClicked);

    m_queryView = mm_make<QueryView>([&](QueryView *q) {
        q->setParent(parent);
        q->setCopyActionBlock(
            [](QueryView *view) { mm_generalPasteboardSetString(view->textView()->string()); });
        QPointer<TranslateViewController> self(this);
        q->setEnterActionBlock([self](QueryView *view) {
            const QString text = view->textView()->string();
            if (self && !text.isEmpty())
                self->translateText(text);
        });
    });

    QPointer<TranslateViewController> self(this);
    m_fromLanguageButton = mm_make<PopUpButton>([&](PopUpButton *b) {
        b->setParent(parent);
        b->updateMenuWithTitleArray(languageTitles(true));
        b->updateWithIndex(m_translate->indexForLanguage(m_configuration->from()));
        b->setMenuItemSeletedBlock([self](qint64 index, const QString &) {
            if (self)
                self->languageSelected(true, index);
        });
    });

    m_transformButton = mm_make<ImageButton>([&](ImageButton *b) {
        b->setParent(parent);
        b->setImageNamed(QStringLiteral("transform"));
    });
    connect(m_transformButton, &QPushButton::clicked, this,
            &TranslateViewController::transformClicked);

    m_toLanguageButton = mm_make<PopUpButton>([&](PopUpButton *b) {
        b->setParent(parent);
        b->updateMenuWithTitleArray(languageTitles(false));
        b->updateWithIndex(m_translate->indexForLanguage(m_configuration->to()));
        b->setMenuItemSeletedBlock([self](qint64 index, const QString &) {
            if (self)
                self->languageSelected(false, index);
        });
    });

    m_resultView = mm_anyMake<ResultView>([&](QObject *o) {
        auto *r = static_cast<ResultView *>(o);
        r->setParent(parent);
        r->normalResultView()->setCopyActionBlock([self](NormalResultView *view) {
            // A state or error text is not a result worth copying.
            if (self && self->m_currentResult)
                mm_generalPasteboardSetString(view->textView()->string());
        });
        r->wordResultView()->setPlayAudioBlock([self](WordResultView *, const QString &url) {
            if (self)
                self->playAudioWithURL(url);
        });
        r->wordResultView()->setSelectWordBlock([self](WordResultView *, const QString &word) {
            mm_generalPasteboardSetString(word);
            if (self)
                self->translateText(word);
        });
    });

    updateToolTips();
    // Every box at its smallest before the first fit reads the query box's height.
    layoutViews();
    updateFoldState(m_configuration->isFold());
}

QStringList TranslateViewController::languageTitles(bool source) const
{
    QStringList titles;
    for (TranslateLanguage language : m_translate->languages()) {
        if (language == TranslateLanguageAuto)
            titles << (source ? QStringLiteral("自动检测") : QStringLiteral("自动选择"));
        else if (const std::optional<QString> name = TranslateLanguageDisplayName(language))
            titles << *name;
    }
    return titles;
}

void TranslateViewController::updateToolTips()
{
    m_pinButton->setToolTip(m_pinButton->isChecked() ? QStringLiteral("取消钉住")
                                                     : QStringLiteral("钉住"));
    m_foldButton->setToolTip(m_foldButton->isChecked() ? QStringLiteral("展开")
                                                       : QStringLiteral("折叠"));
}

void TranslateViewController::pinClicked()
{
    const bool on = m_pinButton->isChecked();
    m_configuration->setIsPin(on);
    if (on)
        m_monitor->stop();
    else
        m_monitor->start();
    updateToolTips();
}

void TranslateViewController::foldClicked()
{
    const bool on = m_foldButton->isChecked();
    m_configuration->setIsFold(on);
    updateFoldState(on);
    updateToolTips();
}

void TranslateViewController::linkClicked()
{
    QString link = m_translate->link();
    if (m_currentResult && !m_currentResult->link.isEmpty() &&
        m_queryView->textView()->string() == m_currentResult->text)
        link = m_currentResult->link;
    qInfo().noquote() << link;
    // Result links come from a server: only web pages are handed to the desktop, never a local
    // file or another application's scheme.
    const QUrl url(link);
    if (isWebAddress(url))
        Platform::get<Workspace>()->openURL(url.toEncoded(), {});
    else
        qWarning().noquote() << "Not a web address, not opened:" << link;
    if (!m_configuration->isPin())
        closePanel();
}

void TranslateViewController::transformClicked()
{
    const TranslateLanguage from = m_configuration->from();
    m_configuration->setFrom(m_configuration->to());
    m_configuration->setTo(from);
    m_fromLanguageButton->updateWithIndex(m_translate->indexForLanguage(m_configuration->from()));
    m_toLanguageButton->updateWithIndex(m_translate->indexForLanguage(m_configuration->to()));
    retry();
}

void TranslateViewController::languageSelected(bool source, qint64 index)
{
    const QList<TranslateLanguage> &languages = m_translate->languages();
    if (index < 0 || index >= languages.size())
        return;
    const TranslateLanguage language = languages.at(index);
    qInfo().noquote() << QStringLiteral("%1 选中语言 %2 %3")
                             .arg(source ? QStringLiteral("from") : QStringLiteral("to"))
                             .arg(language)
                             .arg(displayName(language));
    if (language == (source ? m_configuration->from() : m_configuration->to()))
        return;
    if (source)
        m_configuration->setFrom(language);
    else
        m_configuration->setTo(language);
    retry();
    if (source) {
        postStatistics(QStringLiteral("10"), QStringLiteral("切换划词翻译的识别语言"),
                       [&](XVStatisticalEventModel &m) { m.identifyLang = displayName(language); });
    } else {
        postStatistics(
            QStringLiteral("10"), QStringLiteral("切换划词翻译的翻译语言"),
            [&](XVStatisticalEventModel &m) { m.translationLang = displayName(language); });
    }
}

void TranslateViewController::closePanel()
{
    if (m_window)
        m_window->close();
}

// ---- the flow ----

void TranslateViewController::translateText(const QString &text)
{
    view();
    m_isTranslating = true;
    resetWithState(kTranslatingState, text);
    ++m_seed;
    if (m_seed == std::numeric_limits<quint64>::max())
        m_seed = 0;
    const quint64 number = m_seed;
    QPointer<TranslateViewController> self(this);
    const TranslateLanguage from = m_configuration->from();
    const TranslateLanguage to = m_configuration->to();
    m_translate->translate(
        text, from, to,
        [self, number](std::optional<TranslateResult> result, std::optional<TranslateError> error) {
            if (!self)
                return;
            if (number != self->m_seed) {
                qInfo().noquote() << QStringLiteral("过滤失效的网络回调 %1").arg(number);
                return;
            }
            self->m_isTranslating = false;
            self->refreshWithTranslateResult(result, error);
        });
    postStatistics(QStringLiteral("31"), QStringLiteral("划词翻译事件"),
                   [&](XVStatisticalEventModel &m) {
                       m.eventInfo = text;
                       m.identifyLang = displayName(from);
                       m.translationLang = displayName(to);
                   });
}

void TranslateViewController::translateImage(const QImage &image)
{
    view();
    m_isTranslating = true;
    resetWithState(QStringLiteral("图片文本识别中..."));
    ++m_seed;
    if (m_seed == std::numeric_limits<quint64>::max())
        m_seed = 0;
    const quint64 number = m_seed;
    QPointer<TranslateViewController> self(this);
    auto stale = [self, number] {
        if (!self)
            return true;
        if (number != self->m_seed) {
            qInfo().noquote() << QStringLiteral("过滤失效的网络回调 %1").arg(number);
            return true;
        }
        return false;
    };
    m_translate->ocrAndTranslate(
        image, m_configuration->from(), m_configuration->to(),
        [self, stale](const OCRResult &ocr, bool translationFollows) {
            if (stale())
                return;
            mm_generalPasteboardSetString(ocr.mergedText);
            self->m_queryView->textView()->setString(ocr.mergedText);
            if (translationFollows)
                self->m_resultView->refreshWithStateString(kTranslatingState);
        },
        [self, stale](std::optional<OCRResult> ocr, std::optional<TranslateResult> result,
                      std::optional<TranslateError> error) {
            if (stale())
                return;
            self->m_isTranslating = false;
            qInfo().noquote()
                << QStringLiteral("识别到的文本:\n%1").arg(ocr ? ocr->mergedText : QString());
            self->refreshWithTranslateResult(result, error);
        });
}

void TranslateViewController::refreshWithTranslateResult(
    const std::optional<TranslateResult> &result, const std::optional<TranslateError> &error)
{
    view();
    if (m_configuration->autoCopyTranslateResult())
        mm_generalPasteboardSetString(result ? result->normalResults.join(QLatin1Char('\n'))
                                             : QString());
    if (error || !result) {
        // An engine that answers with neither is a failure too: the panel never stays on
        // "翻译中..." for a finished request.
        const TranslateError shown =
            error ? *error : TranslateError::errorWithType(TranslateErrorTypeRequest);
        m_resultView->refreshWithStateString(shown.localizedDescription());
        const std::optional<QVariant> request = shown.request();
        qInfo().noquote() << QStringLiteral("%1\n%2").arg(
            shown.localizedDescription(), request ? request->toString() : QString());
        m_currentResult.reset();
    } else {
        m_currentResult = *result;
        m_resultView->refreshWithResult(*result);
    }
    fitWindowToContent();
    QTimer::singleShot(0, this, [this] {
        moveWindowToScreen();
        resetQueryViewHeightConstraint();
    });
}

void TranslateViewController::resetWithState(const QString &state, const QString &query,
                                             const QString &actionTitle, ActionBlock action)
{
    view();
    m_currentResult.reset();
    m_queryView->textView()->setString(query);
    m_resultView->refreshWithStateString(state, actionTitle, std::move(action));
    resizeWindowWithQueryViewExpectHeight(0);
}

void TranslateViewController::resetWithState(const QString &state, const QString &query)
{
    resetWithState(state, query, QString(), {});
}

void TranslateViewController::resetWithState(const QString &state)
{
    resetWithState(state, QString(), QString(), {});
}

void TranslateViewController::resetWithState(const QString &state, const QString &actionTitle,
                                             ActionBlock action)
{
    resetWithState(state, QString(), actionTitle, std::move(action));
}

void TranslateViewController::retry()
{
    if (m_isTranslating)
        return;
    if (m_currentResult) {
        translateText(m_currentResult->text);
        return;
    }
    const QString query = m_queryView ? m_queryView->textView()->string() : QString();
    if (!query.isEmpty())
        translateText(query);
}

void TranslateViewController::refreshForSwitchTranslate()
{
    view();
    const QList<TranslateLanguage> &languages = m_translate->languages();
    m_fromLanguageButton->updateMenuWithTitleArray(languageTitles(true));
    const qsizetype fromIndex = m_translate->indexForLanguage(m_configuration->from());
    m_configuration->setFrom(languages.value(fromIndex, TranslateLanguageAuto));
    m_fromLanguageButton->updateWithIndex(fromIndex);
    m_toLanguageButton->updateMenuWithTitleArray(languageTitles(false));
    const qsizetype toIndex = m_translate->indexForLanguage(m_configuration->to());
    m_configuration->setTo(languages.value(toIndex, TranslateLanguageAuto));
    m_toLanguageButton->updateWithIndex(toIndex);
    m_isTranslating = false;
    retry();
}

void TranslateViewController::playAudioWithURL(const QString &url)
{
    qInfo().noquote() << QStringLiteral("播放音频 %1").arg(url);
    player()->pause();
    if (url.isEmpty())
        return;
    player()->setSource(QUrl(url));
    player()->play();
}

void TranslateViewController::playAudioWithText(const QString &text, TranslateLanguage lang)
{
    if (text.isEmpty())
        return;
    QPointer<TranslateViewController> self(this);
    m_translate->audio(text, lang, [self](const QString &url, std::optional<TranslateError> error) {
        if (!self)
            return;
        if (error) {
            qInfo().noquote()
                << QStringLiteral("获取音频 URL 失败 %1").arg(error->localizedDescription());
            return;
        }
        self->playAudioWithURL(url);
    });
}

// ---- sizes ----

int TranslateViewController::resultNeededHeight(int width) const
{
    return qMax(kResultMinHeight, m_resultView->heightForWidth(qMax(1, width)));
}

int TranslateViewController::fittingHeight(int width) const
{
    const int result = resultNeededHeight(width - 2 * kSide);
    if (m_resultTopUnderPin)
        return kUnderPin + result + kGap;
    const int query = int(std::ceil(m_queryHeightConstraint));
    return kUnderPin + query + kGap + kPopUpHeight + kGap + result + kGap;
}

void TranslateViewController::layoutViews()
{
    if (!m_view || !m_resultView || m_layingOut)
        return;
    m_layingOut = true;
    const int w = m_view->width(), h = m_view->height();
    // Frames from the left edge; the panel mirrors them when it reads right to left.
    const auto place = [this](QWidget *view, const QRect &frame) {
        view->setGeometry(placedFrame(m_view, frame));
    };
    place(m_pinButton, QRect(kPinInset, kPinInset, kPinSize, kPinSize));
    m_pinButton->setIconSize(m_pinButton->size());
    const int foldLeft = w - kFoldInset - kFoldSize;
    place(m_foldButton, QRect(foldLeft, kFoldInset, kFoldSize, kFoldSize));
    m_foldButton->setIconSize(m_foldButton->size());
    place(m_linkButton, QRect(foldLeft - kLinkGap - kFoldSize, kFoldInset, kFoldSize, kFoldSize));

    const int contentWidth = qMax(0, w - 2 * kSide);
    // The query box keeps the height it has while there is room; the result pane takes the rest.
    int query = qMax(int(std::ceil(m_queryHeightConstraint)), m_queryHeight);
    if (!m_resultTopUnderPin) {
        const int room =
            h - kUnderPin - kGap - kPopUpHeight - kGap - kGap - resultNeededHeight(contentWidth);
        if (query > room)
            query = qMax(int(std::ceil(m_queryHeightConstraint)), room);
    }
    m_queryHeight = query;
    place(m_queryView, QRect(kSide, kUnderPin, contentWidth, query));

    const int popUpTop = kUnderPin + query + kGap;
    place(m_fromLanguageButton, QRect(kSide, popUpTop, kPopUpWidth, kPopUpHeight));
    const int swapTop = popUpTop + (kPopUpHeight - kSwapSize) / 2;
    const int swapLeft = kSide + kPopUpWidth + kSwapGap;
    place(m_transformButton, QRect(swapLeft, swapTop, kSwapSize, kSwapSize));
    place(m_toLanguageButton,
          QRect(swapLeft + kSwapSize + kSwapGap, popUpTop, kPopUpWidth, kPopUpHeight));

    const int resultTop = m_resultTopUnderPin ? kUnderPin : popUpTop + kPopUpHeight + kGap;
    place(m_resultView, QRect(kSide, resultTop, contentWidth, qMax(0, h - kGap - resultTop)));
    m_layingOut = false;
}

void TranslateViewController::setWindowHeight(int height)
{
    const QRect g = m_window->geometry();
    // A window never sized yet takes the smallest width.
    const int width = m_window->testAttribute(Qt::WA_Resized) ? g.width() : kMinWidth;
    m_window->setMinimumSize(kMinWidth, height);
    m_window->setGeometry(g.x(), g.y(), width, height);
    syncContentGeometry();
}

void TranslateViewController::syncContentGeometry()
{
    // A hidden window gets its resize events only when shown; the content is laid out now, so
    // its sizes can be read at once.
    if (m_view && m_window && m_view->parentWidget() == m_window)
        m_view->setGeometry(m_window->rect());
    layoutViews();
}

void TranslateViewController::resizeWindowWithQueryViewExpectHeight(double expectHeight)
{
    view();
    const double h = expectHeight > 0 ? expectHeight : m_queryView->height();
    m_queryHeightConstraint = qMax(h, double(kQueryMinHeight));
    m_queryHeight = int(std::ceil(m_queryHeightConstraint));
    if (!m_window)
        return;
    const int width = m_window->testAttribute(Qt::WA_Resized) ? m_window->width() : kMinWidth;
    // The top-left stays; the panel grows and shrinks downwards.
    setWindowHeight(fittingHeight(width));
    m_window->update();
}

void TranslateViewController::fitWindowToContent()
{
    if (!m_window)
        return;
    const int width = m_window->testAttribute(Qt::WA_Resized) ? m_window->width() : kMinWidth;
    const int needed = fittingHeight(width);
    if (m_window->height() < needed || !m_window->testAttribute(Qt::WA_Resized))
        setWindowHeight(needed);
    else
        m_window->setMinimumSize(kMinWidth, needed);
}

void TranslateViewController::resetQueryViewHeightConstraint()
{
    m_queryHeightConstraint = kQueryMinHeight;
    if (m_window) {
        const int width = m_window->testAttribute(Qt::WA_Resized) ? m_window->width() : kMinWidth;
        m_window->setMinimumSize(kMinWidth, fittingHeight(width));
    }
}

void TranslateViewController::moveWindowToScreen()
{
    if (!m_window)
        return;
    QScreen *screen = m_window->screen();
    if (!screen)
        return; // nowhere to keep it
    const QRectF frame = ScreenGeometry::rectToBottomLeft(QRectF(m_window->geometry()));
    const QRectF visible = ScreenGeometry::rectToBottomLeft(QRectF(screen->availableGeometry()));
    const QRectF kept = panelFrameKeptOnScreen(frame, visible);
    if (kept != frame)
        m_window->move(ScreenGeometry::rectFromBottomLeft(kept).topLeft().toPoint());
}

// ---- controls ----

void TranslateViewController::updateFoldState(bool fold)
{
    view();
    m_foldButton->setChecked(fold);
    if (fold)
        m_queryHeightWhenFold = m_queryView->height();
    for (QWidget *w :
         {static_cast<QWidget *>(m_queryView), static_cast<QWidget *>(m_fromLanguageButton),
          static_cast<QWidget *>(m_transformButton), static_cast<QWidget *>(m_toLanguageButton)})
        w->setVisible(!fold);
    m_resultTopUnderPin = fold;
    resizeWindowWithQueryViewExpectHeight(m_queryHeightWhenFold);
    layoutViews();
    QTimer::singleShot(0, this, [this, fold] {
        if (!fold)
            makeTextViewBecomeFirstResponser();
        resetQueryViewHeightConstraint();
    });
}

void TranslateViewController::makeTextViewBecomeFirstResponser()
{
    if (m_queryView)
        m_queryView->textView()->setFocus(Qt::OtherFocusReason);
}
