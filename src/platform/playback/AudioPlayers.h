#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>

// One sound played on the default audio output. Main thread only; the handlers are called on the
// main thread, and a handler may destroy the player that calls it.
class AudioPlayer
{
public:
    enum class Kind {
        // Music or speech of any length and format, from a file, an address or bytes in memory.
        Music,
        // A short uncompressed sound (WAV), started with little delay.
        ShortSound,
    };

    virtual ~AudioPlayer() = default;

    // A file (QUrl::fromLocalFile), a resource ("qrc:/...") or an http(s) address.
    virtual void setSource(const QUrl &url) = 0;
    // The sound's bytes (music only).
    virtual void setSourceData(const QByteArray &data) = 0;
    // Times to play the sound; 0 or less: until stopped.
    virtual void setLoops(int loops) = 0;
    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void stop() = 0;
    // Back to the start of the sound.
    virtual void rewind() = 0;
    virtual bool isPlaying() const = 0;
    // True once the sound could not be loaded or played.
    virtual bool hasFailed() const = 0;

    // Music: called at the end of the media. A short sound: called whenever it stops playing
    // (at its end or stopped).
    virtual void setFinishedHandler(std::function<void()> handler) = 0;
    virtual void setErrorHandler(std::function<void(const QString &message)> handler) = 0;
};

// Makes the players. On Linux they come from the media module, loaded on first use.
class AudioPlayers
{
public:
    virtual ~AudioPlayers() = default;
    virtual std::unique_ptr<AudioPlayer> createPlayer(AudioPlayer::Kind kind) = 0;
};
