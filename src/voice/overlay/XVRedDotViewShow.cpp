#include "voice/overlay/XVRedDotViewShow.h"

#include "foundation/XVUserInfoData.h"

#include <QCursor>
#include <QWidget>

XVRedDotViewShow *XVRedDotViewShow::sharedXVRedDotViewShow()
{
    static auto *instance = new XVRedDotViewShow();
    return instance;
}

XVRedDotViewShow::~XVRedDotViewShow()
{
    delete m_speechWindow.data();
}

QWidget *XVRedDotViewShow::speechWindow()
{
    if (!m_speechWindow) {
        m_speechWindow =
            new QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                                     Qt::WindowDoesNotAcceptFocus | Qt::WindowTransparentForInput);
        m_speechWindow->setAttribute(Qt::WA_ShowWithoutActivating);
        m_speechWindow->setAttribute(Qt::WA_StyledBackground);
        m_speechWindow->setObjectName(QStringLiteral("redDotWindow"));
    }
    return m_speechWindow;
}

void XVRedDotViewShow::showView()
{
    XVUserInfoData *info = XVUserInfoData::sharedXVUserInfoData();
    const int r = qRound(15.0 * info->largeNum());
    QWidget *dot = speechWindow();
    dot->setStyleSheet(QStringLiteral("background-color: %1; border-radius: 15px;")
                           .arg(info->digitalLaserColor().name()));
    dot->setFixedSize(2 * r, 2 * r);
    const QPoint p = QCursor::pos();
    dot->move(p.x() - r, p.y() - r);
    dot->show();
    dot->raise();
}

void XVRedDotViewShow::dismissView()
{
    if (m_speechWindow)
        m_speechWindow->hide();
}
