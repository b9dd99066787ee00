#include "foundation/XVLanguageManager.h"
#include "platform/Platform.h"
#include "platform/UserDefaults.h"
#include "platform/clipboard/Clipboard.h"
#include "support/FakeClipboard.h"
#include "support/FakeReachability.h"
#include "support/HttpTestPeer.h"
#include "support/TestEnvironment.h"
#include "voice/XVActionManager.h"
#include "voice/overlay/SpeechParsingManager.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {
// Holds translation requests until the test answers them, in any order.
struct ManualTranslator
{
    struct Request
    {
        QString text;
        std::function<void(const QString &)> success;
        std::function<void()> failure;
    };
    QList<Request> requests;

    SpeechParsingManager::Translator function()
    {
        return [this](const QString &text, std::function<void(const QString &)> success,
                      std::function<void()> failure) {
            requests.append({text, std::move(success), std::move(failure)});
        };
    }
    void answer(int i) { requests[i].success(QStringLiteral("T(") + requests[i].text + ")"); }
};
} // namespace

class tst_SpeechParsingManager : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void sessionText_data();
    void sessionText();
    void windowMirrorsTheTexts();
    void lateReplyNeverOverwritesNewer();
    void previousSessionRepliesAreIgnored();
    void finalTranslation();
    void baiduCodes_data();
    void baiduCodes();
    void translatesThroughBaiduPeer();
    void copyButtons();
};

void tst_SpeechParsingManager::sessionText_data()
{
    // Steps: "p:<text>" partial, "c" commit, "new" a fresh session.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("text");
    QTest::addColumn<quint64>("startIndex");
    QTest::newRow("partials replace, commit appends")
        << QStringList{"p:A", "p:AB", "c", "p:C"} << "ABC" << quint64(2);
    QTest::newRow("commit without partial") << QStringList{"c", "c"} << "" << quint64(0);
    QTest::newRow("commit twice keeps text")
        << QStringList{"p:你好", "c", "c"} << "你好" << quint64(2);
    QTest::newRow("partial may shrink")
        << QStringList{"p:hello", "c", "p:wor", "p:w"} << "hellow" << quint64(5);
    QTest::newRow("new session clears")
        << QStringList{"p:old", "c", "new", "p:x"} << "x" << quint64(0);
}

void tst_SpeechParsingManager::sessionText()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, text);
    QFETCH(quint64, startIndex);
    TestEnvironment env;
    ManualTranslator translator;
    SpeechParsingManager sp(translator.function());
    sp.showWithType(false);
    for (const QString &step : steps) {
        if (step == QLatin1String("c"))
            sp.confirm();
        else if (step == QLatin1String("new"))
            sp.showWithType(false);
        else
            sp.setContinueStr(step.mid(2));
    }
    QCOMPARE(sp.getOrResultStr(), text);
    QCOMPARE(sp.startIndex(), startIndex);
    QCOMPARE(sp.getReResultStr(), QString());
    QVERIFY(translator.requests.isEmpty()); // not a translation session
}

void tst_SpeechParsingManager::windowMirrorsTheTexts()
{
    TestEnvironment env;
    XVLanguageManager::sharedXVLanguageManager()->setAudioLanguageIndex(4);
    ManualTranslator translator;
    SpeechParsingManager sp(translator.function());
    sp.setContinueStr(QStringLiteral("before"));
    sp.showWithType(true);
    QCOMPARE(sp.window()->size(), QSize(410, 360));
    QCOMPARE(sp.orBtn()->text(),
             XVLanguageManager::sharedXVLanguageManager()->readAudioLanguageName());
    sp.setContinueStr(QStringLiteral("hi"));
    sp.confirm();
    translator.answer(0);
    QCOMPARE(sp.orTextView()->toPlainText(), QStringLiteral("hi"));
    QCOMPARE(sp.reTextView()->toPlainText(), QStringLiteral("T(hi)"));
    sp.showWithType(false);
    QCOMPARE(sp.window()->size(), QSize(410, 110));
    QCOMPARE(sp.orTextView()->toPlainText(), QString());
    QVERIFY(!sp.window()->isVisible()); // nothing puts it on screen
}

void tst_SpeechParsingManager::lateReplyNeverOverwritesNewer()
{
    TestEnvironment env;
    ManualTranslator translator;
    SpeechParsingManager sp(translator.function());
    sp.showWithType(true);
    sp.setContinueStr(QStringLiteral("A"));
    sp.confirm();
    sp.setContinueStr(QStringLiteral("B"));
    sp.confirm();
    QCOMPARE(translator.requests.size(), 2);
    QCOMPARE(translator.requests[0].text, QStringLiteral("A"));
    QCOMPARE(translator.requests[1].text, QStringLiteral("AB")); // always the whole text

    translator.answer(1);
    QCOMPARE(sp.getReResultStr(), QStringLiteral("T(AB)"));
    translator.answer(0); // the older text's reply comes last
    QCOMPARE(sp.getReResultStr(), QStringLiteral("T(AB)"));

    sp.setContinueStr(QStringLiteral("C"));
    sp.confirm();
    translator.requests[2].failure(); // a failure leaves the translation alone
    QCOMPARE(sp.getReResultStr(), QStringLiteral("T(AB)"));
}

void tst_SpeechParsingManager::previousSessionRepliesAreIgnored()
{
    TestEnvironment env;
    ManualTranslator translator;
    SpeechParsingManager sp(translator.function());
    sp.showWithType(true);
    sp.setContinueStr(QStringLiteral("old"));
    sp.confirm();
    sp.showWithType(true);
    translator.answer(0);
    QCOMPARE(sp.getReResultStr(), QString());
}

void tst_SpeechParsingManager::finalTranslation()
{
    TestEnvironment env;
    ManualTranslator translator;
    SpeechParsingManager sp(translator.function());
    QStringList got;
    auto collect = [&got](const QString &t) { got << t; };

    sp.showWithType(true);
    sp.translationOfFinalText(collect); // nothing said: "" at once
    QCOMPARE(got, QStringList{QString()});

    // Committed "A" is being translated, "B" is still uncommitted at release: the whole text
    // "AB" is translated and waited for.
    sp.setContinueStr(QStringLiteral("A"));
    sp.confirm();
    sp.setContinueStr(QStringLiteral("B"));
    sp.translationOfFinalText(collect);
    QCOMPARE(translator.requests.size(), 2);
    QCOMPARE(translator.requests[1].text, QStringLiteral("AB"));
    translator.answer(0);
    QCOMPARE(got.size(), 1);
    translator.answer(1);
    QCOMPARE(got.last(), QStringLiteral("T(AB)"));

    // Held translation of exactly the final text: at once, no new request.
    sp.translationOfFinalText(collect);
    QCOMPARE(got.last(), QStringLiteral("T(AB)"));
    QCOMPARE(translator.requests.size(), 2);

    // Committed text still in flight: wait for that same request.
    sp.setContinueStr(QStringLiteral("C"));
    sp.confirm();
    sp.translationOfFinalText(collect);
    QCOMPARE(translator.requests.size(), 3);
    QCOMPARE(got.size(), 3);
    translator.requests[2].failure();
    QCOMPARE(got.size(), 4);
    QCOMPARE(got.last(), QString()); // never the stale "T(AB)"
}

void tst_SpeechParsingManager::baiduCodes_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("from");
    QTest::newRow("Min") << "minnanhua"
                         << "zh";
    QTest::newRow("Shanghai") << "shanghaihua"
                              << "zh";
    QTest::newRow("Sichuan") << "sichuanhua"
                             << "zh";
    QTest::newRow("Cantonese") << "yueyu"
                               << "yue";
    QTest::newRow("AIUI English") << "english"
                                  << "auto";
    QTest::newRow("AIUI Mandarin") << "main"
                                   << "auto";
    QTest::newRow("system Mandarin") << "zh-Hans"
                                     << "auto";
    QTest::newRow("Baidu code kept") << "en"
                                     << "en";
}

void tst_SpeechParsingManager::baiduCodes()
{
    QFETCH(QString, code);
    QFETCH(QString, from);
    QCOMPARE(XVActionManager::baiduFromCode(code), from);
}

void tst_SpeechParsingManager::translatesThroughBaiduPeer()
{
    TestEnvironment env;
    Platform::install<Reachability>(std::make_unique<FakeReachability>());
    HttpTestPeer peer;
    env.defaults()->setString(peer.url(QStringLiteral("/api/trans/vip/translate")),
                              QStringLiteral("server/baiduTranslateURL"));
    peer.setReply({200, "application/json",
                   R"({"from":"zh","to":"en","trans_result":[{"src":"你好","dst":"Hello"}]})"});
    XVLanguageManager *languages = XVLanguageManager::sharedXVLanguageManager();
    languages->setAudioLanguageIndex(1); // 闽南话
    languages->setAsrLanguageType(3);    // AIUI column: "minnanhua"
    languages->setToLanguageIndex(2);

    SpeechParsingManager sp;
    sp.showWithType(true);
    sp.setContinueStr(QStringLiteral("你好"));
    sp.confirm();
    QTRY_COMPARE(sp.getReResultStr(), QStringLiteral("Hello"));
    QCOMPARE(peer.requestCount(), 1);
    const QUrlQuery form(QString::fromUtf8(peer.lastRequest().body));
    QCOMPARE(form.queryItemValue(QStringLiteral("from")), QStringLiteral("zh"));
    QCOMPARE(form.queryItemValue(QStringLiteral("to")), languages->readToLanguageCode());
    QCOMPARE(form.queryItemValue(QStringLiteral("q"), QUrl::FullyDecoded), QStringLiteral("你好"));

    // An empty text is never sent.
    XVActionManager::requestTranslateText(QString(), [](const QString &) { QFAIL("called"); });
    sp.confirm();
    QTRY_COMPARE(peer.requestCount(), 2); // the unchanged text again, as every commit does
}

void tst_SpeechParsingManager::copyButtons()
{
    TestEnvironment env;
    auto *clipboard = static_cast<FakeClipboard *>(
        Platform::install<Clipboard>(std::make_unique<FakeClipboard>()));
    ManualTranslator translator;
    SpeechParsingManager sp(translator.function());
    sp.showWithType(true);
    sp.setContinueStr(QStringLiteral("text"));
    sp.confirm();
    translator.answer(0);
    sp.orCopyBtnClick();
    QCOMPARE(clipboard->string(), QStringLiteral("text"));
    sp.reCopyBtnClick();
    QCOMPARE(clipboard->string(), QStringLiteral("T(text)"));
}

QTEST_MAIN(tst_SpeechParsingManager)
#include "tst_SpeechParsingManager.moc"
