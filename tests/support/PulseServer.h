#pragma once

#include "support/ScopedEnv.h"
#include "support/ServiceProcess.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <memory>

// A PulseAudio server of the test's own, run as the test user's server (not the system one) from a
// temporary folder, whose only source is a pipe: module-pipe-source, signed 16-bit little-endian
// mono at 16 kHz, the default input. What the test writes into the pipe is what a recording of the
// default input gets.
//
// While it runs, this process's PulseAudio clients talk to it (PULSE_SERVER), and never spawn a
// server of their own; start it before the code under test first asks for audio devices.
class PulseServer
{
public:
    static constexpr const char *kProgram = "pulseaudio";
    static constexpr int kSampleRate = 16000;

    PulseServer();
    ~PulseServer();
    PulseServer(const PulseServer &) = delete;
    PulseServer &operator=(const PulseServer &) = delete;

    // Starts the server and waits until it takes clients.
    bool start();
    // "unix:<socket>".
    QString serverAddress() const;
    // Writes PCM into the source's pipe (the source reads it at once).
    bool write(const QByteArray &pcm);

    // `words` spoken by espeak-ng, converted by sox to the source's format; empty on failure.
    static QByteArray spokenPcm(const QString &words);
    // The programs spokenPcm() needs, or an empty text when all are here.
    static QString missingSpeechTools();

private:
    QTemporaryDir m_dir;
    std::unique_ptr<ServiceProcess> m_server;
    std::unique_ptr<ScopedEnv> m_serverEnv;
    std::unique_ptr<ScopedEnv> m_clientConfigEnv;
    QFile m_pipe;
};
