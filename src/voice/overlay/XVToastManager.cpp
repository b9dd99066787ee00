#include "voice/overlay/XVToastManager.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace {
constexpr int kWidth = 200;
constexpr int kHeight = 100;
constexpr int kHideAfterMs = 2500;
} // namespace

XVToastManager *XVToastManager::sharedXVToastManager()
{
    static auto *instance = new XVToastManager();
    return instance;
}

XVToastManager::XVToastManager()
{
    // A toast must not take the focus from the application the user is working in; it is raised
    // above the other windows instead.
    auto *window =
        new QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                                 Qt::WindowDoesNotAcceptFocus);
    window->setAttribute(Qt::WA_ShowWithoutActivating);
    window->setAttribute(Qt::WA_TranslucentBackground);
    window->setObjectName(QStringLiteral("toastWindow"));
    window->setFixedSize(kWidth, kHeight);
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect frame(0, 0, kWidth, kHeight);
        frame.moveCenter(screen->geometry().center());
        window->move(frame.topLeft());
    }

    auto *box = new QWidget(window);
    box->setObjectName(QStringLiteral("toastBox"));
    box->setGeometry(0, 0, kWidth, kHeight);
    box->setAttribute(Qt::WA_StyledBackground);
    box->setStyleSheet(
        QStringLiteral("#toastBox { background-color: rgba(0, 0, 0, 204); border-radius: 8px; }"));

    m_textBtn = new QPushButton(box);
    m_textBtn->setGeometry(box->rect());
    m_textBtn->setFlat(true);
    m_textBtn->setFocusPolicy(Qt::NoFocus);
    QFont font = m_textBtn->font();
    font.setPixelSize(16);
    font.setWeight(QFont::Medium);
    m_textBtn->setFont(font);
    m_textBtn->setStyleSheet(
        QStringLiteral("QPushButton { color: white; border: none; background: transparent; }"));
    m_window = window;
}

XVToastManager::~XVToastManager()
{
    delete m_window.data();
}

QWidget *XVToastManager::window() const
{
    return m_window;
}

QTimer *XVToastManager::timer() const
{
    return m_timer;
}

void XVToastManager::showText(const QString &text)
{
    // A button title is a mnemonic to Qt; "&" in the text must stay a character.
    QString title = text;
    m_textBtn->setText(title.replace(QLatin1Char('&'), QLatin1String("&&")));
    m_window->show();
    m_window->raise();

    if (m_timer) {
        m_timer->stop();
        m_timer->deleteLater();
    }
    auto *timer = new QTimer(m_window);
    timer->setSingleShot(true);
    timer->setInterval(kHideAfterMs);
    QObject::connect(timer, &QTimer::timeout, m_window,
                     [window = m_window.data()] { window->close(); });
    timer->start();
    m_timer = timer;
}
