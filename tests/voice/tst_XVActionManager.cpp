#include "device/XVHidapiManager.h"
#include "foundation/XVLanguageManager.h"
#include "foundation/XVNotifications.h"
#include "foundation/XVUserInfoData.h"
#include "foundation/net/XVHttpRequestManager.h"
#include "platform/NotificationCenter.h"
#include "platform/Platform.h"
#include "platform/UserDefaults.h"
#include "support/FakeClipboard.h"
#include "support/FakeHidManager.h"
#include "support/FakeKeySynthesizer.h"
#include "support/FakePermissionBackend.h"
#include "support/FakeReachability.h"
#include "support/FakeWorkspace.h"
#include "support/HttpTestPeer.h"
#include "support/ScopedHook.h"
#include "support/TestEnvironment.h"
#include "voice/XVActionManager.h"
#include "voice/XVCmdService.h"
#include "voice/XVHomeViewModel.h"
#include "voice/XVKeyboardEventManager.h"
#include "voice/overlay/XVSpeechViewShow.h"

#include <QLabel>
#include <QTest>

using Item = XVVoiceCommandItem;
using Stroke = XVActionManager::BleKeyStroke;
using MatchList = XVActionManager::MatchList;

namespace {

const QString kReceiver = QStringLiteral("/dev/hidraw-actions");

Item custom(const QString &words, const QString &type = QStringLiteral("website"),
            const QString &target = QStringLiteral("custom.example"))
{
    Item item;
    item.setCustomCmd(words);
    item.setCmdType(type);
    item.setCustomName(target);
    return item;
}

Item common(const QString &words, const QString &type = QStringLiteral("website"),
            const QString &target = QStringLiteral("common.example"))
{
    Item item;
    item.setCmdWord(words);
    item.setCmdType(type);
    item.setCustomName(target);
    return item;
}

template <class Seam, class Fake> Fake *installFake()
{
    auto fake = std::make_unique<Fake>();
    Fake *raw = fake.get();
    Platform::install<Seam>(std::move(fake));
    return raw;
}

// The receiver link is one per process, so its simulated receiver is too.
FakeHidManager *sharedReceiver()
{
    static FakeHidManager *receiver = [] {
        FakeHidManager *raw = installFake<HidManager, FakeHidManager>();
        XVHidapiManager::sharedXVHidapiManager();
        raw->attach(FakeHidManager::receiver(kReceiver));
        return raw;
    }();
    return receiver;
}

} // namespace

class tst_XVActionManager : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void matchingTable_data();
    void matchingTable();
    void matchedCommandIsCarriedOut_data();
    void matchedCommandIsCarriedOut();
    void semanticLookupThenWebSearch_data();
    void semanticLookupThenWebSearch();
    void pasteBytesPerLinkAndDevice_data();
    void pasteBytesPerLinkAndDevice();
    void failedClipboardWriteSendsNothing();
    void pastedTextLosesControlCharacters_data();
    void pastedTextLosesControlCharacters();
    void enterAndDelete();
    void keyboardKeysAreWholePresses();
    void dpiAndSearchKey();

private:
    QStringList receiverWrites() const;
    void showPrompt();
    bool promptShown() const { return XVSpeechViewShow::sharedXVSpeechViewShow()->isShow(); }
    QString promptText() const
    {
        return XVSpeechViewShow::sharedXVSpeechViewShow()->tipTextView()->text();
    }

    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<HttpTestPeer> m_peer;
    FakeHidManager *m_hid = nullptr;
    FakeClipboard *m_clipboard = nullptr;
    FakeWorkspace *m_workspace = nullptr;
    FakeKeySynthesizer *m_keys = nullptr;
    FakePermissionBackend *m_permissions = nullptr;
    QList<Stroke> m_bleStrokes;
    std::optional<ScopedHook<XVActionManager::BleKeyStrokeSender>> m_bleSender;
};

void tst_XVActionManager::initTestCase()
{
    // The shared request manager keeps the first reachability it sees.
    m_env = std::make_unique<TestEnvironment>();
    installFake<Reachability, FakeReachability>()->setStatus(
        Reachability::Status::ReachableViaWiFi);
    XVHttpRequestManager::sharedXVHttpRequestManager()->validNetworkIsNotReable();
    m_hid = sharedReceiver();
}

void tst_XVActionManager::init()
{
    m_env = std::make_unique<TestEnvironment>();
    m_peer = std::make_unique<HttpTestPeer>();
    m_env->defaults()->setString(m_peer->url(QStringLiteral("/semantic")),
                                 QStringLiteral("server/semanticAnalysisURL"));
    m_env->defaults()->setString(m_peer->baseUrl(), QStringLiteral("server/apiBaseURL"));
    m_clipboard = installFake<Clipboard, FakeClipboard>();
    m_workspace = installFake<Workspace, FakeWorkspace>();
    m_keys = installFake<KeySynthesizer, FakeKeySynthesizer>();
    m_permissions = installFake<PermissionBackend, FakePermissionBackend>();
    m_bleSender.emplace(&XVActionManager::setBleKeyStrokeSender,
                        [this](Stroke s) { m_bleStrokes << s; });
    m_bleStrokes.clear();
    m_hid->clearWrites();

    XVLanguageManager *languages = XVLanguageManager::sharedXVLanguageManager();
    languages->setUiLanguageIndex(0); // the Chinese source texts
    languages->setCopyCmdIndex(0);
    languages->setSearchEngineTag(0);
    XVHomeViewModel *lists = XVHomeViewModel::sharedXVHomeViewModel();
    lists->customizeCmdListArray().clear();
    lists->myAppsCmdListArray().clear();
    lists->commonCmdListArray().clear();
}

void tst_XVActionManager::cleanup()
{
    m_bleSender.reset();
    XVSpeechViewShow::sharedXVSpeechViewShow()->dismiss();
    m_peer.reset();
}

QStringList tst_XVActionManager::receiverWrites() const
{
    QStringList out;
    for (const QByteArray &w : m_hid->writesTo(kReceiver))
        out << QString::fromLatin1(w.toHex());
    return out;
}

void tst_XVActionManager::showPrompt()
{
    XVSpeechViewShow::sharedXVSpeechViewShow()->showSpeechView(QStringLiteral("处理中..."), 35, 0);
    QVERIFY(promptShown());
}

void tst_XVActionManager::matchingTable_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<MatchList>("list");
    QTest::addColumn<QString>("target"); // customName of the matched command

    QTest::newRow("custom") << "打开邮箱" << MatchList::Custom << "mail";
    QTest::newRow("custom, full stop trimmed") << "打开邮箱。" << MatchList::Custom << "mail";
    QTest::newRow("custom, punctuation on both ends") << "“?打开邮箱?" << MatchList::None << "";
    QTest::newRow("latin letters, any case") << "Open NOTES." << MatchList::Custom << "notes";
    QTest::newRow("my apps") << "打开终端" << MatchList::MyApps << "terminal";
    QTest::newRow("common by its command word") << "百度" << MatchList::Common << "baidu";
    QTest::newRow("custom comes before common") << "天气" << MatchList::Custom << "my weather";
    QTest::newRow("inner punctuation kept") << "open, notes" << MatchList::None << "";
    QTest::newRow("no command") << "今天星期几" << MatchList::None << "";
    QTest::newRow("only punctuation") << "。" << MatchList::None << "";
    QTest::newRow("empty") << "" << MatchList::None << "";
}

void tst_XVActionManager::matchingTable()
{
    QFETCH(QString, text);
    QFETCH(MatchList, list);
    QFETCH(QString, target);

    // Commands without words (a common command in the custom list) never match.
    const QList<Item> customs = {common("百度", "website", "not me"),
                                 custom("打开邮箱", "", "mail"), custom("open notes", "", "notes"),
                                 custom("天气", "", "my weather")};
    const QList<Item> apps = {custom("打开终端", "file", "terminal"),
                              custom("打开邮箱", "", "2nd")};
    const QList<Item> commons = {common("百度", "", "baidu"), common("天气", "", "weather"),
                                 custom("今天星期几", "", "never")};
    const XVActionManager::CommandMatch match =
        XVActionManager::matchingCmd(text, customs, apps, commons);
    QCOMPARE(match.list, list);
    QCOMPARE(match.item.customName(), list == MatchList::None ? QString() : target);
}

void tst_XVActionManager::matchedCommandIsCarriedOut_data()
{
    QTest::addColumn<QList<Item>>("customs");
    QTest::addColumn<QList<Item>>("apps");
    QTest::addColumn<QList<Item>>("commons");
    QTest::addColumn<QList<QByteArray>>("opened");
    QTest::addColumn<bool>("semanticLookup");
    QTest::addColumn<QString>("prompt"); // text still on show, "" when hidden

    using L = QList<Item>;
    using U = QList<QByteArray>;
    const QString failed = QStringLiteral("打开失败");
    QTest::newRow("custom web page")
        << L{custom("打开邮箱")} << L{} << L{} << U{"http://custom.example"} << false << "";
    QTest::newRow("custom folder without bookmark shows the failure")
        << L{custom("打开邮箱", "folder", "mail")} << L{} << L{} << U{} << false << failed;
    QTest::newRow("my-apps failure hides the prompt at once")
        << L{} << L{custom("打开邮箱", "file", "mail")} << L{} << U{} << false << "";
    QTest::newRow("common web page")
        << L{} << L{} << L{common("打开邮箱")} << U{"http://common.example"} << false << "";
    QTest::newRow("common failure goes to the semantic lookup")
        << L{} << L{} << L{common("打开邮箱", "file", "mail")} << U{} << true << "";
    QTest::newRow("no match goes to the semantic lookup")
        << L{custom("别的")} << L{} << L{} << U{} << true << "处理中...";
}

void tst_XVActionManager::matchedCommandIsCarriedOut()
{
    QFETCH(QList<Item>, customs);
    QFETCH(QList<Item>, apps);
    QFETCH(QList<Item>, commons);
    QFETCH(QList<QByteArray>, opened);
    QFETCH(bool, semanticLookup);
    QFETCH(QString, prompt);

    XVHomeViewModel *lists = XVHomeViewModel::sharedXVHomeViewModel();
    lists->customizeCmdListArray() = customs;
    lists->myAppsCmdListArray() = apps;
    lists->commonCmdListArray() = commons;
    // The semantic service has nothing to offer; the search is not looked at here.
    m_peer->setReply(QStringLiteral("/semantic"), {200, "application/json", R"({"rc":1})"});
    showPrompt();

    XVActionManager::requestMatchingCmd(QStringLiteral("打开邮箱。"));
    QCOMPARE(m_workspace->urls(), opened);
    QCOMPARE(promptShown() ? promptText() : QString(), prompt);
    if (semanticLookup) {
        QTRY_COMPARE(m_peer->requestCount(), 1);
        const QUrlQuery query = m_peer->lastRequest().query();
        QCOMPARE(query.queryItemValue(QStringLiteral("question"), QUrl::FullyDecoded),
                 QStringLiteral("打开邮箱。"));
        QCOMPARE(query.queryItemValue(QStringLiteral("engineid")).size(), 32);
        QTRY_COMPARE(m_workspace->urls().size(), 1);
    } else {
        QCOMPARE(m_peer->requestCount(), 0);
    }
}

void tst_XVActionManager::semanticLookupThenWebSearch_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<uint>("engine");
    QTest::addColumn<QByteArray>("opened");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<bool>("desktopOpens");

    const QByteArray none = R"({"rc":1,"msg":"no answer"})";
    QTest::newRow("semantic address")
        << QByteArray(R"({"rc":0,"semantic":[{"pars":[{"value":
        "https://music.example/play?id=1"}]}]})")
        << 0u << QByteArray("https://music.example/play?id=1") << "" << true;
    QTest::newRow("Baidu") << none << 0u
                           << QByteArray("https://www.baidu.com/s?ie=utf-8&wd=a%20b%E5%A4%A9") << ""
                           << true;
    QTest::newRow("Google") << none << 1u
                            << QByteArray("https://www.google.com/search?ei=x8XwWroFwtLzBbuOlbgH"
                                          "&q=a%20b%E5%A4%A9")
                            << "" << true;
    QTest::newRow("Yahoo Japan")
        << none << 2u
        << QByteArray("https://search.yahoo.co.jp/search;_ylt=A7dPSJLuXPVazicAct6JBtF7?ei=UTF-8"
                      "&p=a%20b%E5%A4%A9")
        << "" << true;
    QTest::newRow("engine 5 is Baidu")
        << none << 5u << QByteArray("https://www.baidu.com/s?ie=utf-8&wd=a%20b%E5%A4%A9") << ""
        << true;
    QTest::newRow("server down") << QByteArray() << 0u
                                 << QByteArray("https://www.baidu.com/s?ie=utf-8&wd=a%20b%E5%A4%A9")
                                 << "" << true;
    QTest::newRow("semantic answer without address")
        << QByteArray(R"({"rc":0,"semantic":[]})") << 0u << QByteArray() << "打开失败" << true;
    QTest::newRow("search the desktop cannot open")
        << none << 0u << QByteArray("https://www.baidu.com/s?ie=utf-8&wd=a%20b%E5%A4%A9")
        << "打开失败" << false;
}

void tst_XVActionManager::semanticLookupThenWebSearch()
{
    QFETCH(QByteArray, reply);
    QFETCH(uint, engine);
    QFETCH(QByteArray, opened);
    QFETCH(QString, prompt);
    QFETCH(bool, desktopOpens);

    m_workspace->setSucceeds(desktopOpens);
    XVLanguageManager::sharedXVLanguageManager()->setSearchEngineTag(engine);
    if (reply.isEmpty())
        m_peer->setReply(QStringLiteral("/semantic"), {500, "application/json", "{}"});
    else
        m_peer->setReply(QStringLiteral("/semantic"), {200, "application/json", reply});
    showPrompt();

    XVActionManager::requestMatchingSemanticAnalysis(QStringLiteral("a b天"));
    if (opened.isEmpty()) {
        QTRY_COMPARE(promptText(), prompt);
        QVERIFY(m_workspace->urls().isEmpty());
    } else {
        QTRY_COMPARE(m_workspace->urls(), QList<QByteArray>{opened});
        if (prompt.isEmpty())
            QCOMPARE(promptShown(), false);
        else
            QCOMPARE(promptText(), prompt);
    }
}

void tst_XVActionManager::pasteBytesPerLinkAndDevice_data()
{
    QTest::addColumn<bool>("bluetooth");
    QTest::addColumn<int>("devieType");
    QTest::addColumn<uint>("copyCmdIndex");
    QTest::addColumn<QStringList>("receiver");
    QTest::addColumn<QList<Stroke>>("strokes");

    // The Command modifier of the paste shortcut is Control (01) on Linux.
    for (uint copy : {0u, 1u}) {
        const QByteArray c = " paste setting " + QByteArray::number(copy);
        QTest::newRow("USB, type 6" + c)
            << false << 6 << copy << QStringList{"0a04a10119000000"} << QList<Stroke>{};
        QTest::newRow("USB, type 3" + c)
            << false << 3 << copy << QStringList{"0a04830119000000"} << QList<Stroke>{};
        QTest::newRow("USB, type 0" + c)
            << false << 0 << copy << QStringList{"0aa3011900000000"} << QList<Stroke>{};
    }
    QTest::newRow("Bluetooth") << true << 6 << 0u << QStringList{} << QList<Stroke>{Stroke::Paste};
}

void tst_XVActionManager::pasteBytesPerLinkAndDevice()
{
    QFETCH(bool, bluetooth);
    QFETCH(int, devieType);
    QFETCH(uint, copyCmdIndex);
    QFETCH(QStringList, receiver);
    QFETCH(QList<Stroke>, strokes);

    XVUserInfoData::sharedXVUserInfoData()->mouseInfoItem()->setDevieType(devieType);
    XVLanguageManager::sharedXVLanguageManager()->setCopyCmdIndex(copyCmdIndex);
    m_clipboard->copyTextFromElsewhere(QStringLiteral("old"));

    XVActionManager::copyAndPasteResult(QStringLiteral("你好 world"), bluetooth);
    QCOMPARE(m_clipboard->string(), QStringLiteral("你好 world"));
    QCOMPARE(receiverWrites(), receiver);
    QCOMPARE(m_bleStrokes, strokes);
}

void tst_XVActionManager::failedClipboardWriteSendsNothing()
{
    m_clipboard->refuseWrites = true;
    XVActionManager::copyAndPasteResult(QStringLiteral("text"), false);
    XVActionManager::copyAndPasteResult(QStringLiteral("text"), true);
    QVERIFY(receiverWrites().isEmpty());
    QVERIFY(m_bleStrokes.isEmpty());

    // Without a Bluetooth LE link the stroke is dropped, not sent over USB.
    m_clipboard->refuseWrites = false;
    XVActionManager::setBleKeyStrokeSender({});
    XVActionManager::copyAndPasteResult(QStringLiteral("text"), true);
    QVERIFY(receiverWrites().isEmpty());
}

void tst_XVActionManager::pastedTextLosesControlCharacters_data()
{
    QTest::addColumn<QString>("text"); // from a recognition or translation engine
    QTest::addColumn<QString>("pasted");
    QTest::newRow("line break between commands") << "ls\nrm -rf ~"
                                                 << "ls rm -rf ~";
    QTest::newRow("line breaks at the ends") << "\r\nls -la\r\n"
                                             << "ls -la";
    QTest::newRow("a run of breaks and tabs is one space") << "a\r\n\t\vb\fc"
                                                           << "a b c";
    QTest::newRow("Unicode line breaks")
        << QString("a") + QChar(0x2028) + "b" + QChar(0x2029) + "c" + QChar(0x85) + "d"
        << "a b c d";
    // A terminal's end-of-paste marker loses its escape and means nothing any more.
    QTest::newRow("escape sequence") << "x\x1b[201~\x1b]0;t\x07y"
                                     << "x[201~]0;ty";
    QTest::newRow("other controls") << QString("a") + QChar(0) + "b\x7f" + QChar(0x9b) + "c\x03"
                                    << "abc";
    const QString scripts = QString::fromUtf8("你好，世界 👋 مرحبا می\u200cخواهم नमस्ते");
    QTest::newRow("every script stays") << scripts << scripts;
}

// The text is pasted into whatever has the focus, a terminal too, where a line break (or the
// Enter some keys send after the paste) would run what came before it.
void tst_XVActionManager::pastedTextLosesControlCharacters()
{
    QFETCH(QString, text);
    QFETCH(QString, pasted);
    XVActionManager::copyAndPasteResult(text, false);
    QCOMPARE(m_clipboard->string(), pasted);
    QCOMPARE(receiverWrites().size(), 1);
    XVActionManager::copyAndPasteResult(text, true);
    QCOMPARE(m_clipboard->string(), pasted);
    m_clipboard->copyTextFromElsewhere(QStringLiteral("old"));
    XVKeyboardEventManager::copyAndPasteResult(text);
    QCOMPARE(m_clipboard->string(), pasted);
}

void tst_XVActionManager::enterAndDelete()
{
    XVActionManager::sendEnterWithModeIsBlueTooth(false);
    XVActionManager::sendDelWithModeIsBlueTooth(false);
    QCOMPARE(receiverWrites(), QStringList({"0a05a10028030000", "0a05a1002a030000"}));
    XVActionManager::sendEnterWithModeIsBlueTooth(true);
    XVActionManager::sendDelWithModeIsBlueTooth(true);
    QCOMPARE(m_bleStrokes, QList<Stroke>({Stroke::Enter, Stroke::Delete}));
    QCOMPARE(receiverWrites().size(), 2);
}

void tst_XVActionManager::keyboardKeysAreWholePresses()
{
    using E = FakeKeySynthesizer::Event;
    XVActionManager::sendEnterWithKeyBoard();
    XVActionManager::sendDelWithKeyBoard();
    QCOMPARE(m_keys->events(),
             QList<E>({{36, 0, true}, {36, 0, false}, {51, 0, true}, {51, 0, false}}));

    // A combination sent down then up is one press with its modifiers.
    m_keys->clear();
    XVKeyboardEventManager::sharedXVKeyboardEventManager()->postKeyboardEvent(28, 0x180000, true);
    XVKeyboardEventManager::sharedXVKeyboardEventManager()->postKeyboardEvent(28, 0x180000, false);
    QCOMPARE(m_keys->events(), QList<E>({{28, 0x180000, true}, {28, 0x180000, false}}));

    // Without the accessibility permission nothing is posted.
    m_keys->clear();
    m_permissions->trusted = false;
    XVActionManager::sendEnterWithKeyBoard();
    QVERIFY(m_keys->events().isEmpty());
    QVERIFY(m_permissions->accessibilityPrompts > 0);
}

void tst_XVActionManager::dpiAndSearchKey()
{
    int dpiSteps = 0;
    QObject context;
    NotificationCenter::defaultCenter()->addObserver(
        QLatin1String(XVNotifications::HadMKeyDpiChangeNotification), &context,
        [&dpiSteps](const QVariant &, const QVariantMap &) { ++dpiSteps; });
    XVActionManager::changeDpi();
    QCOMPARE(dpiSteps, 1);

    int openApp = 0;
    ScopedHook openAppHook(&XVActionManager::setOpenAppHandler, [&openApp] { ++openApp; });
    XVMouseInfoItem *record = XVUserInfoData::sharedXVUserInfoData()->mouseInfoItem();
    record->setProductURL(QString());
    XVActionManager::searchButtonShortClickAction();
    QCOMPARE(openApp, 1);
    QVERIFY(m_workspace->urls().isEmpty());

    record->setProductURL(QStringLiteral("https://lumora.example/t410?lang=zh"));
    XVActionManager::searchButtonShortClickAction();
    QCOMPARE(openApp, 1);
    QCOMPARE(m_workspace->urls(),
             QList<QByteArray>{QByteArray("https://lumora.example/t410?lang=zh")});
}

QTEST_MAIN(tst_XVActionManager)
#include "tst_XVActionManager.moc"
