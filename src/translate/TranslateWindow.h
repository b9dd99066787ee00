#pragma once

#include <QPointer>
#include <QWidget>

// The floating translation panel: frameless, above other windows, without a task-bar entry, yet
// able to take the keyboard for the query box. Its content comes from one content view that fills
// it; the content gives the size. Closing only hides it. The background of the content moves the
// panel and its outer edges resize it.
class TranslateWindow : public QWidget
{
    Q_OBJECT
public:
    // Press closer than this to an outer edge resizes instead of moving.
    static constexpr int kResizeBorder = 4;

    TranslateWindow();

    // Makes `view` the panel's content, filling it. The window does not own the controller.
    void setContentView(QWidget *view);
    QWidget *contentView() const { return m_contentView; }

    // Starts a move or an edge resize for a press at `pos` (content coordinates) on the
    // background; falls back to moving by hand where the desktop has no move protocol.
    void beginDrag(const QPoint &pos, const QPoint &globalPos);
    void dragTo(const QPoint &globalPos);
    void endDrag();
    // The outer edges within kResizeBorder of `pos`.
    Qt::Edges edgesAt(const QPoint &pos) const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QPointer<QWidget> m_contentView;
    bool m_manualMove = false;
    QPoint m_pressOffset;
};
