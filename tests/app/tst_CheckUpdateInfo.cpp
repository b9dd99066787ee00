#include "app/CheckUpdateInfo.h"
#include "app/XVCheckUpdateWindow.h"
#include "app/XVCheckUpdateWindowUi.h"
#include "foundation/XVLanguageManager.h"
#include "foundation/XVUserInfoData.h"
#include "platform/UserDefaults.h"
#include "support/FakeWorkspace.h"
#include "support/HttpTestPeer.h"
#include "support/LogRecorder.h"
#include "support/SilentTestPeer.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTest>
#include <QTextEdit>

#include <unistd.h>

namespace {

QByteArray manifest(const QString &version, const QString &url = "https://example.com/lumora.deb",
                    const QString &content = "修复问题#提升速度", const QString &review = "0")
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist><dict>"
                          "<version>%1</version><url>%2</url><Title>新版本</Title>"
                          "<Content>%3</Content><underReview>%4</underReview></dict></plist>")
        .arg(version, url, content, review)
        .toUtf8();
}

// A check against the local peer; waits until it has come to its end.
bool runCheck(CheckUpdateInfo &info)
{
    QSignalSpy done(&info, &CheckUpdateInfo::checkFinished);
    info.checkVersion();
    return done.wait(10000);
}

// Child mode: the app's own check against the manifest address given, started as the app starts
// it; the app quits when its standard input ends, and returns from main() as the app does.
int runQuitChild(const QString &storageURL)
{
    TestEnvironment env;
    env.defaults()->setString(storageURL, "server/appUpdateStorageURL");
    CheckUpdateInfo::sharedManager()->checkVersion();
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, qApp, &QCoreApplication::quit);
    return QCoreApplication::exec();
}

} // namespace

class tst_CheckUpdateInfo : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void versionComparison_data();
    void versionComparison();
    void manifestParser_data();
    void manifestParser();
    void updateWindowEndToEnd();
    void updateWindowTakesTheLanguageOfEachShowing();
    void manifestSizeLimit_data();
    void manifestSizeLimit();
    void quitWhileTheManifestIsAwaited();
};

void tst_CheckUpdateInfo::versionComparison_data()
{
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("server");
    QTest::addColumn<bool>("older");
    QTest::newRow("equal") << "1.2.0"
                           << "1.2.0" << false;
    QTest::newRow("padded equal") << "1.2"
                                  << "1.2.0" << false;
    QTest::newRow("numeric not text") << "1.2.9"
                                      << "1.2.10" << true;
    QTest::newRow("major wins") << "2.0"
                                << "1.9.9" << false;
    QTest::newRow("longer server") << "1.2"
                                   << "1.2.1" << true;
    QTest::newRow("suffix reads its digits") << "1.2.3"
                                             << "1.2.4beta" << true;
    QTest::newRow("no digits is 0") << "1.0.0"
                                    << "1.x" << false;
    QTest::newRow("empty server") << "1.0.0"
                                  << "" << false;
}

void tst_CheckUpdateInfo::versionComparison()
{
    QFETCH(QString, current);
    QFETCH(QString, server);
    QFETCH(bool, older);
    QCOMPARE(CheckUpdateInfo::isOlderVersion(current, server), older);
}

void tst_CheckUpdateInfo::manifestParser_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("review");
    QTest::newRow("plain") << manifest("1.3.0") << true << "1.3.0"
                           << "https://example.com/lumora.deb"
                           << "修复问题\n提升速度"
                           << "0";
    // Text split by entities and CDATA arrives in pieces: all of it counts.
    QTest::newRow("pieces") << QByteArray("<r><version>1.<![CDATA[4]]>.0</version>"
                                          "<url>https://e.com/a?x=1&amp;y=2</url></r>")
                            << true << "1.4.0"
                            << "https://e.com/a?x=1&y=2"
                            << ""
                            << "";
    QTest::newRow("two Content joined") << QByteArray("<r><Content>一</Content><a><Content>二"
                                                      "</Content></a></r>")
                                        << true << ""
                                        << ""
                                        << "一二"
                                        << "";
    QTest::newRow("case-sensitive names")
        << QByteArray("<r><Version>9.9</Version></r>") << true << ""
        << ""
        << ""
        << "";
    QTest::newRow("malformed") << QByteArray("<r><version>9.9</version><url>") << false << ""
                               << ""
                               << ""
                               << "";
}

void tst_CheckUpdateInfo::manifestParser()
{
    QFETCH(QByteArray, xml);
    QFETCH(bool, valid);
    QFETCH(QString, version);
    QFETCH(QString, url);
    QFETCH(QString, content);
    QFETCH(QString, review);
    QString error;
    const std::optional<CheckUpdateInfo::Manifest> m = CheckUpdateInfo::parseManifest(xml, &error);
    QCOMPARE(m.has_value(), valid);
    if (!valid) {
        QVERIFY(!error.isEmpty());
        return;
    }
    QCOMPARE(m->version.value_or(QString()), version);
    QCOMPARE(m->url.value_or(QString()), url);
    QCOMPARE(m->Content, content);
    QCOMPARE(m->underReview.value_or(QString()), review);
}

void tst_CheckUpdateInfo::updateWindowEndToEnd()
{
    TestEnvironment env;
    HttpTestPeer peer;
    env.defaults()->setString(peer.baseUrl(), "server/appUpdateStorageURL");
    XVUserInfoData::sharedXVUserInfoData()->setNoRemindVersion(QString());
    FakeWorkspace workspace;
    XVLanguageManager::sharedXVLanguageManager()->setUiLanguageIndex(0); // zh-Hans
    CheckUpdateInfo info(&workspace);
    info.setCurrentVersion("1.2.0");
    const QString path = "/macOS/Lumora/update_release.xml";

    // Same version: nothing offered.
    peer.setReply(path, {200, "application/xml", manifest("1.2.0")});
    QVERIFY(runCheck(info));
    QCOMPARE(peer.lastRequest().path, path);
    QVERIFY(!info.getNewVersion());
    QVERIFY(!info.checkUpdateWindow()->isVisible());

    // Newer and under review: offered, the flag follows the manifest.
    peer.setReply(
        path, {200, "application/xml", manifest("1.3.0", "https://example.com/new", "a#b", "1")});
    QVERIFY(runCheck(info));
    QVERIFY(info.getNewVersion());
    QVERIFY(info.ReviewBool());
    XVCheckUpdateWindow *window = info.checkUpdateWindow();
    QVERIFY(window->isVisible());
    QCOMPARE(window->ui()->subtitleLb->text(), QString("新版本号1.3.0，您当前版本号为1.2.0。"));
    QCOMPARE(window->imfomationTextView()->toPlainText(), QString("a\nb"));

    window->ui()->goToUpdateBtn->click();
    QCOMPARE(workspace.urls(), QList<QByteArray>{"https://example.com/new"});
    QVERIFY(window->isVisible());

    // Not to be reminded: the window closes and the next check of that version stays silent.
    window->ui()->NoUpdateBtn->click();
    QVERIFY(!window->isVisible());
    QCOMPARE(XVUserInfoData::sharedXVUserInfoData()->NoRemindVersion(), QString("1.3.0"));
    QVERIFY(runCheck(info));
    QVERIFY(!window->isVisible());

    // A still newer one shows the same window with the latest texts; a link that is not https
    // is not opened.
    peer.setReply(path, {200, "application/xml", manifest("1.4.0", "file:///etc/passwd", "c")});
    QVERIFY(runCheck(info));
    QVERIFY(window->isVisible());
    QCOMPARE(window->ui()->subtitleLb->text(), QString("新版本号1.4.0，您当前版本号为1.2.0。"));
    QCOMPARE(window->imfomationTextView()->toPlainText(), QString("c"));
    window->ui()->goToUpdateBtn->click();
    QCOMPARE(workspace.urls().size(), 1);
    window->close();

    // A broken manifest or a failing server keeps the earlier state and shows nothing.
    peer.setReply(path, {200, "application/xml", "<plist><version>9.0</version><url>"});
    QVERIFY(runCheck(info));
    peer.setReply(path, {500, "text/plain", "down"});
    QVERIFY(runCheck(info));
    QCOMPARE(info.version(), QString("1.4.0"));
    QVERIFY(!window->isVisible());
    // The flag is the one of the last manifest that could be read.
    QVERIFY(!info.ReviewBool());
}

void tst_CheckUpdateInfo::updateWindowTakesTheLanguageOfEachShowing()
{
    TestEnvironment env;
    HttpTestPeer peer;
    env.defaults()->setString(peer.baseUrl(), "server/appUpdateStorageURL");
    XVUserInfoData::sharedXVUserInfoData()->setNoRemindVersion(QString());
    XVLanguageManager *languages = XVLanguageManager::sharedXVLanguageManager();
    const auto restore = qScopeGuard([languages] { languages->setUiLanguageIndex(0); });
    FakeWorkspace workspace;
    CheckUpdateInfo info(&workspace);
    info.setCurrentVersion("1.2.0");
    peer.setReply("/macOS/Lumora/update_release.xml", {200, "application/xml", manifest("1.3.0")});

    // One window, built at the first showing, shown again after each change of language.
    struct Showing
    {
        uint language;
        QString title, skip, update, sentence;
        Qt::LayoutDirection direction;
    };
    const QList<Showing> showings{
        {0, "发现新版本", "忽略此版本", "前往更新", "新版本号1.3.0，您当前版本号为1.2.0。",
         Qt::LeftToRight},
        {5, "يتوفر إصدار جديد", "تخطي هذا الإصدار", "الانتقال إلى التحديث",
         "الإصدار الجديد 1.3.0 متاح. إصدارك الحالي هو 1.2.0.", Qt::RightToLeft},
        {2, "New version available", "Skip this version", "Go to update",
         "New version 1.3.0 is available. Your current version is 1.2.0.", Qt::LeftToRight},
    };
    for (const Showing &s : showings) {
        languages->setUiLanguageIndex(s.language);
        QVERIFY(runCheck(info));
        XVCheckUpdateWindow *window = info.checkUpdateWindow();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        Ui::XVCheckUpdateWindow *ui = window->ui();
        QCOMPARE(window->windowTitle(), s.title);
        QCOMPARE(ui->NoUpdateBtn->text(), s.skip);
        QCOMPARE(ui->goToUpdateBtn->text(), s.update);
        QCOMPARE(ui->subtitleLb->text(), s.sentence);
        // The buttons' order turns with the language: the update button ends the row.
        QCOMPARE(window->layoutDirection(), s.direction);
        QTRY_COMPARE(ui->goToUpdateBtn->x() > ui->NoUpdateBtn->x(), s.direction == Qt::LeftToRight);
        window->close();
    }
}

void tst_CheckUpdateInfo::manifestSizeLimit_data()
{
    QTest::addColumn<qint64>("size"); // of the body
    QTest::addColumn<qint64>("contentLength");
    QTest::addColumn<bool>("taken");
    const qint64 limit = CheckUpdateInfo::kMaxManifestBytes;
    const qint64 asLong = ScriptedReply::kBodySize;
    QTest::newRow("at the limit") << limit << asLong << true;
    QTest::newRow("over the limit") << limit + 1 << asLong << false;
    QTest::newRow("over the limit, no length")
        << limit + 1 << qint64(ScriptedReply::kNoLength) << false;
    // The length alone refuses it: the rest of the body never comes.
    QTest::newRow("announced over the limit") << qint64(400) << 1000 * limit << false;
}

// A manifest larger than the limit is refused with a logged error, however its length comes (an
// endless body would otherwise fill the memory); what the last good manifest said stays.
void tst_CheckUpdateInfo::manifestSizeLimit()
{
    QFETCH(qint64, size);
    QFETCH(qint64, contentLength);
    QFETCH(bool, taken);
    TestEnvironment env;
    HttpTestPeer peer;
    env.defaults()->setString(peer.baseUrl(), "server/appUpdateStorageURL");
    XVUserInfoData::sharedXVUserInfoData()->setNoRemindVersion("9.0.0");
    FakeWorkspace workspace;
    CheckUpdateInfo info(&workspace);
    info.setCurrentVersion("1.2.0");
    // Grown to its size by a comment; what it says stays valid.
    QByteArray body = manifest("9.0.0");
    body += "<!--" + QByteArray(size - body.size() - 7, 'x') + "-->";
    QCOMPARE(body.size(), size);
    peer.setReply("/macOS/Lumora/update_release.xml",
                  {200, "application/xml", body, 0, contentLength});
    LogRecorder log;
    QVERIFY(runCheck(info));
    QCOMPARE(info.version(), taken ? QString("9.0.0") : QString());
    QCOMPARE(info.getNewVersion(), taken);
    QCOMPARE(log.matching({"Update check: the manifest is too large"}).size(), taken ? 0 : 1);
}

// A quit while the manifest server has accepted the request and not answered ends the process:
// nothing of the check keeps it waiting.
void tst_CheckUpdateInfo::quitWhileTheManifestIsAwaited()
{
    SilentTestPeer silent;
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {"--quit-child", silent.baseUrl()});
    QVERIFY(child.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(silent.received().contains("GET /macOS/Lumora/update_release.xml"),
                             30000);
    child.closeWriteChannel();
    // Far longer than an exit takes, far shorter than the fetch's own time-out.
    const bool ended = child.waitForFinished(CheckUpdateInfo::kFetchTimeoutMs / 3);
    if (!ended) {
        child.kill();
        child.waitForFinished();
    }
    QVERIFY2(ended, "the process did not end after the quit");
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    if (argc == 3 && qstrcmp(argv[1], "--quit-child") == 0) {
        QStandardPaths::setTestModeEnabled(true);
        return runQuitChild(QString::fromLocal8Bit(argv[2]));
    }
    tst_CheckUpdateInfo test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_CheckUpdateInfo.moc"
