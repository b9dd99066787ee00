#include "app/StartupHelper.h"
#include "platform/Platform.h"
#include "platform/login/linux/XdgAutostart.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

class tst_XdgAutostart : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void execQuoting_data();
    void execQuoting();
    void pathsThatCannotBeWritten();
    void switchWritesAndRemovesTheEntry();
    void unwritableFolderReportsFailure();
};

void tst_XdgAutostart::execQuoting_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("exec");
    QTest::newRow("plain") << "/usr/bin/lumora"
                           << R"("/usr/bin/lumora")";
    QTest::newRow("space") << "/opt/My Apps/lumora"
                           << R"("/opt/My Apps/lumora")";
    // Shell-looking characters stay inert: they are escaped, and no shell ever reads the line.
    QTest::newRow("dollar backtick quote") << R"(/tmp/a$b`c"d/lumora)"
                                           << R"("/tmp/a\\$b\\`c\\"d/lumora")";
    QTest::newRow("semicolon") << "/tmp/x; rm -rf ~/lumora"
                               << R"("/tmp/x; rm -rf ~/lumora")";
    QTest::newRow("backslash") << R"(/tmp/a\b/lumora)"
                               << R"("/tmp/a\\\\b/lumora")";
    QTest::newRow("percent") << "/tmp/100%u/lumora"
                             << R"("/tmp/100%%u/lumora")";
    QTest::newRow("chinese") << "/home/用户/lumora"
                             << R"("/home/用户/lumora")";
}

void tst_XdgAutostart::execQuoting()
{
    QFETCH(QString, path);
    QFETCH(QString, exec);
    QCOMPARE(XdgAutostart::quoteExecArgument(path), exec);
    const std::optional<QString> entry = XdgAutostart::desktopEntry(path);
    QVERIFY(entry);
    QVERIFY(entry->startsWith("[Desktop Entry]\n"));
    QVERIFY(entry->contains("\nType=Application\n"));
    QVERIFY(entry->contains("\nExec=" + exec + "\n"));
}

void tst_XdgAutostart::pathsThatCannotBeWritten()
{
    QVERIFY(!XdgAutostart::desktopEntry(""));
    QVERIFY(!XdgAutostart::desktopEntry("lumora"));
    QVERIFY(!XdgAutostart::desktopEntry("/tmp/a\nExec=evil"));
}

void tst_XdgAutostart::switchWritesAndRemovesTheEntry()
{
    TestEnvironment env;
    QTemporaryDir dir;
    const QString autostart = dir.filePath("autostart");
    auto *seam = Platform::install<LoginItems>(
        std::make_unique<XdgAutostart>("/opt/Lumora Beta/lumora", autostart));
    const QString entry = autostart + "/lumora.desktop";

    QVERIFY(StartupHelper::setStartupItems(true));
    QVERIFY(seam->startAtLogin());
    QFile f(entry);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(f.readAll().contains("\nExec=\"/opt/Lumora Beta/lumora\"\n"));
    f.close();
    // Turning it on again rewrites the same entry.
    QVERIFY(StartupHelper::setStartupItems(true));
    QCOMPARE(QDir(autostart).entryList(QDir::Files), QStringList{"lumora.desktop"});

    QVERIFY(StartupHelper::setStartupItems(false));
    QVERIFY(!QFileInfo::exists(entry));
    QVERIFY(!seam->startAtLogin());
    // Off when already off is no failure.
    QVERIFY(StartupHelper::setStartupItems(false));
}

void tst_XdgAutostart::unwritableFolderReportsFailure()
{
    TestEnvironment env;
    QTemporaryDir dir;
    // A file where the autostart folder should be.
    QFile blocker(dir.filePath("autostart"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Platform::install<LoginItems>(
        std::make_unique<XdgAutostart>("/usr/bin/lumora", blocker.fileName()));
    QTest::ignoreMessage(QtWarningMsg, "Start at login could not be turned on");
    QVERIFY(!StartupHelper::setStartupItems(true));
}

QTEST_GUILESS_MAIN(tst_XdgAutostart)
#include "tst_XdgAutostart.moc"
