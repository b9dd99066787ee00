#include "voice/AppAudioTool.h"

#include "platform/Platform.h"
#include "platform/playback/AudioPlayers.h"

#include <QDir>
#include <QFile>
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

AppAudioTool::AppAudioTool(AudioPlayers *players)
    : m_players(players)
{}

AppAudioTool::~AppAudioTool() = default;

AudioPlayers *AppAudioTool::players() const
{
    return m_players ? m_players : Platform::get<AudioPlayers>();
}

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
    std::unique_ptr<AudioPlayer> player = players()->createPlayer(AudioPlayer::Kind::Music);
    player->setSource(fileUrl(path));
    return startPlayer(std::move(player), num);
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
    std::unique_ptr<AudioPlayer> player = players()->createPlayer(AudioPlayer::Kind::Music);
    player->setSourceData(data);
    return startPlayer(std::move(player), num);
}

bool AppAudioTool::startPlayer(std::unique_ptr<AudioPlayer> player, int num)
{
    if (m_player)
        m_player->stop();
    m_player = std::move(player);
    AudioPlayer *current = m_player.get();
    current->setLoops(num);
    current->setFinishedHandler([this] { audioPlayerDidFinishPlaying(true); });
    current->setErrorHandler(
        [](const QString &message) { qWarning().noquote() << "music player:" << message; });
    if (!current->isPlaying()) {
        current->play();
        return !current->hasFailed();
    }
    current->rewind();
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
        std::shared_ptr<AudioPlayer> sound = players()->createPlayer(AudioPlayer::Kind::ShortSound);
        sound->setSource(fileUrl(path));
        sound->setFinishedHandler([this, soundID] { systemSoundDidComplete(soundID); });
        m_sounds.insert(soundID, sound);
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
    if (const std::shared_ptr<AudioPlayer> sound = m_sounds.value(soundID))
        sound->play();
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
    if (const std::shared_ptr<AudioPlayer> sound = m_sounds.take(soundID)) {
        sound->stop();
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
    if (const std::shared_ptr<AudioPlayer> sound = m_sounds.take(soundID))
        sound->stop();
}
