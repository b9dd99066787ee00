#include "platform/linux/LinuxPlatform.h"
#include "platform/workspace/Workspace.h"
#include "support/ScopedEnv.h"
#include "support/TestEnvironment.h"
#include "support/XdgTestDesktop.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <optional>

namespace {

QString readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).trimmed() : QString();
}

} // namespace

// The Linux workspace against the desktop's real launcher (GIO) on a desktop of the test's own:
// its data and configuration folders hold one application, "record", which writes what it was
// asked to open into a file, and the associations that name it.
class tst_DesktopWorkspace : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void reportsWhatTheDesktopDid_data();
    void reportsWhatTheDesktopDid();
    void openedProgramsGetTheStartEnvironment_data();
    void openedProgramsGetTheStartEnvironment();

private:
    TestEnvironment m_test;
    XdgTestDesktop m_desktop;
    QString path(const QString &name) const { return m_desktop.path(name); }
};

void tst_DesktopWorkspace::initTestCase()
{
    QVERIFY(m_desktop.isReady());
    const QByteArray record = path("record").toUtf8();
    QVERIFY(m_desktop.writeProgram("record",
                                   "#!/bin/sh\necho \"$1\" > '" + path("opened").toUtf8() + "'\n"));
    QVERIFY(m_desktop.write("data/applications/record.desktop",
                            "[Desktop Entry]\nType=Application\nName=Record\nExec=" + record +
                                " %u\nMimeType=x-scheme-handler/lumoratest;text/plain;\n"));
    QVERIFY(m_desktop.write("config/mimeapps.list",
                            "[Default Applications]\nx-scheme-handler/lumoratest=record.desktop\n"
                            "text/plain=record.desktop\n"));
    QVERIFY(m_desktop.write("notes.txt", "notes\n"));
    QVERIFY(m_desktop.write("launch.desktop",
                            "[Desktop Entry]\nType=Application\nName=Launch\nExec=" + record +
                                " launched\n"));
    QVERIFY(m_desktop.write("env.desktop", "[Desktop Entry]\nType=Application\nName=Env\nExec=" +
                                               path("dump-env").toUtf8() + "\n"));
    QVERIFY(m_desktop.write("missing.desktop", "[Desktop Entry]\nType=Application\nName=Gone\n"
                                               "Exec=" +
                                                   path("no-such-program").toUtf8() + "\n"));
}

void tst_DesktopWorkspace::reportsWhatTheDesktopDid_data()
{
    QTest::addColumn<QString>("kind"); // "url" or "file"
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("opened");
    QTest::addColumn<QString>("recorded"); // what the application was given, or empty
    QTest::addColumn<bool>("atOnce");      // answered before the call returned

    QTest::newRow("address with an application")
        << "url"
        << "lumoratest://host/a%20b" << true << "lumoratest://host/a%20b" << false;
    QTest::newRow("address nothing handles") << "url"
                                             << "lumoranone://x" << false << "" << false;
    QTest::newRow("address that is not valid") << "url"
                                               << "http://a b" << false << "" << true;
    QTest::newRow("address without a scheme") << "url"
                                              << "example.com" << false << "" << true;
    QTest::newRow("file with an application") << "file"
                                              << "notes.txt" << true << path("notes.txt") << false;
    QTest::newRow("file that is gone") << "file"
                                       << "gone.txt" << false << "" << false;
    QTest::newRow("desktop entry") << "file"
                                   << "launch.desktop" << true << "launched" << false;
    QTest::newRow("desktop entry of a missing program")
        << "file"
        << "missing.desktop" << false << "" << false;
}

void tst_DesktopWorkspace::reportsWhatTheDesktopDid()
{
    QFETCH(QString, kind);
    QFETCH(QString, target);
    QFETCH(bool, opened);
    QFETCH(QString, recorded);
    QFETCH(bool, atOnce);
    QFile::remove(path("opened"));
    std::unique_ptr<Workspace> workspace = createLinuxWorkspace();

    if (!opened)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^(The desktop could not open|"
                                                              "Cannot open the address)"));
    std::optional<bool> answer;
    auto done = [&answer](bool ok) { answer = ok; };
    if (kind == QLatin1String("url"))
        workspace->openURL(target.toUtf8(), done);
    else
        workspace->openFile(path(target), done);
    // The launcher runs on its own: the main thread does not wait for its answer.
    QCOMPARE(answer.has_value(), atOnce);
    QTRY_VERIFY(answer.has_value());
    QCOMPARE(*answer, opened);
    if (!recorded.isEmpty())
        QTRY_COMPARE(readFile(path("opened")), recorded);
    else
        QVERIFY(!QFile::exists(path("opened")));
}

void tst_DesktopWorkspace::openedProgramsGetTheStartEnvironment_data()
{
    QTest::addColumn<bool>("withGio");
    QTest::newRow("through gio") << true;
    QTest::newRow("through xdg-open, without gio") << false;
}

// A program opened for the user runs with the environment the app was started with: what the app
// set for itself afterwards (Qt's logging switch, the web engine's sandbox switch) is not passed
// on.
void tst_DesktopWorkspace::openedProgramsGetTheStartEnvironment()
{
    QFETCH(bool, withGio);
    QFile::remove(path("environment"));
    const ScopedEnv noGio("PATH", withGio ? qEnvironmentVariable("PATH") : path("bin"));
    const LaterEnvironment environmentNow;

    std::unique_ptr<Workspace> workspace = createLinuxWorkspace();
    std::optional<bool> answer;
    if (!withGio)
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression("^No gio launcher"));
    workspace->openFile(path("env.desktop"), [&answer](bool ok) { answer = ok; });
    QTRY_VERIFY(answer.has_value());
    QVERIFY(*answer);
    QTRY_VERIFY(QFile::exists(path("environment")));
    const QStringList environment = m_desktop.dumpedEnvironment();
    QVERIFY(environment.contains("LUMORA_TEST_VALUE=at start"));
    for (const QString &line : environment) {
        QVERIFY2(!line.startsWith("QT_FORCE_STDERR_LOGGING="), qPrintable(line));
        QVERIFY2(!line.startsWith("QTWEBENGINE_DISABLE_SANDBOX="), qPrintable(line));
    }
}

QTEST_GUILESS_MAIN(tst_DesktopWorkspace)
#include "tst_DesktopWorkspace.moc"
