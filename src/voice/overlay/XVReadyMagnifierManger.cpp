#include "voice/overlay/XVReadyMagnifierManger.h"

#include "foundation/ui/XVTextFiledCenter.h"
#include "platform/ScreenGeometry.h"

#include <QWidget>

XVReadyMagnifierManger *XVReadyMagnifierManger::sharedInstance()
{
    static auto *instance = new XVReadyMagnifierManger();
    return instance;
}

XVReadyMagnifierManger::XVReadyMagnifierManger()
{
    initParameter();
}

XVReadyMagnifierManger::~XVReadyMagnifierManger()
{
    delete m_speechWindow.data();
}

XVReadyMagnifierManger *XVReadyMagnifierManger::copy()
{
    initParameter();
    return this;
}

void XVReadyMagnifierManger::initParameter()
{
    m_magnifierWidth = 200;
    m_magnifierHeight = 36;
}

QWidget *XVReadyMagnifierManger::speechWindow()
{
    if (!m_speechWindow) {
        const int w = qRound(m_magnifierWidth);
        const int h = qRound(m_magnifierHeight);
        m_speechWindow =
            new QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                                     Qt::WindowDoesNotAcceptFocus | Qt::WindowTransparentForInput);
        m_speechWindow->setAttribute(Qt::WA_ShowWithoutActivating);
        m_speechWindow->setAttribute(Qt::WA_StyledBackground);
        m_speechWindow->setObjectName(QStringLiteral("readyMagnifierWindow"));
        m_speechWindow->setStyleSheet(QStringLiteral(
            "#readyMagnifierWindow { background-color: rgba(179, 179, 179, 70%); }"));
        m_speechWindow->setGeometry(
            ScreenGeometry::rectFromBottomLeft(QRectF(-w / 2.0, -w / 2.0, w, h)).toRect());
        m_tipTextView = new XVTextFiledCenter(m_speechWindow);
        QFont font = m_tipTextView->font();
        font.setPixelSize(14);
        m_tipTextView->setFont(font);
        m_tipTextView->setTextFormat(Qt::PlainText);
        m_tipTextView->setStyleSheet(
            QStringLiteral("color: rgb(10, 10, 10); background: transparent;"));
        m_tipTextView->setCenteringRect(QRectF(0, 0, w, h));
    }
    return m_speechWindow;
}

XVTextFiledCenter *XVReadyMagnifierManger::tipTextView()
{
    speechWindow();
    return m_tipTextView;
}

void XVReadyMagnifierManger::magnifier_touchesPoint(const QPointF &point, const QString &text)
{
    QWidget *window = speechWindow();
    const QRectF frame = ScreenGeometry::rectFromBottomLeft(
        QRectF(point.x() - m_magnifierWidth / 2.0, point.y() - m_magnifierHeight / 2.0,
               window->width(), window->height()));
    window->move(frame.topLeft().toPoint());
    m_tipTextView->setText(text);
    window->show();
    window->raise();
}

void XVReadyMagnifierManger::magnifier_touchesEnded()
{
    if (m_speechWindow)
        m_speechWindow->hide();
}
