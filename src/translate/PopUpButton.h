#pragma once

#include "translate/ViewLayer.h"

#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <functional>

class QAction;
class QLabel;

// The panel's compact drop-down chooser: a small outlined box showing the current title and a
// down arrow. A click opens a plain menu of the titles; a pick shows its title and reports its
// index and title.
class PopUpButton : public QPushButton
{
    Q_OBJECT
public:
    using MenuItemSelectedBlock = std::function<void(qint64 index, const QString &title)>;

    explicit PopUpButton(QWidget *parent = nullptr);

    QStringList titles() const { return m_titles; }
    // The title label (its text is the whole title; it is drawn cut with an ellipsis when it
    // does not fit).
    QLabel *textField() const { return m_textField; }
    QLabel *imageView() const { return m_imageView; }
    QWidget *contentView() const { return m_contentView; }
    // Null until the first click, and again after every pick.
    QMenu *customMenu() const { return m_customMenu; }
    const ViewLayer &layer() const { return m_layer; }
    void setMenuItemSeletedBlock(MenuItemSelectedBlock block)
    {
        m_menuItemSeletedBlock = std::move(block);
    }

    // Stores the titles; a menu left from an earlier click is rebuilt at once.
    void updateMenuWithTitleArray(const QStringList &titles);
    // Shows the title at `index`; an index outside the titles changes nothing.
    void updateWithIndex(qint64 index);
    // Builds or rebuilds the menu from the titles.
    void setupMenu();
    // The action of every menu item.
    void clickItem(QAction *item);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void setup();
    void openMenu();
    void layoutSubviews();

    ViewLayer m_layer;
    QStringList m_titles;
    QWidget *m_contentView = nullptr;
    QLabel *m_textField = nullptr;
    QLabel *m_imageView = nullptr;
    QPointer<QMenu> m_customMenu;
    MenuItemSelectedBlock m_menuItemSeletedBlock;
};
