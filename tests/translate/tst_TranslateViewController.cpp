#include "foundation/MMEventMonitor.h"
#include "platform/Platform.h"
#include "support/FakeAudioPlayers.h"
#include "support/FakeClipboard.h"
#include "support/FakeGlobalEventMonitor.h"
#include "support/FakeTranslateEngine.h"
#include "support/FakeWorkspace.h"
#include "support/LogRecorder.h"
#include "support/TranslatePanelRig.h"
#include "translate/Configuration.h"
#include "translate/ImageButton.h"
#include "translate/NormalResultView.h"
#include "translate/PopUpButton.h"
#include "translate/QueryView.h"
#include "translate/ResultView.h"
#include "translate/TextView.h"
#include "translate/TranslateViewController.h"
#include "translate/TranslateWindow.h"
#include "translate/TranslateWindowController.h"
#include "translate/WordResultView.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>

namespace {
const QString kTranslating = QStringLiteral("翻译中...");

// The panel shown at a fixed place on the offscreen screen.
void showPanel(TranslatePanelRig &rig, QPoint topLeft = QPoint(40, 40))
{
    rig.window()->move(topLeft);
    rig.window()->show();
    QVERIFY(QTest::qWaitForWindowExposed(rig.window()));
}
} // namespace

class tst_TranslateViewController : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void staleReplyIsDropped_data();
    void staleReplyIsDropped();
    void retry_data();
    void retry();
    void automaticCopy_data();
    void automaticCopy();
    void queryHeightFromExpectation_data();
    void queryHeightFromExpectation();
    void foldShrinksFromTheBottomAndUnfoldRestores();
    void replyGrowsPanelAndKeepsItOnScreen();
    void outsideClickClosesUnpinnedPanel();
    void pinStopsAndUnpinStartsTheMonitor();
    void linkButton_data();
    void linkButton();
    void languagePickersAndSwap();
    void resultPaneActions();
    void pronunciationPlaysOneAddressAtATime();
};

void tst_TranslateViewController::staleReplyIsDropped_data()
{
    QTest::addColumn<bool>("olderAnswersFirst");
    QTest::newRow("older reply first") << true;
    QTest::newRow("older reply last") << false;
}

void tst_TranslateViewController::staleReplyIsDropped()
{
    QFETCH(bool, olderAnswersFirst);
    TranslatePanelRig rig;
    LogRecorder log;
    TranslateViewController *vc = rig.viewController();
    vc->translateText(QStringLiteral("first"));
    vc->translateText(QStringLiteral("second"));
    QCOMPARE(rig.engine->requestCount(), 2);
    const quint64 olderNumber = vc->seed() - 1;

    if (olderAnswersFirst) {
        rig.engine->succeed(0, {QStringLiteral("一")});
        // Still waiting for the newer one.
        QVERIFY(vc->isTranslating());
        QCOMPARE(rig.stateText(), kTranslating);
        rig.engine->succeed(1, {QStringLiteral("二")});
    } else {
        rig.engine->succeed(1, {QStringLiteral("二")});
        rig.engine->succeed(0, {QStringLiteral("一")});
    }
    QVERIFY(!vc->isTranslating());
    QCOMPARE(rig.resultText(), QStringLiteral("二"));
    QCOMPARE(vc->currentResult()->text, QStringLiteral("second"));
    QCOMPARE(log.matching({QStringLiteral("过滤失效的网络回调")}),
             QStringList{QStringLiteral("过滤失效的网络回调 %1").arg(olderNumber)});
}

void tst_TranslateViewController::retry_data()
{
    QTest::addColumn<QString>("before");  // what happened to a request for "original"
    QTest::addColumn<QString>("edited");  // the query box's text at the retry (null: unchanged)
    QTest::addColumn<QString>("retried"); // the text sent again; empty: nothing sent
    QTest::newRow("while pending") << "pending" << QString() << QString();
    QTest::newRow("after a result: the result's text")
        << "result" << QStringLiteral("edited") << QStringLiteral("original");
    QTest::newRow("after an error: the query text")
        << "error" << QStringLiteral("edited") << QStringLiteral("edited");
    QTest::newRow("after an error, empty query") << "error" << QStringLiteral("") << QString();
}

void tst_TranslateViewController::retry()
{
    QFETCH(QString, before);
    QFETCH(QString, edited);
    QFETCH(QString, retried);
    TranslatePanelRig rig;
    TranslateViewController *vc = rig.viewController();
    vc->translateText(QStringLiteral("original"));
    if (before == QLatin1String("result")) {
        rig.engine->succeed(0, {QStringLiteral("原文")});
    } else if (before == QLatin1String("error")) {
        rig.engine->fail(0, QStringLiteral("no connection"));
        // A failure never stays on "翻译中...".
        QVERIFY(!vc->isTranslating());
        QCOMPARE(rig.stateText(), QStringLiteral("请求异常: no connection"));
        QVERIFY(!vc->currentResult());
        QCOMPARE(rig.queryText(), QStringLiteral("original"));
    }
    if (!edited.isNull())
        vc->queryView()->textView()->setString(edited);

    vc->retry();
    if (retried.isEmpty()) {
        QCOMPARE(rig.engine->requestCount(), 1);
    } else {
        QCOMPARE(rig.engine->requestCount(), 2);
        QCOMPARE(rig.engine->requests().at(1).text, retried);
        QCOMPARE(rig.stateText(), kTranslating);
    }
}

void tst_TranslateViewController::automaticCopy_data()
{
    QTest::addColumn<bool>("fails");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("copied"); // null: the pasteboard is left empty
    QTest::newRow("two lines") << false << QStringList{"a", "b"} << QStringLiteral("a\nb");
    QTest::newRow("no lines") << false << QStringList{} << QString();
    QTest::newRow("error") << true << QStringList{} << QString();
}

void tst_TranslateViewController::automaticCopy()
{
    QFETCH(bool, fails);
    QFETCH(QStringList, lines);
    QFETCH(QString, copied);
    TranslatePanelRig rig;
    rig.configuration()->setAutoCopyTranslateResult(true);
    rig.clipboard->copyTextFromElsewhere(QStringLiteral("earlier"));
    rig.viewController()->translateText(QStringLiteral("text"));
    if (fails)
        rig.engine->fail(0, QStringLiteral("x"));
    else
        rig.engine->succeed(0, lines);
    QCOMPARE(rig.clipboard->string(), copied);
}

void tst_TranslateViewController::queryHeightFromExpectation_data()
{
    QTest::addColumn<double>("expected");
    QTest::addColumn<double>("minimum");
    QTest::newRow("below the floor") << 80.0 << 120.0;
    QTest::newRow("above it") << 200.0 << 200.0;
    QTest::newRow("zero: the current height") << 0.0 << 150.0;
}

void tst_TranslateViewController::queryHeightFromExpectation()
{
    QFETCH(double, expected);
    QFETCH(double, minimum);
    TranslatePanelRig rig;
    TranslateViewController *vc = rig.viewController();
    vc->resizeWindowWithQueryViewExpectHeight(150); // the box is 150 points high now
    QCOMPARE(vc->queryView()->height(), 150);
    vc->resizeWindowWithQueryViewExpectHeight(expected);
    QCOMPARE(vc->queryHeightConstraint(), minimum);
    QCOMPARE(vc->queryView()->height(), int(minimum));
    QCOMPARE(rig.window()->height(), 341 - 120 + int(minimum));
}

void tst_TranslateViewController::foldShrinksFromTheBottomAndUnfoldRestores()
{
    TranslatePanelRig rig;
    TranslateViewController *vc = rig.viewController();
    showPanel(rig);
    QCOMPARE(rig.window()->size(), QSize(304, 341));
    // The box made taller, then its floor back at 120 as after a reply.
    vc->resizeWindowWithQueryViewExpectHeight(200);
    vc->resetQueryViewHeightConstraint();
    QCOMPARE(vc->queryView()->height(), 200);
    const int top = rig.window()->y();

    vc->foldButton()->click();
    QVERIFY(rig.configuration()->isFold());
    QCOMPARE(vc->foldButton()->toolTip(), QStringLiteral("展开"));
    for (QWidget *hidden :
         {static_cast<QWidget *>(vc->queryView()), static_cast<QWidget *>(vc->fromLanguageButton()),
          static_cast<QWidget *>(vc->transformButton()),
          static_cast<QWidget *>(vc->toLanguageButton())})
        QVERIFY(!hidden->isVisible());
    QCOMPARE(rig.window()->height(), 172);
    QCOMPARE(rig.window()->y(), top);
    QCOMPARE(vc->resultView()->y(), 6 + 32 + 2);

    vc->foldButton()->click();
    QVERIFY(!rig.configuration()->isFold());
    QVERIFY(vc->queryView()->isVisible());
    QCOMPARE(vc->queryView()->height(), 200);
    QCOMPARE(rig.window()->height(), 341 + 80);
    QCOMPARE(rig.window()->y(), top);
    QCOMPARE(vc->resultView()->y(), vc->fromLanguageButton()->geometry().bottom() + 1 + 12);
    // The query box keeps its height once the floor is back at 120.
    QTRY_COMPARE(vc->queryHeightConstraint(), 120.0);
    QCOMPARE(vc->queryView()->height(), 200);
}

void tst_TranslateViewController::replyGrowsPanelAndKeepsItOnScreen()
{
    TranslatePanelRig rig;
    TranslateViewController *vc = rig.viewController();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Its bottom 3 points above the visible bottom.
    showPanel(rig, QPoint(screen.left() + 20, screen.bottom() + 1 - 3 - 341));
    const int left = rig.window()->x();

    vc->translateText(QStringLiteral("many lines"));
    QStringList lines;
    for (int i = 0; i < 12; ++i)
        lines << QStringLiteral("第 %1 行").arg(i);
    rig.engine->succeed(0, lines);
    // Grown for the result, then lifted to 10 points above the visible bottom.
    QVERIFY(rig.window()->height() > 341);
    QTRY_COMPARE(rig.window()->geometry().bottom() + 1, screen.bottom() + 1 - 10);
    QCOMPARE(rig.window()->x(), left);
    QVERIFY(vc->resultView()->geometry().bottom() + 1 + 12 <= rig.window()->height());
}

void tst_TranslateViewController::outsideClickClosesUnpinnedPanel()
{
    TranslatePanelRig rig;
    LogRecorder log;
    showPanel(rig);
    QCOMPARE(rig.globalMonitor->monitorCount(), 1);
    const QPoint inside = rig.window()->geometry().center();
    QWidget mainWindow; // another window of this application
    mainWindow.setGeometry(500, 300, 200, 200);
    mainWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));

    rig.globalMonitor->deliver(MonitoredEvent::LeftMouseDown, inside);
    QVERIFY(rig.window()->isVisible());
    QCOMPARE(log.matching({QStringLiteral("❌")}).size(), 1);

    // A press the monitor reports at the main window's place went to another program's window
    // lying over it: it is outside.
    rig.globalMonitor->deliver(MonitoredEvent::RightMouseDown, mainWindow.geometry().center());
    QVERIFY(!rig.window()->isVisible());
    QCOMPARE(rig.globalMonitor->monitorCount(), 0);

    // Shown again, it watches again.
    showPanel(rig);
    QCOMPARE(rig.globalMonitor->monitorCount(), 1);
    rig.globalMonitor->deliver(MonitoredEvent::LeftMouseDown, QPoint(5, 580));
    QVERIFY(!rig.window()->isVisible());
}

void tst_TranslateViewController::pinStopsAndUnpinStartsTheMonitor()
{
    TranslatePanelRig rig;
    TranslateViewController *vc = rig.viewController();
    showPanel(rig);
    vc->pinButton()->click();
    QVERIFY(rig.configuration()->isPin());
    QCOMPARE(vc->pinButton()->toolTip(), QStringLiteral("取消钉住"));
    QCOMPARE(rig.globalMonitor->monitorCount(), 0);
    rig.globalMonitor->deliver(MonitoredEvent::LeftMouseDown, QPoint(5, 580));
    QVERIFY(rig.window()->isVisible());

    // A pinned panel shown again does not watch either.
    rig.window()->hide();
    showPanel(rig);
    QCOMPARE(rig.globalMonitor->monitorCount(), 0);

    vc->pinButton()->click();
    QVERIFY(!rig.configuration()->isPin());
    QCOMPARE(vc->pinButton()->toolTip(), QStringLiteral("钉住"));
    QCOMPARE(rig.globalMonitor->monitorCount(), 1);
    rig.globalMonitor->deliver(MonitoredEvent::LeftMouseDown, QPoint(5, 580));
    QVERIFY(!rig.window()->isVisible());
}

void tst_TranslateViewController::linkButton_data()
{
    QTest::addColumn<QString>("engineLink");
    QTest::addColumn<QString>("resultLink");
    QTest::addColumn<bool>("queryEdited");
    QTest::addColumn<bool>("pinned");
    QTest::addColumn<QString>("opened"); // empty: nothing opened
    const QString site = QStringLiteral("https://translate.example.invalid");
    const QString page = QStringLiteral("http://translate.example.invalid/r?q=a%20b");
    QTest::newRow("no result link: the engine's site")
        << site << QString() << false << false << site;
    QTest::newRow("the result's own page") << site << page << false << false << page;
    QTest::newRow("query edited since: the engine's site") << site << page << true << false << site;
    QTest::newRow("pinned panel stays") << site << page << false << true << page;
    QTest::newRow("a file address is not opened")
        << site << QStringLiteral("file:///etc/passwd") << false << false << QString();
    QTest::newRow("another scheme is not opened")
        << QStringLiteral("javascript:alert(1)") << QString() << false << false << QString();
}

void tst_TranslateViewController::linkButton()
{
    QFETCH(QString, engineLink);
    QFETCH(QString, resultLink);
    QFETCH(bool, queryEdited);
    QFETCH(bool, pinned);
    QFETCH(QString, opened);
    TranslatePanelRig rig;
    TranslateViewController *vc = rig.viewController();
    rig.engine->setLink(engineLink);
    rig.configuration()->setIsPin(pinned);
    showPanel(rig);
    vc->translateText(QStringLiteral("a b"));
    rig.engine->succeed(0, {QStringLiteral("甲 乙")}, resultLink);
    if (queryEdited)
        vc->queryView()->textView()->setString(QStringLiteral("a b c"));

    vc->linkButton()->click();
    if (opened.isEmpty())
        QVERIFY(rig.workspace->urls().isEmpty());
    else
        QCOMPARE(rig.workspace->urls(), QList<QByteArray>{opened.toUtf8()});
    QCOMPARE(rig.window()->isVisible(), pinned);
}

void tst_TranslateViewController::languagePickersAndSwap()
{
    TranslatePanelRig rig;
    TranslateViewController *vc = rig.viewController();
    PopUpButton *from = vc->fromLanguageButton();
    PopUpButton *to = vc->toLanguageButton();
    QCOMPARE(from->titles().size(), 29);
    QCOMPARE(from->titles().first(), QStringLiteral("自动检测"));
    QCOMPARE(to->titles().first(), QStringLiteral("自动选择"));
    QCOMPARE(from->titles().at(2), QStringLiteral("英语"));
    QCOMPARE(to->textField()->text(), QStringLiteral("自动选择"));

    vc->translateText(QStringLiteral("hello"));
    rig.engine->succeed(0, {QStringLiteral("你好")});

    // The language already chosen changes nothing.
    from->setupMenu();
    from->clickItem(from->customMenu()->actions().at(0));
    QCOMPARE(rig.engine->requestCount(), 1);

    // Another target is stored and the result's text translated again.
    to->setupMenu();
    to->clickItem(to->customMenu()->actions().at(2));
    QCOMPARE(rig.configuration()->to(), TranslateLanguage(5));
    QCOMPARE(rig.engine->requestCount(), 2);
    QCOMPARE(rig.engine->requests().at(1).text, QStringLiteral("hello"));
    QCOMPARE(rig.engine->requests().at(1).to, TranslateLanguage(5));
    rig.engine->succeed(1, {QStringLiteral("hello")});

    // Swapping with an automatic source puts automatic into the target.
    vc->transformButton()->click();
    QCOMPARE(rig.configuration()->from(), TranslateLanguage(5));
    QCOMPARE(rig.configuration()->to(), TranslateLanguageAuto);
    QCOMPARE(from->textField()->text(), QStringLiteral("英语"));
    QCOMPARE(to->textField()->text(), QStringLiteral("自动选择"));
    QCOMPARE(rig.engine->requestCount(), 3);
    QCOMPARE(rig.engine->requests().at(2).from, TranslateLanguage(5));
}

void tst_TranslateViewController::resultPaneActions()
{
    TranslatePanelRig rig;
    TranslateViewController *vc = rig.viewController();
    vc->translateText(QStringLiteral("word"));
    rig.clipboard->copyTextFromElsewhere(QStringLiteral("earlier"));

    // While a state text shows, the result copy button copies nothing.
    NormalResultView *normal = vc->resultView()->normalResultView();
    normal->textCopyButton()->click();
    QCOMPARE(rig.clipboard->string(), QStringLiteral("earlier"));

    rig.engine->succeed(0, {QStringLiteral("单词")});
    normal->textCopyButton()->click();
    QCOMPARE(rig.clipboard->string(), QStringLiteral("单词"));

    // The query box's copy button copies the query text.
    vc->queryView()->textCopyButton()->click();
    QCOMPARE(rig.clipboard->string(), QStringLiteral("word"));

    // Return in the query box translates what it holds.
    vc->queryView()->textView()->setString(QStringLiteral("typed text"));
    QTest::keyClick(vc->queryView()->textView(), Qt::Key_Return);
    QCOMPARE(rig.engine->requestCount(), 2);
    QCOMPARE(rig.engine->requests().at(1).text, QStringLiteral("typed text"));
}

void tst_TranslateViewController::pronunciationPlaysOneAddressAtATime()
{
    TranslatePanelRig rig;
    auto owned = std::make_unique<FakeAudioPlayers>();
    FakeAudioPlayers *players = owned.get();
    Platform::install<AudioPlayers>(std::move(owned));
    showPanel(rig);
    TranslateViewController *vc = rig.viewController();
    QVERIFY(players->records.isEmpty()); // no player until something is played

    const QString first = QStringLiteral("http://127.0.0.1:9/tts?text=word&lan=en");
    vc->playAudioWithURL(first);
    QCOMPARE(players->records.size(), 1);
    const auto player = players->records[0];
    QCOMPARE(player->kind, AudioPlayer::Kind::Music);
    QCOMPARE(player->source, QUrl(first));
    QCOMPARE(player->plays, 1);

    // The next address replaces the first on the same player; an empty one only stops it.
    const QString second = QStringLiteral("http://127.0.0.1:9/tts?text=other&lan=en");
    vc->playAudioWithURL(second);
    QCOMPARE(player->source, QUrl(second));
    QCOMPARE(player->plays, 2);
    vc->playAudioWithURL(QString());
    QCOMPARE(player->plays, 2);
    QVERIFY(!player->playing);
    QCOMPARE(players->records.size(), 1);

    // Closing the panel pauses what is playing.
    vc->playAudioWithURL(first);
    QVERIFY(player->playing);
    rig.controller()->close();
    QVERIFY(!player->playing);
}

QTEST_MAIN(tst_TranslateViewController)
#include "tst_TranslateViewController.moc"
