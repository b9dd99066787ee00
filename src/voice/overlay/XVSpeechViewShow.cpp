#include "voice/overlay/XVSpeechViewShow.h"

#include "device/XVKeyEventCodes.h"
#include "foundation/NSFontMM.h"
#include "platform/ScreenGeometry.h"
#include "voice/XVWebViewWindowController.h"

#include <QApplication>
#include <QCursor>
#include <QDebug>
#include <QEvent>
#include <QLabel>
#include <QPixmap>
#include <QStyle>
#include <QThread>
#include <QTimer>
#include <QWidget>

namespace {
namespace Usb = XVKeyEventCode::Usb;
namespace Ble = XVKeyEventCode::Ble;
const int kWindowWidth = 190; // the least: a longer text widens the window to the left
const int kWindowHeight = 40;
// The text field: 55 points in, 150 wide, 18 high and 9 above the bottom edge (Qt counts from the
// top); a text that needs more gets it, and the window grows to keep it on show.
const QRect kTextField(55, kWindowHeight - 9 - 18, 150, 18);
const int kTextEndInset = 10;
const int kRightInset = 10; // from the main screen's right edge

QPixmap voiceImage(const QString &name)
{
    return QPixmap(QStringLiteral(":/images/voice/%1.png").arg(name));
}
} // namespace

XVSpeechViewShow *XVSpeechViewShow::sharedXVSpeechViewShow()
{
    static auto *instance = new XVSpeechViewShow();
    return instance;
}

XVSpeechViewShow::XVSpeechViewShow()
{
    // Bodies are posted to this object, so it must belong to the main thread whoever creates it.
    if (QCoreApplication::instance() && thread() != QCoreApplication::instance()->thread())
        moveToThread(QCoreApplication::instance()->thread());
}

XVSpeechViewShow::~XVSpeechViewShow()
{
    delete m_speechWindow.data();
}

void XVSpeechViewShow::onMain(std::function<void()> body)
{
    if (QThread::currentThread() == thread())
        body();
    else
        QMetaObject::invokeMethod(this, std::move(body), Qt::QueuedConnection);
}

void XVSpeechViewShow::buildWindow()
{
    auto *window =
        new QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                                 Qt::WindowDoesNotAcceptFocus);
    window->setAttribute(Qt::WA_ShowWithoutActivating);
    window->setObjectName(QStringLiteral("speechWindow"));
    window->setAutoFillBackground(true);
    QPalette pal = window->palette();
    pal.setColor(QPalette::Window, Qt::white);
    window->setPalette(pal);

    m_tipImageView = new QLabel(window);
    m_volumeView = new QLabel(window);
    m_tipTextView = new QLabel(window);
    m_tipTextView->setObjectName(QStringLiteral("tipTextView"));
    m_tipTextView->setTextFormat(Qt::PlainText);
    m_tipTextView->setFont(mm_fontOfSize(16, QApplication::font()));
    QPalette textPal = m_tipTextView->palette();
    textPal.setColor(QPalette::WindowText, QColor(10, 10, 10));
    m_tipTextView->setPalette(textPal);

    m_speechWindow = window;
    setTipImage(QStringLiteral("SpeechLeft"));
    setVolumeImage(QStringLiteral("level_0"));
    layoutWindow();
    // Arabic and Persian read from the right: the prompt turns with the application.
    window->installEventFilter(this);
}

bool XVSpeechViewShow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_speechWindow && event->type() == QEvent::LayoutDirectionChange)
        layoutWindow();
    return QObject::eventFilter(watched, event);
}

void XVSpeechViewShow::layoutWindow()
{
    QWidget *window = m_speechWindow;
    const QSize text = m_tipTextView->text().isEmpty() ? QSize() : m_tipTextView->sizeHint();
    const int width = qMax(kWindowWidth, kTextField.x() + text.width() + kTextEndInset);
    window->setFixedSize(width, kWindowHeight);
    // The text's line keeps its middle where the field has it, inside the window.
    const int height = qMax(kTextField.height(), text.height());
    const int top = qBound(0, kTextField.center().y() - height / 2, kWindowHeight - height);
    const QRect field(kTextField.x(), top, qMax(kTextField.width(), text.width()), height);
    const QRect frame = window->rect();
    const Qt::LayoutDirection direction = window->layoutDirection();
    m_tipImageView->setGeometry(QStyle::visualRect(direction, frame, QRect(0, 0, 40, 40)));
    m_volumeView->setGeometry(QStyle::visualRect(direction, frame, QRect(40, 0, 12, 40)));
    m_tipTextView->setGeometry(QStyle::visualRect(direction, frame, field));
}

void XVSpeechViewShow::setTipText(const QString &text)
{
    speechWindow();
    m_tipTextView->setText(text);
    layoutWindow();
    placeWindow();
}

QWidget *XVSpeechViewShow::speechWindow()
{
    if (!m_speechWindow)
        buildWindow();
    return m_speechWindow;
}

QLabel *XVSpeechViewShow::tipImageView()
{
    speechWindow();
    return m_tipImageView;
}

QLabel *XVSpeechViewShow::tipTextView()
{
    speechWindow();
    return m_tipTextView;
}

QLabel *XVSpeechViewShow::volumeView()
{
    speechWindow();
    return m_volumeView;
}

QTimer *XVSpeechViewShow::timer() const
{
    return m_timer;
}

void XVSpeechViewShow::placeWindow()
{
    const QRectF screen = ScreenGeometry::primaryScreenRect();
    if (screen.isEmpty())
        return;
    // 200 points in from the right edge and 80 up from the bottom edge of the main screen; a
    // wider window keeps its right edge there.
    const int width = speechWindow()->width();
    const QRectF frame = ScreenGeometry::rectFromBottomLeft(
        QRectF(screen.width() - kRightInset - width, 80, width, kWindowHeight));
    speechWindow()->move(frame.topLeft().toPoint());
}

void XVSpeechViewShow::setTipImage(const QString &name)
{
    m_tipImageName = name;
    if (m_tipImageView)
        m_tipImageView->setPixmap(voiceImage(name));
}

void XVSpeechViewShow::setVolumeImage(const QString &name)
{
    m_volumeImageName = name;
    if (m_volumeView)
        m_volumeView->setPixmap(voiceImage(name));
}

void XVSpeechViewShow::showSpeechView(const QString &text, qint64 type, qint32 bleEvent)
{
    onMain([this, text, type, bleEvent] {
        m_isLast = false;
        m_isShow = true;
        invalidateTimer();
        speechWindow();
        if (type == Usb::TypingDown || type == Usb::SwitchToTyping || type == Usb::TypingPrompt ||
            bleEvent == Ble::TypingDown || bleEvent == Ble::TypingPrompt) {
            setTipImage(QStringLiteral("SpeechLeft"));
        } else if (type == Usb::CommandDown || bleEvent == Ble::CommandDown) {
            const bool aiModel =
                XVWebViewWindowController::sharedXVWebViewWindowController()->isGPTModelDevice();
            setTipImage(aiModel ? QStringLiteral("SpeechLeft") : QStringLiteral("SpeechLeft1"));
        } else if (type == Usb::TranslationDown || type == Usb::SwitchToTranslation ||
                   bleEvent == Ble::TranslationDown) {
            setTipImage(QStringLiteral("SpeechLeft2"));
        }
        setTipText(text);
        m_speechWindow->show();
        m_speechWindow->raise();
    });
}

void XVSpeechViewShow::changePromptImgByType(qint64 type)
{
    onMain([this, type] {
        speechWindow();
        if (type == Usb::TypingDown || type == Usb::SwitchToTyping)
            setTipImage(QStringLiteral("SpeechLeft"));
        else if (type == Usb::CommandDown)
            setTipImage(QStringLiteral("SpeechLeft1"));
        else if (type == Usb::TranslationDown || type == Usb::SwitchToTranslation)
            setTipImage(QStringLiteral("SpeechLeft2"));
    });
}

void XVSpeechViewShow::changePromptString(const QString &text)
{
    onMain([this, text] { setTipText(text); });
}

QString XVSpeechViewShow::volumeImageNameForLevel(qint32 level)
{
    if (level < 51)
        return QStringLiteral("level_0");
    return QStringLiteral("level_%1").arg(level / 10);
}

void XVSpeechViewShow::changeVolumeLevel(qint32 level)
{
    const QString name = volumeImageNameForLevel(level);
    onMain([this, name] {
        speechWindow();
        setVolumeImage(name);
    });
}

void XVSpeechViewShow::dismissWithFinishString(const QString &text)
{
    dismissWithFinishString(text, 0.5);
}

void XVSpeechViewShow::dismissWithFinishString(const QString &text, double delayTime)
{
    onMain([this, text, delayTime] {
        if (text.isEmpty()) {
            dismiss();
            return;
        }
        setTipText(text);
        scheduleDismiss(delayTime);
    });
}

void XVSpeechViewShow::dismissSpeechView()
{
    onMain([this] { dismiss(); });
}

void XVSpeechViewShow::dismissSpeechView(double delayTime)
{
    onMain([this, delayTime] { scheduleDismiss(delayTime); });
}

void XVSpeechViewShow::dismiss()
{
    m_isLast = true;
    m_isShow = false;
    invalidateTimer();
    if (m_speechWindow)
        m_speechWindow->hide();
}

void XVSpeechViewShow::scheduleDismiss(double seconds)
{
    // One pending dismissal at a time: a later request replaces an earlier one.
    invalidateTimer();
    m_timer = new QTimer(this);
    m_timer->setSingleShot(true);
    m_timer->setInterval(qMax(0, qRound(seconds * 1000.0)));
    connect(m_timer, &QTimer::timeout, this, [this] { dismiss(); });
    m_timer->start();
}

void XVSpeechViewShow::invalidateTimer()
{
    if (!m_timer)
        return;
    m_timer->stop();
    m_timer->deleteLater();
    m_timer = nullptr;
}

QPoint XVSpeechViewShow::getGlobalMouseLocation() const
{
    return QCursor::pos();
}

QPoint XVSpeechViewShow::getGlobalKeyboardLocation() const
{
    const QPoint p = QCursor::pos();
    qInfo().noquote() << QString::asprintf("keyboardLoc location: %f %f", double(p.x()),
                                           double(p.y()));
    return p;
}
