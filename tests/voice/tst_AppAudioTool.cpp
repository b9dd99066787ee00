#include "support/FakeAudioPlayers.h"
#include "support/TestEnvironment.h"
#include "voice/AppAudioTool.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QTest>

namespace {

// Any resource of the application stands for a sound: the players here play nothing.
const QString kResource = QStringLiteral("device_info_default.json");

} // namespace

class tst_AppAudioTool : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void musicThatCannotPlayIsRefused_data();
    void musicThatCannotPlayIsRefused();
    void missingSoundRegistersNothing();
    void soundsOfTheSystemRangeRepeatUntilStopped_data();
    void soundsOfTheSystemRangeRepeatUntilStopped();
    void musicPlaysOnePieceAtATime();
    void musicThatFailsToPlayIsReported();
    void soundEndsOnceAndMayBeDisposedFromItsEnd();
};

void tst_AppAudioTool::musicThatCannotPlayIsRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("pathType");
    QTest::newRow("no name") << QString() << 1;
    QTest::newRow("no such temporary file") << QStringLiteral("lumora-no-such-file.mp3") << 1;
    QTest::newRow("no such resource") << QStringLiteral("no-such-sound") << 0;
}

void tst_AppAudioTool::musicThatCannotPlayIsRefused()
{
    QFETCH(QString, name);
    QFETCH(int, pathType);
    TestEnvironment env;
    FakeAudioPlayers players;
    AppAudioTool tool(&players);
    int ends = 0;
    QVERIFY(!tool.playMusic(name, pathType, 1, [&](bool) { ++ends; }));
    QVERIFY(!tool.playMusic(name, pathType, 1));
    QVERIFY(!tool.player());
    QVERIFY(!tool.playMusicData(QByteArray(), 1));
    QCOMPARE(ends, 0);
    QVERIFY(players.records.isEmpty());
}

void tst_AppAudioTool::missingSoundRegistersNothing()
{
    TestEnvironment env;
    FakeAudioPlayers players;
    AppAudioTool tool(&players);
    tool.playSound(QString());
    tool.playSound(QStringLiteral("no-such-sound"));
    QVERIFY(tool.soundIDs().isEmpty());
    QVERIFY(players.records.isEmpty());
}

void tst_AppAudioTool::soundsOfTheSystemRangeRepeatUntilStopped_data()
{
    QTest::addColumn<quint32>("soundID");
    QTest::addColumn<bool>("repeats");
    QTest::newRow("999") << 999u << false;
    QTest::newRow("1000") << 1000u << true;
    QTest::newRow("2000") << 2000u << true;
    QTest::newRow("2001") << 2001u << false;
    QTest::newRow("own sound") << 4097u << false;
}

void tst_AppAudioTool::soundsOfTheSystemRangeRepeatUntilStopped()
{
    QFETCH(quint32, soundID);
    QFETCH(bool, repeats);
    TestEnvironment env;
    FakeAudioPlayers players;
    AppAudioTool tool(&players);
    QList<bool> ends;
    tool.setPlayEndBlock([&](bool finished) { ends << finished; });
    tool.playSystemSoundID(soundID);
    tool.systemSoundDidComplete(soundID);
    if (repeats) {
        QVERIFY(tool.isCompletionRegistered(soundID)); // played again
        QVERIFY(ends.isEmpty());
        tool.stopSystemSoundID(soundID);
        tool.systemSoundDidComplete(soundID);
        QVERIFY(ends.isEmpty());
    } else {
        QVERIFY(!tool.isCompletionRegistered(soundID));
        QCOMPARE(ends, QList<bool>{true});
    }
    QVERIFY(!tool.isCompletionRegistered(soundID));
}

void tst_AppAudioTool::musicPlaysOnePieceAtATime()
{
    TestEnvironment env;
    FakeAudioPlayers players;
    AppAudioTool tool(&players);
    QTemporaryFile file(QDir::tempPath() + QStringLiteral("/lumora-music-XXXXXX.mp3"));
    QVERIFY(file.open());
    file.write("not really music");
    file.close();
    const QString name = QFileInfo(file.fileName()).fileName();
    QList<bool> ends;

    QVERIFY(tool.playMusic(name, 1, 3, [&](bool finished) { ends << finished; }));
    QCOMPARE(players.records.size(), 1);
    const auto first = players.records[0];
    QCOMPARE(first->kind, AudioPlayer::Kind::Music);
    QCOMPARE(first->source, QUrl::fromLocalFile(file.fileName()));
    QCOMPARE(first->loops, 3);
    QCOMPARE(first->plays, 1);
    QCOMPARE(tool.player() != nullptr, true);

    // Bytes in memory replace the file: the first piece stops and goes.
    QVERIFY(tool.playMusicData("also not music", 0));
    QCOMPARE(players.records.size(), 2);
    QCOMPARE(first->stops, 1);
    QVERIFY(!first->alive);
    const auto second = players.records[1];
    QCOMPARE(second->data, QByteArray("also not music"));
    QCOMPARE(second->loops, 0); // until stopped

    tool.pauseMusic(name);
    QCOMPARE(second->pauses, 1);
    second->finish();
    QCOMPARE(ends, QList<bool>{true});
    tool.stopMusic(name);
    QCOMPARE(second->stops, 1);
}

void tst_AppAudioTool::musicThatFailsToPlayIsReported()
{
    TestEnvironment env;
    FakeAudioPlayers players;
    players.failOnPlay = true; // no media module, or an output that cannot open
    AppAudioTool tool(&players);
    QVERIFY(!tool.playMusicData("music", 1));
    QCOMPARE(players.records.size(), 1);
    QCOMPARE(players.records[0]->plays, 1);
}

void tst_AppAudioTool::soundEndsOnceAndMayBeDisposedFromItsEnd()
{
    TestEnvironment env;
    FakeAudioPlayers players;
    AppAudioTool tool(&players);
    int ends = 0;
    tool.playSound(kResource, [&](bool) {
        ++ends;
        tool.disposeSound(kResource); // the sound's player goes inside its own handler
    });
    QCOMPARE(players.records.size(), 1);
    const auto sound = players.records[0];
    QCOMPARE(sound->kind, AudioPlayer::Kind::ShortSound);
    QCOMPARE(sound->source, QUrl(QStringLiteral("qrc:/") + kResource));
    QCOMPARE(sound->plays, 1);
    const quint32 id = tool.soundIDs().value(kResource);
    QVERIFY(id > 2000);

    sound->finish();
    QCOMPARE(ends, 1);
    QVERIFY(!sound->alive);
    QVERIFY(tool.soundIDs().isEmpty());
    // A second end (the player stopping as it goes) counts no more.
    tool.systemSoundDidComplete(id);
    QCOMPARE(ends, 1);
}

QTEST_GUILESS_MAIN(tst_AppAudioTool)
#include "tst_AppAudioTool.moc"
