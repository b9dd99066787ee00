#pragma once

#include "support/HttpTestPeer.h"

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

// A home of its own for the real lumora: its configuration, data, cache and runtime folders in a
// temporary folder, every server address of its settings on a local peer, and an environment that
// runs it there on the offscreen platform, with no display and no session bus (nothing outside the
// home is touched or started). The app marks its launch steps in a trace file
// (LUMORA_STARTUP_TRACE), which tells a test how far it got.
class PrivateAppHome
{
public:
    explicit PrivateAppHome(const HttpTestPeer &peer);
    // What the app's servers answer when they have nothing to tell it: a peer that gives it to
    // every request lets the app run its launch without errors of its own.
    static ScriptedReply quietReply()
    {
        return {200, "application/json", R"({"rc":0,"msg":"本地","data":{}})"};
    }
    PrivateAppHome(const PrivateAppHome &) = delete;
    PrivateAppHome &operator=(const PrivateAppHome &) = delete;

    // Whether the folders and the settings were made.
    bool isValid() const { return m_valid; }
    QString configFolder() const;
    QString dataFolder() const;
    // Where the app's log files go (made by the app).
    QString logFolder() const;
    QProcessEnvironment environment() const;
    // Whether the app has marked the launch step `step` (StartupTrace).
    bool reached(const QByteArray &step) const;

private:
    QTemporaryDir m_dir;
    bool m_valid = false;
};
