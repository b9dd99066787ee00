#include "platform/UserDefaults.h"
#include "support/FileModes.h"
#include "support/LogRecorder.h"
#include "support/ScopedHook.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

class tst_UserDefaults : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void typesSurviveARestart();
    void damagedFileGivesDefaults_data();
    void damagedFileGivesDefaults();
    void wrongTypeReadsAsMissing();
    void onlyTheUserCanReadTheFile_data();
    void onlyTheUserCanReadTheFile();
    void failedSaveIsReportedAndRetried_data();
    void failedSaveIsReportedAndRetried();
};

void tst_UserDefaults::typesSurviveARestart()
{
    TestEnvironment env;
    UserDefaults *d = env.defaults();
    d->setBool(true, "b");
    d->setInteger(42, "i");
    d->setDouble(1.5, "f");
    d->setString(QStringLiteral("文字"), "s");
    d->setObject(QByteArray("\x00\x01\xff", 3), "data");
    d->setObject(QVariantList{1, "x"}, "list");
    d->setObject(QStringLiteral("/home/a b"), "group/key one");
    QVERIFY(d->synchronize());

    UserDefaults *r = env.reopenDefaults();
    QCOMPARE(r->objectForKey("b").typeId(), QMetaType::Bool);
    QCOMPARE(r->boolValue("b"), std::optional<bool>(true));
    QCOMPARE(r->integerValue("i"), std::optional<qint64>(42));
    QCOMPARE(r->doubleValue("f"), std::optional<double>(1.5));
    QCOMPARE(r->stringValue("s"), std::optional<QString>(QStringLiteral("文字")));
    QCOMPARE(r->dataValue("data"), std::optional<QByteArray>(QByteArray("\x00\x01\xff", 3)));
    QCOMPARE(r->objectForKey("list").toList().size(), 2);
    QCOMPARE(r->keysInGroup("group"), QStringList{"key one"});
    r->removeObjectForKey("b");
    QVERIFY(!r->contains("b"));
}

void tst_UserDefaults::damagedFileGivesDefaults_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("truncated") << QByteArray("{\"a\": tr");
    QTest::newRow("not an object") << QByteArray("[1,2]");
    QTest::newRow("binary") << QByteArray("\x00\xff\xfe", 3);
}

void tst_UserDefaults::damagedFileGivesDefaults()
{
    QFETCH(QByteArray, content);
    TestEnvironment env;
    env.defaults()->setBool(true, "x");
    env.defaults()->synchronize();
    {
        QFile f(env.settingsPath());
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
    }
    UserDefaults *d = env.reopenDefaults();
    QCOMPARE(d->boolForKey("x", false), false);
    d->setInteger(7, "y");
    QVERIFY(d->synchronize());
    QCOMPARE(env.reopenDefaults()->integerForKey("y"), 7);
}

void tst_UserDefaults::wrongTypeReadsAsMissing()
{
    TestEnvironment env;
    UserDefaults *d = env.defaults();
    d->setString("yes", "flag");
    d->setBool(true, "text");
    QVERIFY(!d->boolValue("flag").has_value());
    QCOMPARE(d->boolForKey("flag", true), true);
    QVERIFY(!d->stringValue("text").has_value());
    QVERIFY(!d->integerValue("missing").has_value());
}

void tst_UserDefaults::onlyTheUserCanReadTheFile_data()
{
    QTest::addColumn<QByteArray>("before"); // the file an earlier version left (0644), if any
    QTest::addColumn<QString>("kept");      // the value read back from it
    QTest::newRow("new file in new folders") << QByteArray() << QString();
    QTest::newRow("readable file of an earlier version")
        << QByteArray(R"({"server/key": "secret"})") << "secret";
    QTest::newRow("readable file that is damaged") << QByteArray("{\"server") << QString();
}

// The settings file holds service keys: whatever the umask, it and the folders made for it are
// the user's alone, from the first write on and after every later one.
void tst_UserDefaults::onlyTheUserCanReadTheFile()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, kept);
    const ScopedUmask umask(022);
    QTemporaryDir dir;
    const QString folder = dir.filePath("config/Lumora");
    const QString path = folder + "/Lumora.json";
    if (!before.isEmpty()) {
        QVERIFY(QDir().mkpath(folder));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(before);
        f.close();
        QCOMPARE(fileMode(path), 0644);
    }
    if (!before.isEmpty() && kept.isEmpty()) // damaged: kept aside as a copy
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Settings file is not readable"));
    {
        UserDefaults d(path);
        QCOMPARE(d.stringForKey("server/key"), kept);
        d.setString("other", "server/key2");
        QVERIFY(d.synchronize());
        QCOMPARE(fileMode(path), 0600);
        d.setString("again", "server/key2");
        QVERIFY(d.synchronize());
    }
    QCOMPARE(fileMode(path), 0600);
    if (before.isEmpty()) {
        QCOMPARE(fileMode(dir.filePath("config")), 0700);
        QCOMPARE(fileMode(folder), 0700);
    }
    if (QFile::exists(path + ".corrupt"))
        QCOMPARE(fileMode(path + ".corrupt"), 0600);
    QCOMPARE(UserDefaults(path).stringForKey("server/key2"), QString("again"));
}

void tst_UserDefaults::failedSaveIsReportedAndRetried_data()
{
    // Ways a store becomes unwritable that hold for root as well as for a user.
    QTest::addColumn<bool>("folderIsAFile"); // else the file is a folder
    QTest::addColumn<QString>("reason");
    QTest::newRow("folder is a file") << true << "Not a directory";
    QTest::newRow("file is a folder") << false << "Is a directory";
}

void tst_UserDefaults::failedSaveIsReportedAndRetried()
{
    QFETCH(bool, folderIsAFile);
    QFETCH(QString, reason);
    TestEnvironment env;
    const QString path = env.settingsPath();
    const QString folder = QFileInfo(path).absolutePath();
    UserDefaults *d = env.defaults();
    QList<QStringList> failures;
    ScopedHook handler(&UserDefaults::setSaveFailureHandler,
                       [&](const QString &file, const QString &why) {
                           failures << QStringList{file, why};
                       });

    if (folderIsAFile)
        QVERIFY(env.blockSettingsFolder());
    else
        QVERIFY(QDir(folder).removeRecursively() && QDir().mkpath(path));

    LogRecorder log;
    d->setInteger(1, "kept");
    QVERIFY(!d->synchronize());
    QCOMPARE(failures, (QList<QStringList>{{path, reason}}));
    const QStringList lines = log.matching({"Settings could not be saved"});
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.at(0).contains(path) && lines.at(0).contains(reason), qPrintable(lines.at(0)));
    QCOMPARE(d->integerForKey("kept"), 1);

    // Still unwritable: each save says so again.
    d->setInteger(2, "second");
    QVERIFY(!d->synchronize());
    QCOMPARE(failures.size(), 2);

    // Once the file can be written, the next save works and takes the earlier changes along.
    if (folderIsAFile)
        QVERIFY(env.unblockSettingsFolder());
    else
        QVERIFY(QDir(path).removeRecursively());
    d->setInteger(3, "third");
    QVERIFY(d->synchronize());
    QCOMPARE(failures.size(), 2);
    UserDefaults *r = env.reopenDefaults();
    QCOMPARE(r->integerForKey("kept"), 1);
    QCOMPARE(r->integerForKey("second"), 2);
    QCOMPARE(r->integerForKey("third"), 3);
}

QTEST_GUILESS_MAIN(tst_UserDefaults)
#include "tst_UserDefaults.moc"
