#include "app/XVCheckUpdateWindow.h"

#include "ui_XVCheckUpdateWindow.h"

XVCheckUpdateWindow::XVCheckUpdateWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_ui(std::make_unique<Ui::XVCheckUpdateWindow>())
{
    m_ui->setupUi(this);
}

XVCheckUpdateWindow::~XVCheckUpdateWindow() = default;
