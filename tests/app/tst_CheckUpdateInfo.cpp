#include "app/CheckUpdateInfo.h"
#include "app/XVCheckUpdateWindow.h"
#include "app/XVCheckUpdateWindowUi.h"
#include "foundation/XVLanguageManager.h"
#include "foundation/XVUserInfoData.h"
#include "platform/UserDefaults.h"
#include "support/FakeWorkspace.h"
#include "support/HttpTestPeer.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>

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

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    tst_CheckUpdateInfo test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_CheckUpdateInfo.moc"
