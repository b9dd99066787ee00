#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// An Xvfb of a test's own, on a free display number, with the given screens ("1440x900x24", one
// entry per X screen); stopped when the object goes.
class PrivateXServer
{
public:
    explicit PrivateXServer(const QStringList &screens);
    ~PrivateXServer();
    PrivateXServer(const PrivateXServer &) = delete;
    PrivateXServer &operator=(const PrivateXServer &) = delete;

    bool isRunning() const { return !m_display.isEmpty(); }
    QString display() const { return m_display; } // ":93"
    QString error() const { return m_error; }

private:
    QProcess m_process;
    QString m_display;
    QString m_error;
};
