#include "support/TestEnvironment.h"
#include "voice/AppAudioTool.h"

#include <QTest>

class tst_AppAudioTool : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void musicThatCannotPlayIsRefused_data();
    void musicThatCannotPlayIsRefused();
    void missingSoundRegistersNothing();
    void soundsOfTheSystemRangeRepeatUntilStopped_data();
    void soundsOfTheSystemRangeRepeatUntilStopped();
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
    AppAudioTool tool;
    int ends = 0;
    QVERIFY(!tool.playMusic(name, pathType, 1, [&](bool) { ++ends; }));
    QVERIFY(!tool.playMusic(name, pathType, 1));
    QVERIFY(!tool.player());
    QVERIFY(!tool.playMusicData(QByteArray(), 1));
    QCOMPARE(ends, 0);
}

void tst_AppAudioTool::missingSoundRegistersNothing()
{
    TestEnvironment env;
    AppAudioTool tool;
    tool.playSound(QString());
    tool.playSound(QStringLiteral("no-such-sound"));
    QVERIFY(tool.soundIDs().isEmpty());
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
    AppAudioTool tool;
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

QTEST_GUILESS_MAIN(tst_AppAudioTool)
#include "tst_AppAudioTool.moc"
