#include "device/BLETool.h"
#include "device/SBCUtil.h"
#include "foundation/XVLanguageManager.h"
#include "foundation/XVNotifications.h"
#include "foundation/XVUserInfoData.h"
#include "platform/NotificationCenter.h"
#include "platform/Platform.h"
#include "platform/network/Reachability.h"
#include "support/FakeBleCentral.h"
#include "support/FakeClipboard.h"
#include "support/FakeClock.h"
#include "support/FakeKeySynthesizer.h"
#include "support/FakePermissionBackend.h"
#include "support/FakeReachability.h"
#include "support/FakeWorkspace.h"
#include "support/LogRecorder.h"
#include "support/ScopedHook.h"
#include "support/TestEnvironment.h"
#include "voice/XVActionManager.h"
#include "voice/XVAudioMonitorServiceForBLE.h"
#include "voice/asr/XVAsrEngine.h"
#include "voice/overlay/SpeechParsingManager.h"
#include "voice/overlay/XVSpeechViewShow.h"

#include <QLabel>
#include <QTest>
#include <QThread>
#include <QTimer>

namespace {
// An engine that keeps the callback of every session, so that a test can answer an earlier one.
// Each begin reports the partial text "hello".
class SessionEngine final : public XVAsrEngine
{
public:
    void setByBluetooth(bool byBluetooth) override { bluetooth.append(byBluetooth); }
    void beginAsrWithRecognitionLanguage(const QString &, Callback callback) override
    {
        sessions.append(callback);
        callback(true, QStringLiteral("hello"), false, StatusPartial);
    }
    void endAsr() override { ++ends; }
    void cancelAsr() override { ++cancels; }
    void finalResult(int session = -1)
    {
        sessions.at(session < 0 ? sessions.size() - 1 : session)(true, QString(), true,
                                                                 StatusFinal);
    }

    QList<bool> bluetooth;
    QList<Callback> sessions;
    int ends = 0;
    int cancels = 0;
};

template <class Seam, class Fake>
Fake *installFake(std::unique_ptr<Fake> fake = std::make_unique<Fake>())
{
    Fake *raw = fake.get();
    Platform::install<Seam>(std::move(fake));
    return raw;
}

// The Bluetooth session controller on fakes: key messages go through a real parser, the paste,
// Enter and Delete strokes meant for the mouse are recorded, translations answer at once.
struct Rig
{
    TestEnvironment env;
    FakeClock *clock = installFake<Clock, FakeClock>();
    FakeClipboard *clipboard = installFake<Clipboard, FakeClipboard>();
    FakeWorkspace *workspace = installFake<Workspace, FakeWorkspace>();
    FakeKeySynthesizer *keys = installFake<KeySynthesizer, FakeKeySynthesizer>();
    // Nothing leaves the machine: the semantic lookup fails at once and falls to a web search.
    FakeReachability *reachability = installFake<Reachability, FakeReachability>(
        std::make_unique<FakeReachability>(Reachability::Status::NotReachable));
    FakePermissionBackend *permissions = installFake<PermissionBackend, FakePermissionBackend>();
    NotificationCenter nc;
    SBCUtil sbc;
    BLETool tool{XVUserInfoData::sharedXVUserInfoData(), &nc, &sbc};
    SessionEngine engine;
    XVSpeechViewShow prompt;
    SpeechParsingManager sp{[](const QString &text, std::function<void(const QString &)> success,
                               std::function<void()>) { success("T(" + text + ")"); }};
    XVAudioMonitorServiceForBLE service{&tool, &prompt, &sp,
                                        [this](qint64) -> XVAsrEngine * { return &engine; }};
    QStringList strokes;

    Rig()
    {
        XVUserInfoData *info = XVUserInfoData::sharedXVUserInfoData();
        info->mouseInfoItem()->setType(5);
        info->mouseInfoItem()->setProductURL(QString());
        info->setNetIPAddress(QString());
        XVLanguageManager::sharedXVLanguageManager()->setUiLanguageIndex(0); // the Chinese texts
        XVLanguageManager::sharedXVLanguageManager()->setAudioLanguageIndex(0);
        XVLanguageManager::sharedXVLanguageManager()->setMKeyIndex(0);
        strokeHook.emplace(&XVActionManager::setBleKeyStrokeSender,
                           [this](XVActionManager::BleKeyStroke s) {
                               static const char *const names[] = {"paste", "enter", "delete"};
                               strokes << QString::fromLatin1(names[int(s)]);
                           });
        service.beginOMiraMonitorVid(0, 0);
    }
    std::optional<ScopedHook<XVActionManager::BleKeyStrokeSender>> strokeHook;
    void key(quint8 byte) { tool.eventTypeConvertDataToHexStr(FakeBleCentral::keyMessage(byte)); }
    QString promptText() { return prompt.isShow() ? prompt.tipTextView()->text() : QString(); }
};
} // namespace

class tst_XVAudioMonitorServiceForBLE : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void sessions_data();
    void sessions();
    void mKeyWithoutSession_data();
    void mKeyWithoutSession();
    void secondPressWhileRecordingIsRefused();
    void debounce();
    void lateFinalResultActsUnderItsOwnSession();
    void finalResultFromAnotherThread();
    void mouseGoneCancelsTheSession_data();
    void mouseGoneCancelsTheSession();
    void releaseUnderALaterSessionEndsOnlyItsOwn();
};

void tst_XVAudioMonitorServiceForBLE::sessions_data()
{
    QTest::addColumn<QByteArray>("keys");
    QTest::addColumn<int>("mouseType"); // 1 and 18 have the AI page, 5 does not
    QTest::addColumn<int>("mKeyIndex");
    QTest::addColumn<QStringList>("strokes");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<bool>("searched"); // the text went to command matching (a web search here)
    QTest::addColumn<bool>("aiPage");

    using S = QStringList;
    const QStringList pasteEnter{"paste", "enter"};
    QTest::newRow("21/22 pastes") << QByteArray("\x21\x22") << 5 << 0 << S{"paste"} << "hello"
                                  << false << false;
    QTest::newRow("31/32 pastes") << QByteArray("\x31\x32") << 5 << 0 << S{"paste"} << "hello"
                                  << false << false;
    QTest::newRow("23/24 matches a command")
        << QByteArray("\x23\x24") << 5 << 0 << S{} << "" << true << false;
    QTest::newRow("23/24 AI model pastes then Enter")
        << QByteArray("\x23\x24") << 1 << 0 << pasteEnter << "hello" << false << true;
    QTest::newRow("25/26 pastes the translation")
        << QByteArray("\x25\x26") << 5 << 0 << S{"paste"} << "T(hello)" << false << false;
    QTest::newRow("25/26 type 18 pastes the text then Enter")
        << QByteArray("\x25\x26") << 18 << 0 << pasteEnter << "hello" << false << true;
    QTest::newRow("27/28 M key typing")
        << QByteArray("\x27\x28") << 5 << 4 << S{"paste"} << "hello" << false << false;
    QTest::newRow("27/28 M key command")
        << QByteArray("\x27\x28") << 5 << 3 << S{} << "" << true << false;
    // A final result while the key is still held acts on nothing.
    QTest::newRow("21 held") << QByteArray("\x21") << 5 << 0 << S{} << "" << false << false;
}

void tst_XVAudioMonitorServiceForBLE::sessions()
{
    QFETCH(QByteArray, keys);
    QFETCH(int, mouseType);
    QFETCH(int, mKeyIndex);
    QFETCH(QStringList, strokes);
    QFETCH(QString, clipboard);
    QFETCH(bool, searched);
    QFETCH(bool, aiPage);
    Rig rig;
    XVUserInfoData::sharedXVUserInfoData()->mouseInfoItem()->setType(mouseType);
    XVLanguageManager::sharedXVLanguageManager()->setMKeyIndex(uint(mKeyIndex));
    LogRecorder log;

    rig.key(quint8(keys.at(0)));
    QVERIFY(rig.service.hadStart());
    QCOMPARE(rig.engine.bluetooth, QList<bool>{true});
    QCOMPARE(rig.promptText(), QStringLiteral("请说话······"));
    if (keys.size() > 1) {
        rig.key(quint8(keys.at(1)));
        QVERIFY(!rig.service.hadStart());
        QCOMPARE(rig.engine.ends, 1);
        QCOMPARE(rig.promptText(), QStringLiteral("处理中..."));
        // Released, but nothing is done before the engine's final result.
        QVERIFY(rig.strokes.isEmpty());
        QVERIFY(rig.clipboard->string().isEmpty());
    }
    rig.engine.finalResult();

    QTRY_COMPARE(rig.strokes, strokes);
    QCOMPARE(rig.clipboard->string(), clipboard);
    if (searched)
        QTRY_VERIFY(!rig.workspace->urls().isEmpty() &&
                    rig.workspace->urls().last().endsWith("wd=hello"));
    else
        QVERIFY(rig.workspace->urls().isEmpty());
    QCOMPARE(!log.matching({QStringLiteral("AI page requested")}).isEmpty(), aiPage);
}

void tst_XVAudioMonitorServiceForBLE::mKeyWithoutSession_data()
{
    QTest::addColumn<int>("mKeyIndex");
    QTest::addColumn<int>("returnKeys");
    QTest::addColumn<int>("dpiNotes");

    QTest::newRow("0 Enter") << 0 << 1 << 0;
    QTest::newRow("1 Delete") << 1 << 0 << 0;
    QTest::newRow("2 DPI") << 2 << 0 << 1;
}

void tst_XVAudioMonitorServiceForBLE::mKeyWithoutSession()
{
    QFETCH(int, mKeyIndex);
    QFETCH(int, returnKeys);
    QFETCH(int, dpiNotes);
    Rig rig;
    XVLanguageManager::sharedXVLanguageManager()->setMKeyIndex(uint(mKeyIndex));
    int notes = 0;
    QObject context;
    NotificationCenter::defaultCenter()->addObserver(
        QString::fromLatin1(XVNotifications::HadMKeyDpiChangeNotification), &context,
        [&](const QVariant &, const QVariantMap &) { ++notes; });

    rig.key(0x27);
    QVERIFY(!rig.service.hadStart());
    rig.key(0x28);
    QVERIFY(rig.engine.sessions.isEmpty());
    int returns = 0;
    int deletes = 0;
    for (const FakeKeySynthesizer::Event &e : rig.keys->events()) {
        returns += e.keyDown && e.keyCode == 36;
        deletes += e.keyDown && e.keyCode == 51;
    }
    QCOMPARE(returns, returnKeys);
    QCOMPARE(deletes, mKeyIndex == 1 ? 1 : 0);
    QCOMPARE(notes, dpiNotes);
    QVERIFY(rig.strokes.isEmpty());
}

void tst_XVAudioMonitorServiceForBLE::secondPressWhileRecordingIsRefused()
{
    Rig rig;
    LogRecorder log;
    rig.key(0x21);
    rig.clock->advanceMs(2000);
    rig.key(0x21);
    rig.key(0x25);
    QCOMPARE(log.matching({QStringLiteral("已有1个语音引擎识别中，本个识别取消")}).size(), 2);
    QCOMPARE(rig.engine.sessions.size(), 1);
    QCOMPARE(rig.promptText(), QStringLiteral("请说话······"));

    // The session goes on and its release still pastes.
    rig.key(0x22);
    rig.engine.finalResult();
    QTRY_COMPARE(rig.strokes, QStringList{"paste"});
}

void tst_XVAudioMonitorServiceForBLE::debounce()
{
    Rig rig;
    rig.key(0x21);
    const double first = rig.service.startTime();
    QVERIFY(first > 0);
    rig.key(0x22);

    rig.clock->advanceMs(600);
    rig.key(0x23);
    QVERIFY(!rig.service.hadStart());
    QCOMPARE(rig.engine.sessions.size(), 1);
    QCOMPARE(rig.promptText(), QStringLiteral("点击太快了"));
    QVERIFY(rig.prompt.timer());
    QCOMPARE(rig.prompt.timer()->interval(), 300);
    QCOMPARE(rig.service.startTime(), first + 0.6);

    // The refusal restarted the second.
    rig.clock->advanceMs(900);
    rig.key(0x23);
    QCOMPARE(rig.engine.sessions.size(), 1);
    rig.clock->advanceMs(1000);
    rig.key(0x23);
    QCOMPARE(rig.engine.sessions.size(), 2);
}

void tst_XVAudioMonitorServiceForBLE::lateFinalResultActsUnderItsOwnSession()
{
    Rig rig;
    // Released typing session; a too-early command press comes before its final result.
    rig.key(0x21);
    rig.key(0x22);
    rig.clock->advanceMs(300);
    rig.key(0x23);
    QCOMPARE(rig.service.pressType(), 23);
    rig.engine.finalResult();
    QTRY_COMPARE(rig.strokes, QStringList{"paste"});
    rig.engine.finalResult(); // a repeated final acts once
    QCOMPARE(rig.strokes.size(), 1);

    // A new session has started: the final result of the earlier one does nothing.
    rig.clock->advanceMs(2000);
    rig.key(0x25);
    QCOMPARE(rig.engine.sessions.size(), 2);
    rig.key(0x26);
    rig.strokes.clear();
    rig.engine.finalResult(0);
    QVERIFY(rig.strokes.isEmpty());
    rig.engine.finalResult(1);
    QTRY_COMPARE(rig.strokes, QStringList{"paste"});
    QCOMPARE(rig.clipboard->string(), QStringLiteral("T(hello)"));
}

void tst_XVAudioMonitorServiceForBLE::finalResultFromAnotherThread()
{
    Rig rig;
    rig.key(0x21);
    rig.key(0x22);
    std::unique_ptr<QThread> thread(QThread::create([&rig] { rig.engine.finalResult(); }));
    thread->start();
    QVERIFY(thread->wait(5000));
    QTRY_COMPARE(rig.strokes, QStringList{"paste"});
    QCOMPARE(rig.clipboard->string(), QStringLiteral("hello"));
}

void tst_XVAudioMonitorServiceForBLE::mouseGoneCancelsTheSession_data()
{
    QTest::addColumn<QByteArray>("keys");
    // What the engine said before the mouse went away: nothing, its final result, or the end of
    // its connection (a failure); after the last two the session awaits nothing.
    QTest::addColumn<qint64>("lastStatus");
    QTest::addColumn<bool>("cancelled");
    QTest::newRow("while the key is held") << QByteArray("\x21") << qint64(-1) << true;
    QTest::newRow("released, before the final result")
        << QByteArray("\x21\x22") << qint64(-1) << true;
    QTest::newRow("after the final result")
        << QByteArray("\x21\x22") << qint64(XVAsrEngine::StatusFinal) << false;
    QTest::newRow("released, connection ended without a result")
        << QByteArray("\x21\x22") << qint64(XVAsrEngine::StatusFailure) << false;
}

void tst_XVAudioMonitorServiceForBLE::mouseGoneCancelsTheSession()
{
    QFETCH(QByteArray, keys);
    QFETCH(qint64, lastStatus);
    QFETCH(bool, cancelled);
    Rig rig;
    for (const char key : keys)
        rig.key(quint8(key));
    if (lastStatus == XVAsrEngine::StatusFinal) {
        rig.engine.finalResult();
        QTRY_COMPARE(rig.strokes, QStringList{"paste"});
        rig.strokes.clear();
    } else if (lastStatus == XVAsrEngine::StatusFailure) {
        rig.engine.sessions.last()(false, QString(), true, XVAsrEngine::StatusFailure);
    }

    rig.service.cancelAsr();
    QCOMPARE(rig.engine.cancels, cancelled ? 1 : 0);
    QVERIFY(!rig.service.hadStart());
    if (cancelled)
        QVERIFY(!rig.prompt.isShow());
    // What the engine still says belongs to no session: nothing is pasted.
    rig.engine.finalResult();
    QCoreApplication::processEvents();
    QVERIFY(rig.strokes.isEmpty());

    // The next press a second later is a session of its own.
    rig.clock->advanceMs(1000);
    rig.key(0x21);
    QVERIFY(rig.service.hadStart());
    QCOMPARE(rig.promptText(), QStringLiteral("请说话······"));
    rig.key(0x22);
    rig.engine.finalResult();
    QTRY_COMPARE(rig.strokes, QStringList{"paste"});
}

// Another controller on the same engine, prompt and text (the receiver's, in the application)
// begins a session while the mouse's key is held.
void tst_XVAudioMonitorServiceForBLE::releaseUnderALaterSessionEndsOnlyItsOwn()
{
    Rig rig;
    XVAudioMonitorServiceForBLE later{&rig.tool, &rig.prompt, &rig.sp,
                                      [&rig](qint64) -> XVAsrEngine * { return &rig.engine; }};
    rig.key(0x21);
    later.hidCallbackType(31);
    QCOMPARE(rig.engine.sessions.size(), 2);
    rig.engine.sessions.last()(true, QStringLiteral("later"), false, XVAsrEngine::StatusPartial);

    rig.key(0x22);
    QVERIFY(!rig.service.hadStart());
    QCOMPARE(rig.engine.ends, 0);
    QCOMPARE(rig.promptText(), QStringLiteral("请说话······"));
    // A final result of the mouse's session still on its way acts on nothing.
    rig.engine.finalResult(0);
    QCoreApplication::processEvents();
    QVERIFY(rig.strokes.isEmpty());
    QCOMPARE(rig.sp.getOrResultStr(), QStringLiteral("later"));

    later.hidCallbackType(32);
    QCOMPARE(rig.engine.ends, 1);
    rig.engine.finalResult(1);
    QTRY_COMPARE(rig.strokes, QStringList{"paste"});
    QCOMPARE(rig.clipboard->string(), QStringLiteral("later"));
}

QTEST_MAIN(tst_XVAudioMonitorServiceForBLE)
#include "tst_XVAudioMonitorServiceForBLE.moc"
