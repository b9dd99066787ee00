#include "QtMedia.h"

#include <QAudioOutput>
#include <QBuffer>
#include <QMediaPlayer>
#include <QSoundEffect>
#include <QtDebug>

namespace {

// A handler may destroy the player that calls it: it runs from a copy.
template <typename Handler, typename... Args> void callCopy(const Handler &handler, Args &&...args)
{
    if (handler) {
        const Handler copy = handler;
        copy(std::forward<Args>(args)...);
    }
}

// The handlers every player keeps, called from copies.
class HandlerHolder : public AudioPlayer
{
public:
    void setFinishedHandler(std::function<void()> handler) override
    {
        m_finished = std::move(handler);
    }
    void setErrorHandler(std::function<void(const QString &)> handler) override
    {
        m_error = std::move(handler);
    }

protected:
    void finished() const { callCopy(m_finished); }
    void failed(const QString &message) const { callCopy(m_error, message); }

private:
    std::function<void()> m_finished;
    std::function<void(const QString &)> m_error;
};

// Music on a QMediaPlayer with its own output. The Qt objects go with deleteLater(), so the player
// may be destroyed from inside one of its own handlers.
class QtMusicPlayer final : public HandlerHolder
{
public:
    QtMusicPlayer()
        : m_player(new QMediaPlayer)
    {
        auto *output = new QAudioOutput(m_player);
        output->setVolume(1.0);
        m_player->setAudioOutput(output);
        QObject::connect(m_player, &QMediaPlayer::mediaStatusChanged, m_player,
                         [this](QMediaPlayer::MediaStatus status) {
                             if (status == QMediaPlayer::EndOfMedia)
                                 finished();
                         });
        QObject::connect(m_player, &QMediaPlayer::errorOccurred, m_player,
                         [this](QMediaPlayer::Error, const QString &message) { failed(message); });
    }
    ~QtMusicPlayer() override
    {
        QObject::disconnect(m_player, nullptr, m_player, nullptr);
        m_player->stop();
        m_player->deleteLater();
    }
    QtMusicPlayer(const QtMusicPlayer &) = delete;
    QtMusicPlayer &operator=(const QtMusicPlayer &) = delete;

    void setSource(const QUrl &url) override { m_player->setSource(url); }
    void setSourceData(const QByteArray &data) override
    {
        auto *buffer = new QBuffer(m_player);
        buffer->setData(data);
        buffer->open(QIODevice::ReadOnly);
        m_player->setSourceDevice(buffer);
    }
    void setLoops(int loops) override
    {
        m_player->setLoops(loops > 0 ? loops : int(QMediaPlayer::Infinite));
    }
    void play() override { m_player->play(); }
    void pause() override { m_player->pause(); }
    void stop() override { m_player->stop(); }
    void rewind() override { m_player->setPosition(0); }
    bool isPlaying() const override
    {
        return m_player->playbackState() == QMediaPlayer::PlayingState;
    }
    bool hasFailed() const override { return m_player->error() != QMediaPlayer::NoError; }

private:
    QMediaPlayer *m_player;
};

// A short sound on a QSoundEffect (deleted like the music player's).
class QtShortSound final : public HandlerHolder
{
public:
    QtShortSound()
        : m_effect(new QSoundEffect)
    {
        QObject::connect(m_effect, &QSoundEffect::playingChanged, m_effect, [this] {
            if (!m_effect->isPlaying())
                finished();
        });
        QObject::connect(m_effect, &QSoundEffect::statusChanged, m_effect, [this] {
            if (m_effect->status() == QSoundEffect::Error)
                failed(QStringLiteral("the sound %1 cannot be played")
                           .arg(m_effect->source().toString()));
        });
    }
    ~QtShortSound() override
    {
        QObject::disconnect(m_effect, nullptr, m_effect, nullptr);
        m_effect->stop();
        m_effect->deleteLater();
    }
    QtShortSound(const QtShortSound &) = delete;
    QtShortSound &operator=(const QtShortSound &) = delete;

    void setSource(const QUrl &url) override { m_effect->setSource(url); }
    void setSourceData(const QByteArray &) override
    {
        qWarning().noquote() << "sound: a short sound plays from a file only";
    }
    void setLoops(int loops) override
    {
        m_effect->setLoopCount(loops > 0 ? loops : int(QSoundEffect::Infinite));
    }
    void play() override { m_effect->play(); }
    void pause() override { m_effect->stop(); }
    void stop() override { m_effect->stop(); }
    void rewind() override {}
    bool isPlaying() const override { return m_effect->isPlaying(); }
    bool hasFailed() const override { return m_effect->status() == QSoundEffect::Error; }

private:
    QSoundEffect *m_effect;
};

} // namespace

std::unique_ptr<AudioPlayer> createQtAudioPlayer(AudioPlayer::Kind kind)
{
    if (kind == AudioPlayer::Kind::ShortSound)
        return std::make_unique<QtShortSound>();
    return std::make_unique<QtMusicPlayer>();
}
