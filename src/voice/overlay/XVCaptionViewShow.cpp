#include "voice/overlay/XVCaptionViewShow.h"

#include "foundation/XVUserInfoData.h"
#include "platform/ScreenGeometry.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <QtDebug>

namespace {

constexpr int kBandHeight = 160; // the least: longer texts grow the band upwards
constexpr int kBandBottom = 80;  // above the bottom edge of the main screen
// The fields' frames, measured from the band's bottom edge: the translation at 10 and 70 high,
// the spoken text at 63 and 80 high (two lines of their fonts in most scripts).
constexpr int kTranslationBottom = 10;
constexpr int kTranslationHeight = 70;
constexpr int kSpeechBottom = 63;
constexpr int kSpeechHeight = 80;

// The band can be dragged anywhere by its background.
class CaptionWindow : public QWidget
{
public:
    CaptionWindow()
        : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                               Qt::WindowDoesNotAcceptFocus)
    {
        setAttribute(Qt::WA_ShowWithoutActivating);
        setAttribute(Qt::WA_StyledBackground);
        setObjectName(QStringLiteral("captionWindow"));
        setStyleSheet(QStringLiteral("#captionWindow { background-color: #808080; }"));
        setWindowOpacity(0.85);
    }

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        m_grab = event->globalPosition().toPoint() - frameGeometry().topLeft();
    }
    void mouseMoveEvent(QMouseEvent *event) override
    {
        if (event->buttons() & Qt::LeftButton)
            move(event->globalPosition().toPoint() - m_grab);
    }

private:
    QPoint m_grab;
};

QLabel *makeLine(QWidget *parent, int pixelSize)
{
    auto *label = new QLabel(parent);
    QFont font = label->font();
    font.setPixelSize(pixelSize);
    label->setFont(font);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    label->setWordWrap(true);
    label->setAttribute(Qt::WA_TranslucentBackground);
    return label;
}

void setTextColor(QLabel *label, const QColor &color)
{
    label->setStyleSheet(
        QStringLiteral("color: %1; background: transparent;").arg(color.name(QColor::HexArgb)));
}

} // namespace

XVCaptionViewShow *XVCaptionViewShow::sharedXVCaptionViewShow()
{
    static auto *instance = new XVCaptionViewShow();
    return instance;
}

XVCaptionViewShow::XVCaptionViewShow()
{
    if (QCoreApplication *app = QCoreApplication::instance(); app && thread() != app->thread())
        moveToThread(app->thread());
}

XVCaptionViewShow::~XVCaptionViewShow()
{
    delete m_speechWindow.data();
}

void XVCaptionViewShow::onMain(std::function<void()> body)
{
    if (QThread::currentThread() == thread())
        body();
    else
        QMetaObject::invokeMethod(this, std::move(body), Qt::QueuedConnection);
}

QWidget *XVCaptionViewShow::speechWindow()
{
    if (!m_speechWindow) {
        m_speechWindow = new CaptionWindow();
        placeWindow();
        m_tipTextView = makeLine(m_speechWindow, 26);
        m_tipTextView->setObjectName(QStringLiteral("tipTextView"));
        m_tipTanslateView = makeLine(m_speechWindow, 24);
        m_tipTanslateView->setObjectName(QStringLiteral("tipTanslateView"));
        layoutFields();
        setTextColor(m_tipTextView, XVUserInfoData::sharedXVUserInfoData()->captionWordColor());
        setTextColor(m_tipTanslateView, Qt::white);
    }
    return m_speechWindow;
}

QLabel *XVCaptionViewShow::tipTextView()
{
    speechWindow();
    return m_tipTextView;
}

QLabel *XVCaptionViewShow::tipTanslateView()
{
    speechWindow();
    return m_tipTanslateView;
}

void XVCaptionViewShow::placeWindow()
{
    const QRectF screen = ScreenGeometry::primaryScreenRect();
    const QRectF band =
        ScreenGeometry::rectFromBottomLeft(QRectF(0, kBandBottom, screen.width(), kBandHeight));
    m_speechWindow->setGeometry(band.toRect());
}

void XVCaptionViewShow::layoutFields()
{
    // Each text gets the lines it needs at the band's width (a script with tall glyphs, a long
    // sentence): its field grows, and the band with it, upwards from where its bottom edge is.
    QWidget *band = m_speechWindow;
    const int width = band->width();
    const auto needs = [width](QLabel *field, int least) {
        return field->text().isEmpty() ? least : qMax(least, field->heightForWidth(width));
    };
    const int translation = needs(m_tipTanslateView, kTranslationHeight);
    const int speech = needs(m_tipTextView, kSpeechHeight);
    const int grown = (translation - kTranslationHeight) + (speech - kSpeechHeight);
    const int height = kBandHeight + grown;
    if (height != band->height())
        band->setGeometry(band->x(), band->geometry().bottom() + 1 - height, width, height);
    m_tipTanslateView->setGeometry(0, height - kTranslationBottom - translation, width,
                                   translation);
    const int speechBottom = kSpeechBottom + translation - kTranslationHeight;
    m_tipTextView->setGeometry(0, height - speechBottom - speech, width, speech);
}

QTimer *XVCaptionViewShow::dismissTimer() const
{
    return m_dismissTimer && m_dismissTimer->isActive() ? m_dismissTimer : nullptr;
}

void XVCaptionViewShow::setClearWordTimer(QTimer *timer)
{
    if (m_clearWordTimer) {
        if (timer != m_clearWordTimer)
            delete timer;
        return;
    }
    if (timer)
        timer->setParent(this);
    m_clearWordTimer = timer;
}

void XVCaptionViewShow::clearWordTimerRelease()
{
    if (m_clearWordTimer) {
        m_clearWordTimer->stop();
        m_clearWordTimer->deleteLater();
        m_clearWordTimer = nullptr;
    }
}

void XVCaptionViewShow::showSpeechView(const QString &speech, const QString &translate)
{
    onMain([this, speech, translate] {
        QWidget *window = speechWindow();
        clearWordTimerRelease();
        // A show wins over a hide that is still pending.
        if (m_dismissTimer)
            m_dismissTimer->stop();
        m_tipTextView->setText(speech);
        m_tipTanslateView->setText(translate);
        layoutFields();
        setTextColor(m_tipTextView, XVUserInfoData::sharedXVUserInfoData()->captionWordColor());
        window->show();
        window->raise();

        if (!translate.isEmpty()) {
            auto *timer = new QTimer();
            timer->setSingleShot(true);
            timer->setInterval(clearWordDelayMs);
            connect(timer, &QTimer::timeout, this, [this, timer] {
                qInfo().noquote() << "caption band: texts cleared";
                m_tipTextView->setText(QString());
                m_tipTanslateView->setText(QString());
                layoutFields();
                if (m_clearWordTimer == timer) {
                    m_clearWordTimer = nullptr;
                    timer->deleteLater();
                }
            });
            setClearWordTimer(timer);
            timer->start();
        }
    });
}

void XVCaptionViewShow::dismiss()
{
    onMain([this] {
        if (!m_dismissTimer) {
            m_dismissTimer = new QTimer(this);
            m_dismissTimer->setSingleShot(true);
            m_dismissTimer->setInterval(dismissDelayMs);
            connect(m_dismissTimer, &QTimer::timeout, this, [this] {
                if (m_speechWindow)
                    m_speechWindow->hide();
            });
        }
        m_dismissTimer->start();
    });
}
