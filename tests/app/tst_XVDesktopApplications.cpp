#include "app/XVDesktopApplications.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

namespace {

bool writeEntry(const QString &path, const QByteArray &body)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(body) == body.size();
}

} // namespace

// Desktop entries are written by other programs: each row is one entry as such a program might
// leave it.
class tst_XVDesktopApplications : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void displayName_data();
    void displayName();
    void earlierFoldersHideLaterOnes();
};

void tst_XVDesktopApplications::displayName_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("name"); // empty: not listed

    const QByteArray head = "[Desktop Entry]\nType=Application\nExec=wps %F\n";
    const QByteArray names = head + "Name=WPS\nName[zh]=WPS 中文\nName[zh_CN]=WPS 文字\n";
    QTest::newRow("name of the locale") << names << "zh_CN"
                                        << "WPS 文字";
    QTest::newRow("name of the language") << names << "zh_TW"
                                          << "WPS 中文";
    QTest::newRow("no name of the locale") << names << "de_DE"
                                           << "WPS";
    QTest::newRow("empty localised name") << head + "Name=WPS\nName[zh_CN]=\n"
                                          << "zh_CN"
                                          << "WPS";
    QTest::newRow("escapes") << head + "Name=A\\sB\\\\C\\\n"
                             << "C"
                             << "A B\\C\\";
    QTest::newRow("hidden") << head + "Name=隐藏\nHidden=true\n"
                            << "zh_CN"
                            << "";
    QTest::newRow("not displayed") << head + "Name=后台\nNoDisplay=TRUE\n"
                                   << "zh_CN"
                                   << "";
    QTest::newRow("displayed") << head + "Name=前台\nNoDisplay=false\nHidden=false\n"
                               << "zh_CN"
                               << "前台";
    QTest::newRow("no Exec") << QByteArray("[Desktop Entry]\nType=Application\nName=无命令\n")
                             << "zh_CN"
                             << "";
    QTest::newRow("empty Exec") << QByteArray(
                                       "[Desktop Entry]\nType=Application\nName=空命令\nExec=  \n")
                                << "zh_CN"
                                << "";
    QTest::newRow("started over D-Bus without Exec")
        << QByteArray("[Desktop Entry]\nType=Application\nName=总线\nDBusActivatable=true\n")
        << "zh_CN"
        << "总线";
    QTest::newRow("link") << QByteArray("[Desktop Entry]\nType=Link\nName=链接\nURL=x\n") << "zh_CN"
                          << "";
    QTest::newRow("no type") << QByteArray("[Desktop Entry]\nName=无类型\nExec=x\n") << "zh_CN"
                             << "";
    QTest::newRow("no name") << head << "zh_CN"
                             << "";
    QTest::newRow("malformed lines") << QByteArray("Name=before any group\n"
                                                   "garbage without an equals sign\n"
                                                   "[Desktop Entry\n"
                                                   "[Desktop Entry]\n"
                                                   "=no key\n"
                                                   "Type=Application\n"
                                                   "  Name = 主程序  \n"
                                                   "Name=second Name is ignored\n"
                                                   "Exec=main\n"
                                                   "[Desktop Action new]\n"
                                                   "Name[zh_CN]=新窗口\n")
                                     << "zh_CN"
                                     << "主程序";
    QTest::newRow("action group first")
        << QByteArray("[Desktop Action new]\nName=新窗口\nExec=x --new\n" + head + "Name=主程序\n")
        << "zh_CN"
        << "主程序";
    QTest::newRow("Windows line ends")
        << QByteArray("[Desktop Entry]\r\nType=Application\r\nExec=x\r\nName=记事本\r\n") << "zh_CN"
        << "记事本";
    QTest::newRow("comments and blank lines")
        << QByteArray("# made by hand\n\n[Desktop Entry]\n# Name=not this\nType=Application\n"
                      "Exec=x\n\nName=注释\n")
        << "zh_CN"
        << "注释";
    QTest::newRow("empty file") << QByteArray() << "zh_CN"
                                << "";
    QTest::newRow("binary") << QByteArray("\x7f"
                                          "ELF\x02\x01\x01\0\0\0\n=\xff\xfe\n",
                                          15)
                            << "zh_CN"
                            << "";
}

void tst_XVDesktopApplications::displayName()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, locale);
    QFETCH(QString, name);
    TestEnvironment env;
    const QString path = QDir(env.dir()).filePath("entry.desktop");
    QVERIFY(writeEntry(path, body));
    const std::optional<QString> shown = XVDesktopApplications::displayName(path, locale);
    QCOMPARE(shown.value_or(QString()), name);
    QCOMPARE(shown.has_value(), !name.isEmpty());
}

void tst_XVDesktopApplications::earlierFoldersHideLaterOnes()
{
    TestEnvironment env;
    const QString user = QDir(env.dir()).filePath("user/applications");
    const QString system = QDir(env.dir()).filePath("system/applications");
    auto entry = [](const char *name, const char *extra = "") {
        return QByteArray("[Desktop Entry]\nType=Application\nExec=x\nName=") + name + "\n" + extra;
    };
    // The user's own entries override the system's of the same desktop-file id, even to hide them.
    QVERIFY(writeEntry(user + "/hidden.desktop", entry("User hidden", "Hidden=true\n")));
    QVERIFY(writeEntry(system + "/hidden.desktop", entry("System hidden")));
    QVERIFY(writeEntry(user + "/both.desktop", entry("User both")));
    QVERIFY(writeEntry(system + "/both.desktop", entry("System both")));
    // The id of a file in a subfolder joins the folders with "-".
    QVERIFY(writeEntry(user + "/vendor-tool.desktop", entry("User tool")));
    QVERIFY(writeEntry(system + "/vendor/tool.desktop", entry("System tool")));
    // Within one folder the first path wins.
    QVERIFY(writeEntry(system + "/kde-edit.desktop", entry("Edit")));
    QVERIFY(writeEntry(system + "/kde/edit.desktop", entry("Edit again")));
    QVERIFY(writeEntry(system + "/only.desktop", entry("System only")));
    QVERIFY(writeEntry(system + "/notes.txt", entry("Not an entry")));

    const QList<XVDesktopApplication> found =
        XVDesktopApplications::query({user, system, QDir(env.dir()).filePath("missing")});
    const QList<XVDesktopApplication> expected{
        {"User both", user + "/both.desktop"},
        {"User tool", user + "/vendor-tool.desktop"},
        {"Edit", system + "/kde-edit.desktop"},
        {"System only", system + "/only.desktop"},
    };
    QCOMPARE(found, expected);
}

QTEST_GUILESS_MAIN(tst_XVDesktopApplications)
#include "tst_XVDesktopApplications.moc"
