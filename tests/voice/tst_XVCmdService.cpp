#include "platform/UserDefaults.h"
#include "support/FakeWorkspace.h"
#include "support/TestEnvironment.h"
#include "voice/XVCmdService.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <optional>

namespace {
// The answer of one open (the fake workspace answers before the call returns); nothing when
// the callback did not run.
std::optional<bool> openNow(XVCmdService &service, const QString &path, const QString &type)
{
    std::optional<bool> answer;
    service.openFileWithCmdPath(path, type, [&answer](bool opened) { answer = opened; });
    return answer;
}
} // namespace

class tst_XVCmdService : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void opensTargets_data();
    void opensTargets();
    void bookmarksStayInTheirOwnGroup();
};

void tst_XVCmdService::opensTargets_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("workspaceSucceeds");
    QTest::addColumn<bool>("opened");
    QTest::addColumn<QByteArray>("url");   // the address handed over, or empty
    QTest::addColumn<QString>("fileName"); // the bookmarked file handed over, or empty

    QTest::newRow("web address without scheme, with a space")
        << "a b.com"
        << "website" << true << true << QByteArray("http://a%20b.com") << "";
    QTest::newRow("https kept") << "https://x.org/a?q=1&b=c"
                                << "" << true << true << QByteArray("https://x.org/a?q=1&b=c")
                                << "";
    QTest::newRow("http kept, text encoded as UTF-8")
        << "http://x.org/s?wd=你好#top"
        << "website" << true << true << QByteArray("http://x.org/s?wd=%E4%BD%A0%E5%A5%BD%23top")
        << "";
    QTest::newRow("web address the desktop refuses")
        << "x.org"
        << "website" << false << false << QByteArray("http://x.org") << "";
    QTest::newRow("bookmarked file the desktop cannot open")
        << "my notes"
        << "file" << false << false << QByteArray() << "notes.txt";
    QTest::newRow("empty path") << ""
                                << "website" << true << false << QByteArray() << "";
    QTest::newRow("file without bookmark") << "report"
                                           << "file" << true << false << QByteArray() << "";
    QTest::newRow("folder without bookmark") << "/etc"
                                             << "folder" << true << false << QByteArray() << "";
    QTest::newRow("bookmarked file") << "my notes"
                                     << "file" << true << true << QByteArray() << "notes.txt";
    QTest::newRow("bookmarked folder") << "my folder"
                                       << "folder" << true << true << QByteArray() << "docs";
    QTest::newRow("bookmarked file that is gone") << "old notes"
                                                  << "file" << true << false << QByteArray() << "";
}

void tst_XVCmdService::opensTargets()
{
    QFETCH(QString, path);
    QFETCH(QString, type);
    QFETCH(bool, workspaceSucceeds);
    QFETCH(bool, opened);
    QFETCH(QByteArray, url);
    QFETCH(QString, fileName);

    TestEnvironment env;
    FakeWorkspace workspace;
    workspace.setSucceeds(workspaceSucceeds);
    XVCmdService service(&workspace, env.defaults());

    // What the user chose on this machine: two existing targets and one since deleted.
    QDir(env.dir()).mkpath(QStringLiteral("docs"));
    QFile notes(QDir(env.dir()).filePath(QStringLiteral("notes.txt")));
    QVERIFY(notes.open(QIODevice::WriteOnly));
    notes.close();
    service.setBookmarkPath(notes.fileName(), QStringLiteral("my notes"));
    service.setBookmarkPath(QDir(env.dir()).filePath(QStringLiteral("docs")),
                            QStringLiteral("my folder"));
    service.setBookmarkPath(QDir(env.dir()).filePath(QStringLiteral("gone.txt")),
                            QStringLiteral("old notes"));

    QCOMPARE(openNow(service, path, type), std::optional<bool>(opened));
    QCOMPARE(workspace.urls(), url.isEmpty() ? QList<QByteArray>{} : QList<QByteArray>{url});
    const QStringList expectedFiles =
        fileName.isEmpty() ? QStringList{} : QStringList{QDir(env.dir()).filePath(fileName)};
    QCOMPARE(QStringList(workspace.files()), expectedFiles);
}

void tst_XVCmdService::bookmarksStayInTheirOwnGroup()
{
    TestEnvironment env;
    FakeWorkspace workspace;
    XVCmdService service(&workspace, env.defaults());
    env.defaults()->setBool(true, QStringLiteral("bootUpSwitchKey"));

    // Command names that look like settings keys or paths never reach the app's own keys.
    for (const QString &name : {QStringLiteral("bootUpSwitchKey"), QStringLiteral("../a/b"),
                                QStringLiteral("100% 文件")}) {
        service.setBookmarkPath(env.dir(), name);
        QCOMPARE(service.bookmarkPathForCommand(name), QDir::cleanPath(env.dir()));
    }
    QCOMPARE(env.defaults()->boolValue(QStringLiteral("bootUpSwitchKey")), true);
    QCOMPARE(env.defaults()->keysInGroup(QLatin1String(XVCmdService::kBookmarkGroup)).size(), 3);

    // Kept across a restart; removed on request.
    UserDefaults *reopened = env.reopenDefaults();
    XVCmdService afterRestart(&workspace, reopened);
    QVERIFY(afterRestart.bookmarkPathForCommand(QStringLiteral("../a/b")));
    afterRestart.removeBookmarkForCommand(QStringLiteral("../a/b"));
    QVERIFY(!afterRestart.bookmarkPathForCommand(QStringLiteral("../a/b")));
    QCOMPARE(openNow(afterRestart, QStringLiteral("../a/b"), QStringLiteral("folder")),
             std::optional<bool>(false));
    QCOMPARE(workspace.openCount(), 0);
}

QTEST_GUILESS_MAIN(tst_XVCmdService)
#include "tst_XVCmdService.moc"
