#pragma once

#include <QWidget>

// A frameless window that may still become the active (key) window, unlike the overlay windows.
class BaseWindow : public QWidget
{
    Q_OBJECT
public:
    explicit BaseWindow(QWidget *parent = nullptr)
        : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
    {}
};
