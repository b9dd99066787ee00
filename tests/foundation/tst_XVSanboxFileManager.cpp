#include "foundation/XVSanboxFileManager.h"
#include "platform/DataFolder.h"
#include "support/FileModes.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QTest>

namespace {
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

class tst_XVSanboxFileManager : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void pathsStayInTheDataFolder_data();
    void pathsStayInTheDataFolder();
    void fileHandleAppendsOrStartsEmpty();
    void listSizeAndClear();
    void deleteFile();
};

void tst_XVSanboxFileManager::pathsStayInTheDataFolder_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("plain") << "ota_T410.bin" << true;
    QTest::newRow("hidden") << ".recording.wav" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("dot") << "." << false;
    QTest::newRow("dot dot") << ".." << false;
    QTest::newRow("parent path") << "../escape.bin" << false;
    QTest::newRow("absolute") << "/etc/passwd" << false;
    QTest::newRow("sub folder") << "Log/a.log" << false;
}

void tst_XVSanboxFileManager::pathsStayInTheDataFolder()
{
    QFETCH(QString, name);
    QFETCH(bool, accepted);
    TestEnvironment env;
    XVSanboxFileManager files;
    QCOMPARE(files.getSanboxDocumentPath(), QDir::cleanPath(env.dataPath()));
    const QString path = files.getAFilePathBasedOnAFileName(name);
    if (accepted)
        QCOMPARE(path, env.dataPath() + QLatin1Char('/') + name);
    else
        QVERIFY(path.isNull());
}

void tst_XVSanboxFileManager::fileHandleAppendsOrStartsEmpty()
{
    const ScopedUmask umask(022);
    TestEnvironment env;
    XVSanboxFileManager files;
    QVERIFY(!files.createFileHandleWithPath(QString(), false));
    const QString path = files.getAFilePathBasedOnAFileName(QStringLiteral("audio.pcm"));
    writeFile(path, "old");

    QCOMPARE(fileMode(path), 0644);

    // A recording is the user's voice: new or appended to, only the user can read it.
    auto appending = files.createFileHandleWithPath(path, true);
    QVERIFY(appending);
    QCOMPARE(fileMode(path), 0600);
    appending->write("+new");
    appending.reset();
    QCOMPARE(readFile(path), QByteArray("old+new"));

    auto fresh = files.createFileHandleWithPath(path, false);
    QVERIFY(fresh);
    QCOMPARE(fileMode(path), 0600);
    fresh->write("a");
    fresh->seek(0); // append mode: every write still goes to the end
    fresh->write("b");
    fresh.reset();
    QCOMPARE(readFile(path), QByteArray("ab"));

    QVERIFY(!files.createFileHandleWithPath(env.dataPath() + "/no/such/folder/x", false));
}

void tst_XVSanboxFileManager::listSizeAndClear()
{
    TestEnvironment env;
    XVSanboxFileManager files;
    QCOMPARE(files.getAllFileNamesInDocument(), std::optional<QStringList>(QStringList()));
    QCOMPARE(files.getCacheSizeInDocument(), QString("0.00 M"));

    const QString data = env.dataPath();
    writeFile(data + "/a.bin", QByteArray(1024 * 1024, 'x'));
    QVERIFY(QDir(data).mkpath("Log"));
    writeFile(data + "/Log/b.log", QByteArray(512 * 1024, 'y'));
    // A link out of the folder: neither counted, followed nor emptied.
    QTemporaryDir outside;
    writeFile(outside.filePath("keep.txt"), QByteArray(2 * 1024 * 1024, 'z'));
    QVERIFY(QFile::link(outside.path(), data + "/outside"));

    QCOMPARE(files.getAllFileNamesInDocument(),
             std::optional<QStringList>({"Log", "a.bin", "outside"}));
    QCOMPARE(files.getCacheSizeInDocument(), QString("1.50 M"));
    QVERIFY(files.clearCacheInDocument());
    QCOMPARE(files.getAllFileNamesInDocument(), std::optional<QStringList>(QStringList()));
    QVERIFY(QFile::exists(outside.filePath("keep.txt")));
}

void tst_XVSanboxFileManager::deleteFile()
{
    TestEnvironment env;
    XVSanboxFileManager files;
    const QString path = files.getAFilePathBasedOnAFileName(QStringLiteral("old_firmware.bin"));
    QVERIFY(!files.deleteFileWithFilePath(path));
    writeFile(path, "x");
    QVERIFY(files.deleteFileWithFilePath(path));
    QVERIFY(!QFile::exists(path));
}

QTEST_GUILESS_MAIN(tst_XVSanboxFileManager)
#include "tst_XVSanboxFileManager.moc"
