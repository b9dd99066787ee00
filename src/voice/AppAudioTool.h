#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <functional>
#include <memory>

class AudioPlayer;
class AudioPlayers;

// Plays sound files: "music" through a music player (one at a time) and short sounds through
// short-sound players registered under an id, as system sounds are (players from the AudioPlayers
// seam, or the one given). Nothing in the application uses it
// yet.
//
// A sound whose id lies from 1000 to 2000 repeats until it is stopped; the ids this class makes
// for its own sounds start above that range. Main thread only.
class AppAudioTool : public QObject
{
    Q_OBJECT
public:
    // Called with true when a sound or a piece of music ends.
    using PlayEndBlock = std::function<void(bool finished)>;

    static AppAudioTool *sharedManager();

    explicit AppAudioTool(AudioPlayers *players = nullptr);
    ~AppAudioTool() override;
    AppAudioTool(const AppAudioTool &) = delete;
    AppAudioTool &operator=(const AppAudioTool &) = delete;

    void setPlayEndBlock(PlayEndBlock block) { m_playEndBlock = std::move(block); }
    int playNum() const { return m_playNum; }
    void setPlayNum(int num) { m_playNum = num; }
    AudioPlayer *player() const { return m_player.get(); }
    QHash<QString, quint32> soundIDs() const { return m_soundIDs; }

    // `name` is a file in the temporary folder (pathType non-zero) or a resource of the
    // application (":/<name>", pathType 0); played `num` times (0 or less: until stopped).
    // False when there is no name, no such file, or the file cannot be opened.
    bool playMusic(const QString &name, int pathType, int num, QObject *delegate);
    bool playMusic(const QString &name, int pathType, int num);
    bool playMusic(const QString &name, int pathType, int num, PlayEndBlock block);
    bool playMusicData(const QByteArray &data, int num);
    void pauseMusic(const QString &name);
    void stopMusic(const QString &name);

    // `name` is a resource of the application (":/<name>").
    void playSound(const QString &name);
    void playSound(const QString &name, PlayEndBlock block);
    void playSystemSoundID(quint32 soundID);
    void stopSystemSoundID(quint32 soundID);
    void stopSound(const QString &name);
    void disposeSound(const QString &name);

    // The player finished the music.
    void audioPlayerDidFinishPlaying(bool successfully);
    // The completion of a sound: repeats ids 1000 to 2000, else ends the sound.
    void systemSoundDidComplete(quint32 soundID);
    bool isCompletionRegistered(quint32 soundID) const { return m_completions.contains(soundID); }

private:
    AudioPlayers *players() const;
    bool startPlayer(std::unique_ptr<AudioPlayer> player, int num);

    AudioPlayers *m_players = nullptr;
    std::unique_ptr<AudioPlayer> m_player;
    QHash<QString, quint32> m_soundIDs;
    QHash<quint32, std::shared_ptr<AudioPlayer>> m_sounds;
    QSet<quint32> m_completions;
    quint32 m_nextSoundID = 4097;
    PlayEndBlock m_playEndBlock;
    int m_playNum = 0;
};
