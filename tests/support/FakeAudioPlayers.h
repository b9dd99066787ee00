#pragma once

#include "platform/playback/AudioPlayers.h"

#include <QList>
#include <memory>

// Players that play nothing: each records what it was given, and the test plays the output's
// part by calling finish() or fail() on the record (which outlives its player).
class FakeAudioPlayers final : public AudioPlayers
{
public:
    struct Record
    {
        AudioPlayer::Kind kind = AudioPlayer::Kind::Music;
        QUrl source;
        QByteArray data;
        int loops = 1;
        int plays = 0;
        int pauses = 0;
        int stops = 0;
        int rewinds = 0;
        bool playing = false;
        bool failed = false;
        bool alive = true;
        std::function<void()> finished;
        std::function<void(const QString &)> error;

        // The sound ends (a short sound also when stopped).
        void finish()
        {
            playing = false;
            if (finished) {
                const auto copy = finished;
                copy();
            }
        }
        void fail(const QString &message)
        {
            playing = false;
            failed = true;
            if (error) {
                const auto copy = error;
                copy(message);
            }
        }
    };

    std::unique_ptr<AudioPlayer> createPlayer(AudioPlayer::Kind kind) override
    {
        auto record = std::make_shared<Record>();
        record->kind = kind;
        record->failed = failOnPlay;
        records << record;
        return std::make_unique<Player>(record);
    }

    // Players made from now on fail as soon as they play.
    bool failOnPlay = false;
    QList<std::shared_ptr<Record>> records;

private:
    class Player final : public AudioPlayer
    {
    public:
        explicit Player(std::shared_ptr<Record> record)
            : m_record(std::move(record))
        {}
        ~Player() override
        {
            m_record->alive = false;
            m_record->playing = false;
        }
        void setSource(const QUrl &url) override { m_record->source = url; }
        void setSourceData(const QByteArray &data) override { m_record->data = data; }
        void setLoops(int loops) override { m_record->loops = loops; }
        void play() override
        {
            ++m_record->plays;
            m_record->playing = !m_record->failed;
        }
        void pause() override
        {
            ++m_record->pauses;
            m_record->playing = false;
        }
        void stop() override
        {
            ++m_record->stops;
            m_record->playing = false;
        }
        void rewind() override { ++m_record->rewinds; }
        bool isPlaying() const override { return m_record->playing; }
        bool hasFailed() const override { return m_record->failed; }
        void setFinishedHandler(std::function<void()> handler) override
        {
            m_record->finished = std::move(handler);
        }
        void setErrorHandler(std::function<void(const QString &)> handler) override
        {
            m_record->error = std::move(handler);
        }

    private:
        std::shared_ptr<Record> m_record;
    };
};
