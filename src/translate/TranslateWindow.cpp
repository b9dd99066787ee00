#include "translate/TranslateWindow.h"

#include <QWindow>

TranslateWindow::TranslateWindow()
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setAttribute(Qt::WA_TranslucentBackground);
    // A hidden panel must never end the application.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(QStringLiteral("翻译"));
}

void TranslateWindow::setContentView(QWidget *view)
{
    m_contentView = view;
    view->setParent(this);
    view->setGeometry(rect());
    view->show();
}

void TranslateWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_contentView)
        m_contentView->setGeometry(rect());
}

Qt::Edges TranslateWindow::edgesAt(const QPoint &pos) const
{
    Qt::Edges edges;
    if (pos.x() < kResizeBorder)
        edges |= Qt::LeftEdge;
    if (pos.x() >= width() - kResizeBorder)
        edges |= Qt::RightEdge;
    if (pos.y() < kResizeBorder)
        edges |= Qt::TopEdge;
    if (pos.y() >= height() - kResizeBorder)
        edges |= Qt::BottomEdge;
    return edges;
}

void TranslateWindow::beginDrag(const QPoint &pos, const QPoint &globalPos)
{
    m_manualMove = false;
    QWindow *handle = windowHandle();
    if (!handle)
        return;
    const Qt::Edges edges = edgesAt(pos);
    if (edges) {
        handle->startSystemResize(edges);
        return;
    }
    if (!handle->startSystemMove()) {
        m_manualMove = true;
        m_pressOffset = globalPos - frameGeometry().topLeft();
    }
}

void TranslateWindow::dragTo(const QPoint &globalPos)
{
    if (m_manualMove)
        move(globalPos - m_pressOffset);
}

void TranslateWindow::endDrag()
{
    m_manualMove = false;
}
