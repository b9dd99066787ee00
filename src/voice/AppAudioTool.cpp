#include "voice/AppAudioTool.h"

#include <QAudioOutput>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QMediaPlayer>
#include <QSoundEffect>
#include <QUrl>
#include <QtDebug>

namespace {

QString resourcePath(const QString &name)
{
    return QStringLiteral(":/") + name;
}

QUrl fileUrl(const QString &path)
{
    return path.startsWith(QLatin1Char(':')) ? QUrl(QStringLiteral("qrc") + path)
                                             : QUrl::fromLocalFile(path);
}

} // namespace

AppAudioTool *AppAudioTool::sharedManager()
{
    static auto *instance = new AppAudioTool();
    return instance;
}

AppAudioTool::AppAudioTool() = default;
AppAudioTool::~AppAudioTool() = default;

bool AppAudioTool::playMusic(const QString &name, int pathType, int num, QObject *)
{
    if (name.isEmpty())
        return false;
    const QString path =
        pathType != 0 ? QDir::tempPath() + QLatin1Char('/') + name : resourcePath(name);
    QFile file(path);
    // A file that cannot be read would never play: refuse it now, as a player that fails to
    // prepare does.
    if (!file.open(QIODevice::ReadOnly) || file.size() == 0)
        return false;
    file.close();
    auto *player = new QMediaPlayer(this);
    player->setSource(fileUrl(path));
    return startPlayer(player, num);
}

bool AppAudioTool::playMusic(const QString &name, int pathType, int num)
{
    return playMusic(name, pathType, num, this);
}

bool AppAudioTool::playMusic(const QString &name, int pathType, int num, PlayEndBlock block)
{
    m_playEndBlock = std::move(block);
    return playMusic(name, pathType, num, this);
}

bool AppAudioTool::playMusicData(const QByteArray &data, int num)
{
    if (data.isEmpty())
        return false;
    auto *player = new QMediaPlayer(this);
    auto *buffer = new QBuffer(player);
    buffer->setData(data);
    buffer->open(QIODevice::ReadOnly);
    player->setSourceDevice(buffer);
    return startPlayer(player, num);
}

bool AppAudioTool::startPlayer(QMediaPlayer *player, int num)
{
    if (m_player) {
        m_player->stop();
        m_player->deleteLater();
    }
    m_player = player;
    auto *output = new QAudioOutput(player);
    output->setVolume(1.0);
    player->setAudioOutput(output);
    player->setLoops(num > 0 ? num : int(QMediaPlayer::Infinite));
    connect(player, &QMediaPlayer::mediaStatusChanged, this,
            [this, player](QMediaPlayer::MediaStatus status) {
                if (player == m_player && status == QMediaPlayer::EndOfMedia)
                    audioPlayerDidFinishPlaying(true);
            });
    connect(player, &QMediaPlayer::errorOccurred, this,
            [](QMediaPlayer::Error, const QString &message) {
                qWarning().noquote() << "music player:" << message;
            });
    if (player->playbackState() != QMediaPlayer::PlayingState) {
        player->play();
        return player->error() == QMediaPlayer::NoError;
    }
    player->setPosition(0);
    return true;
}

void AppAudioTool::pauseMusic(const QString &)
{
    if (m_player)
        m_player->pause();
}

void AppAudioTool::stopMusic(const QString &)
{
    if (m_player)
        m_player->stop();
}

void AppAudioTool::audioPlayerDidFinishPlaying(bool successfully)
{
    if (successfully && m_playEndBlock)
        m_playEndBlock(true);
}

void AppAudioTool::playSound(const QString &name)
{
    if (name.isEmpty())
        return;
    quint32 soundID = m_soundIDs.value(name, 0);
    if (!soundID) {
        const QString path = resourcePath(name);
        if (!QFile::exists(path)) {
            qWarning().noquote() << "sound: no resource named" << name;
            return;
        }
        soundID = m_nextSoundID++;
        auto *effect = new QSoundEffect(this);
        effect->setSource(fileUrl(path));
        connect(effect, &QSoundEffect::playingChanged, this, [this, soundID, effect] {
            if (!effect->isPlaying())
                systemSoundDidComplete(soundID);
        });
        m_sounds.insert(soundID, effect);
        m_soundIDs.insert(name, soundID);
    }
    playSystemSoundID(soundID);
}

void AppAudioTool::playSound(const QString &name, PlayEndBlock block)
{
    m_playEndBlock = std::move(block);
    playSound(name);
}

void AppAudioTool::playSystemSoundID(quint32 soundID)
{
    m_completions.insert(soundID);
    if (QSoundEffect *effect = m_sounds.value(soundID))
        effect->play();
}

void AppAudioTool::systemSoundDidComplete(quint32 soundID)
{
    if (!m_completions.contains(soundID))
        return;
    qInfo().noquote() << "completion Callback";
    if (soundID >= 1000 && soundID <= 2000) {
        playSystemSoundID(soundID);
        return;
    }
    m_completions.remove(soundID);
    if (m_playEndBlock)
        m_playEndBlock(true);
}

void AppAudioTool::stopSystemSoundID(quint32 soundID)
{
    m_completions.remove(soundID);
    if (QSoundEffect *effect = m_sounds.take(soundID)) {
        effect->stop();
        effect->deleteLater();
        m_soundIDs.remove(m_soundIDs.key(soundID));
    }
}

void AppAudioTool::stopSound(const QString &name)
{
    m_completions.remove(m_soundIDs.value(name, 0));
}

void AppAudioTool::disposeSound(const QString &name)
{
    const quint32 soundID = m_soundIDs.take(name);
    if (!soundID)
        return;
    if (QSoundEffect *effect = m_sounds.take(soundID)) {
        effect->stop();
        effect->deleteLater();
    }
}
