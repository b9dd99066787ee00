#include "foundation/XVLanguageManager.h"
#include "foundation/XVNotifications.h"
#include "foundation/XVUserInfoData.h"
#include "platform/NotificationCenter.h"
#include "support/FakeAudioInput.h"
#include "support/FakeClipboard.h"
#include "support/FakeClock.h"
#include "support/LogRecorder.h"
#include "support/TestEnvironment.h"
#include "support/VoiceSessionRig.h"
#include "voice/XVAudioMonitorService.h"
#include "voice/XVWebViewWindowController.h"
#include "voice/asr/XVAudioQueueCapture.h"
#include "voice/overlay/XVRedDotViewShow.h"
#include "voice/overlay/XVSpeechViewShow.h"

#include <QLabel>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWidget>

namespace {
// Type-6 receiver: paste (Control on Linux) and Enter.
const QString kPaste = QStringLiteral("0a04a10119000000");
const QString kEnter = QStringLiteral("0a05a10028030000");

// Translations answer at once: "T(<text>)".
SpeechParsingManager::Translator instantTranslator()
{
    return [](const QString &text, std::function<void(const QString &)> success,
              std::function<void()>) { success(QStringLiteral("T(") + text + ")"); };
}

// What the dispatch leaves behind that a row can name.
const QStringList kLogPrefixes = {
    QStringLiteral("AI page requested"),
    QStringLiteral("XVActionManager::"),
    QStringLiteral("放大镜"),
    QStringLiteral("打开："),
    QStringLiteral("模拟"),
};
} // namespace

class tst_XVAudioMonitorService : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void dispatch_data();
    void dispatch();
    void debounce();
    void releaseWithoutPressDoesNotRepeatTheAction();
    void newPressStopsARunningCapture();
    void captureOnlyForEnginesFedFromTheSystemInput();
    void engineReportsFromAnotherThread();
    void reportsOfAnEarlierSessionAreDropped();
};

void tst_XVAudioMonitorService::dispatch_data()
{
    QTest::addColumn<QList<qint64>>("codes");
    QTest::addColumn<int>("devieType");
    QTest::addColumn<int>("mouseType"); // 18 and 1 have the AI page, 5 does not
    QTest::addColumn<int>("mKeyIndex");
    QTest::addColumn<QStringList>("events"); // engine calls, notifications, action log lines
    QTest::addColumn<QStringList>("receiver");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<qint64>("pressType");
    // The prompt's text right after the codes are handled, "" when hidden. A finishing text
    // ("处理中...", a mode switch) is dismissed by the prompt's own timer later, whatever the
    // dispatch still waits for; a speaking prompt stays.
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<bool>("redDot");

    using L = QList<qint64>;
    using S = QStringList;
    const QString speak = QStringLiteral("请说话······");
    const QString busy = QStringLiteral("处理中...");
    const QString ai = QStringLiteral("AI page requested (isAiPress: true )");
    const QString aiNo = QStringLiteral("AI page requested (isAiPress: false )");
    // No list has "hello": the semantic lookup fails (refused port) and a web search opens.
    const QString match = QStringLiteral("打开：https://www.baidu.com/s?ie=utf-8&wd=hello");

    QTest::newRow("33 typing") << L{33} << 6 << 5 << 0 << S{"begin 33"} << S{} << "" << qint64(33)
                               << speak << false;
    QTest::newRow("49 typing") << L{49} << 6 << 5 << 0 << S{"begin 49"} << S{} << "" << qint64(49)
                               << speak << false;
    QTest::newRow("35 command") << L{35} << 6 << 5 << 0 << S{"begin 35"} << S{} << "" << qint64(35)
                                << speak << false;
    QTest::newRow("35 command, AI model")
        << L{35} << 6 << 18 << 0 << S{ai, "begin 35"} << S{} << "" << qint64(35) << speak << false;
    QTest::newRow("37 translation, type 18") << L{37} << 6 << 18 << 0 << S{aiNo, "begin 37"} << S{}
                                             << "" << qint64(37) << speak << false;
    QTest::newRow("37 translation, other AI model")
        << L{37} << 6 << 1 << 0 << S{"begin 37"} << S{} << "" << qint64(37) << speak << false;
    QTest::newRow("24 without prompt")
        << L{24} << 6 << 5 << 0 << S{"begin 24"} << S{} << "" << qint64(24) << "" << false;
    QTest::newRow("30 typing mode")
        << L{30} << 6 << 5 << 0 << S{} << S{} << "" << qint64(33) << "切换到打字模式" << false;
    QTest::newRow("31 translation mode")
        << L{31} << 6 << 5 << 0 << S{} << S{} << "" << qint64(37) << "切换到翻译模式" << false;

    QTest::newRow("33/34 pastes") << L{33, 34} << 6 << 5 << 0 << S{"begin 33", "end"} << S{kPaste}
                                  << "hello" << qint64(34) << busy << false;
    QTest::newRow("49/50 pastes") << L{49, 50} << 6 << 5 << 0 << S{"begin 49", "end"} << S{kPaste}
                                  << "hello" << qint64(50) << busy << false;
    // A session begun with 24 never shows the prompt, not even for its release.
    QTest::newRow("24/32 no action") << L{24, 32} << 6 << 5 << 0 << S{"begin 24", "end"} << S{}
                                     << "" << qint64(32) << "" << false;
    QTest::newRow("24/34 pastes") << L{24, 34} << 6 << 5 << 0 << S{"begin 24", "end"} << S{kPaste}
                                  << "hello" << qint64(34) << "" << false;
    QTest::newRow("35/36 matches a command")
        << L{35, 36} << 6 << 5 << 0 << S{"begin 35", "end", match} << S{} << "" << qint64(36)
        << busy << false;
    QTest::newRow("35/36 AI model pastes then Enter")
        << L{35, 36} << 6 << 18 << 0 << S{ai, "begin 35", "end"} << S{kPaste, kEnter} << "hello"
        << qint64(36) << busy << false;
    QTest::newRow("37/38 pastes the translation")
        << L{37, 38} << 6 << 5 << 0 << S{"begin 37", "end"} << S{kPaste} << "T(hello)" << qint64(38)
        << busy << false;
    QTest::newRow("37/38 type 18 pastes the text then Enter")
        << L{37, 38} << 6 << 18 << 0 << S{aiNo, "begin 37", "end"} << S{kPaste, kEnter} << "hello"
        << qint64(38) << busy << false;
    QTest::newRow("34 alone") << L{34} << 6 << 5 << 0 << S{} << S{} << "" << qint64(34) << ""
                              << false;

    // The M key of receivers 1, 3, 4 and 6 by its function; other receivers drive the red dot.
    for (int devieType : {1, 3, 4, 6}) {
        const QByteArray t = QByteArray::number(devieType);
        QTest::newRow("39/40 search, devieType " + t)
            << L{39, 40} << devieType << 5 << 3 << S{"begin 39", "end", match} << S{} << ""
            << qint64(40) << busy << false;
    }
    QTest::newRow("39/40 typing") << L{39, 40} << 6 << 5 << 4 << S{"begin 39", "end"} << S{kPaste}
                                  << "hello" << qint64(40) << busy << false;
    QTest::newRow("39/40 Enter") << L{39, 40} << 6 << 5 << 0 << S{"模拟单击键盘事件"} << S{} << ""
                                 << qint64(0) << "" << false;
    QTest::newRow("39/40 Delete") << L{39, 40} << 6 << 5 << 1 << S{"模拟单击键盘事件"} << S{} << ""
                                  << qint64(0) << "" << false;
    QTest::newRow("39/40 DPI") << L{39, 40} << 6 << 5 << 2 << S{"dpi"} << S{} << "" << qint64(0)
                               << "" << false;
    for (int mKey : {0, 3, 4}) {
        const QByteArray k = QByteArray::number(mKey);
        QTest::newRow("39 red dot on, mKeyIndex " + k)
            << L{39} << 2 << 5 << mKey << S{} << S{} << "" << qint64(0) << "" << true;
        QTest::newRow("39/40 red dot off, mKeyIndex " + k)
            << L{39, 40} << 0 << 5 << mKey << S{} << S{} << "" << qint64(0) << "" << false;
    }

    QTest::newRow("41 zoom on") << L{41} << 6 << 5 << 0 << S{"放大镜开启", "模拟组合键盘事件"}
                                << S{} << "" << qint64(0) << "" << false;
    QTest::newRow("48 zoom off") << L{48} << 6 << 5 << 0 << S{"放大镜关闭", "模拟组合键盘事件"}
                                 << S{} << "" << qint64(0) << "" << false;
    QTest::newRow("65 search key")
        << L{65} << 6 << 5 << 0 << S{aiNo} << S{} << "" << qint64(0) << "" << false;
    QTest::newRow("65 on an AI model only shows the page")
        << L{65} << 6 << 1 << 0 << S{ai} << S{} << "" << qint64(0) << "" << false;
    QTest::newRow("2 product page") << L{2} << 6 << 5 << 0 << S{"打开：https://www.lumora.example"}
                                    << S{} << "" << qint64(0) << "" << false;
    QTest::newRow("unknown code") << L{99} << 6 << 5 << 0 << S{} << S{} << "" << qint64(0) << ""
                                  << false;
}

void tst_XVAudioMonitorService::dispatch()
{
    QFETCH(QList<qint64>, codes);
    QFETCH(int, devieType);
    QFETCH(int, mouseType);
    QFETCH(int, mKeyIndex);
    QFETCH(QStringList, events);
    QFETCH(QStringList, receiver);
    QFETCH(QString, clipboard);
    QFETCH(qint64, pressType);
    QFETCH(QString, prompt);
    QFETCH(bool, redDot);

    TestEnvironment env;
    VoiceSessionRig rig(instantTranslator());
    XVUserInfoData::sharedXVUserInfoData()->mouseInfoItem()->setDevieType(devieType);
    XVUserInfoData::sharedXVUserInfoData()->mouseInfoItem()->setType(mouseType);
    XVLanguageManager::sharedXVLanguageManager()->setMKeyIndex(uint(mKeyIndex));
    XVRedDotViewShow::sharedXVRedDotViewShow()->dismissView();
    // Without a product page the search key brings back the window and its AI page.
    XVWebViewWindowController::sharedXVWebViewWindowController()->setIsAiPress(false);

    QStringList actual;
    LogRecorder log;
    rig.engine.reportsAtBegin = {{true, QStringLiteral("hello"), false, 1}};
    rig.engine.onBegin = [&] {
        actual << QStringLiteral("begin %1").arg(rig.service->pressType());
    };
    rig.engine.onEnd = [&] { actual << QStringLiteral("end"); };
    QObject context;
    NotificationCenter::defaultCenter()->addObserver(
        QString::fromLatin1(XVNotifications::HadMKeyDpiChangeNotification), &context,
        [&](const QVariant &, const QVariantMap &) { actual << QStringLiteral("dpi"); });
    auto observed = [&] {
        QStringList all;
        const QStringList logs = log.matching(kLogPrefixes);
        // Engine and notification events in order, each action log line where it happened.
        QStringList merged = actual;
        for (const QString &line : logs) {
            if (line.startsWith(QLatin1String("AI page")))
                merged.prepend(line); // the AI-page step runs before anything else of its code
            else
                merged.append(line);
        }
        return merged;
    };

    auto shown = [&] {
        return rig.prompt->isShow() ? rig.prompt->tipTextView()->text() : QString();
    };
    for (qint64 code : codes)
        rig.service->hidCallbackType(code);
    // Read before anything else runs: the prompt's timed dismissal and the work below (a command
    // lookup's round trip, the Enter 0.75 s after a paste) race each other on a loaded machine.
    QCOMPARE(shown(), prompt);

    QTRY_COMPARE(rig.receiverWrites(), receiver);
    // A command lookup ends after a round trip to the (refusing) semantic service.
    QTRY_COMPARE(observed(), events);
    QCOMPARE(rig.clipboard->string(), receiver.isEmpty() ? QString() : clipboard);
    QCOMPARE(rig.service->pressType(), pressType);
    if (prompt.isEmpty() || prompt == QStringLiteral("请说话······"))
        QCOMPARE(shown(), prompt); // a speaking prompt stays up, a hidden one stays hidden
    else
        QTRY_VERIFY(!rig.prompt->isShow());
    QCOMPARE(XVRedDotViewShow::sharedXVRedDotViewShow()->speechWindow()->isVisible(), redDot);
    if (!events.isEmpty() && events.contains(QStringLiteral("begin 33")))
        QCOMPARE(rig.engine.byBluetoothCalls, QList<bool>{false});
}

void tst_XVAudioMonitorService::debounce()
{
    TestEnvironment env;
    VoiceSessionRig rig;
    XVAudioMonitorService &svc = *rig.service;
    QCOMPARE(svc.startTime(), 0.0);

    svc.hidCallbackType(33); // the first press is never refused
    QVERIFY(svc.hadStart());
    QCOMPARE(rig.engine.beginLanguages.size(), 1);
    const double first = svc.startTime();
    QVERIFY(first > 0);
    svc.hidCallbackType(34);

    // 0.6 s later: refused; 0.6 s after that: refused again, the refusal restarted the second.
    for (int i = 0; i < 2; ++i) {
        rig.clock->advanceMs(600);
        svc.hidCallbackType(33);
        QVERIFY(!svc.hadStart());
        QCOMPARE(rig.prompt->tipTextView()->text(), QStringLiteral("点击太快了"));
        QVERIFY(rig.prompt->timer());
        QCOMPARE(rig.prompt->timer()->interval(), 500);
        QCOMPARE(rig.engine.beginLanguages.size(), 1);
        QCOMPARE(svc.startTime(), first + 0.6 * (i + 1));
        // The release of a refused press only hides the prompt.
        svc.hidCallbackType(34);
        QVERIFY(!rig.prompt->isShow());
    }
    QCOMPARE(rig.engine.endCount, 1);

    rig.clock->advanceMs(999);
    svc.hidCallbackType(37);
    QVERIFY(!svc.hadStart());
    rig.clock->advanceMs(1000);
    svc.hidCallbackType(37);
    QVERIFY(svc.hadStart());
    QCOMPARE(rig.engine.beginLanguages.size(), 2);
}

void tst_XVAudioMonitorService::releaseWithoutPressDoesNotRepeatTheAction()
{
    TestEnvironment env;
    VoiceSessionRig rig;
    rig.engine.reportsAtBegin = {{true, QStringLiteral("once"), false, 1}};
    rig.service->hidCallbackType(33);
    rig.service->hidCallbackType(34);
    QCOMPARE(rig.receiverWrites(), QStringList{kPaste});
    QVERIFY(!rig.service->hadStart());

    rig.service->hidCallbackType(34); // a release without its press
    QCOMPARE(rig.receiverWrites(), QStringList{kPaste});
    QCOMPARE(rig.engine.endCount, 1);
    QVERIFY(!rig.prompt->isShow());
}

void tst_XVAudioMonitorService::newPressStopsARunningCapture()
{
    TestEnvironment env;
    VoiceSessionRig rig;
    rig.service->hidCallbackType(33);
    auto first = rig.audio->lastQueue();
    QVERIFY(first && first->started && !first->stopped);

    rig.clock->advanceMs(1500);
    rig.service->hidCallbackType(35); // pressed again before any release
    QVERIFY(first->stopped);
    auto second = rig.audio->lastQueue();
    QVERIFY(second != first);
    QVERIFY(second->started && !second->stopped);
    QVERIFY(rig.service->audioQueueCapture()->isRecording());
    QCOMPARE(rig.engine.beginLanguages.size(), 2);

    // The capture only feeds the level meter.
    QVERIFY(FakeAudioInput::deliver(second, QByteArray(1280, '\x7f')));
    QCOMPARE(rig.prompt->volumeImageName(), QStringLiteral("level_8"));

    rig.service->hidCallbackType(36);
    QVERIFY(second->stopped);
}

void tst_XVAudioMonitorService::captureOnlyForEnginesFedFromTheSystemInput()
{
    TestEnvironment env;
    VoiceSessionRig rig;
    XVLanguageManager::sharedXVLanguageManager()->setAudioLanguageIndex(5); // Japanese: engine 0
    rig.service->hidCallbackType(33);
    QCOMPARE(rig.service->currentASRLanguageType(), 0);
    QCOMPARE(rig.engineNumbers, QList<qint64>{0});
    QCOMPARE(rig.engine.beginLanguages, QStringList{"ja-JP"});
    QCOMPARE(rig.audio->queueCount(), 1);

    rig.clock->advanceMs(1500);
    rig.service->hidCallbackType(34);
    QCOMPARE(rig.engineNumbers, (QList<qint64>{0, 0})); // the same engine is ended
    XVLanguageManager::sharedXVLanguageManager()->setAudioLanguageIndex(4); // English
    XVUserInfoData::sharedXVUserInfoData()->setNetIPAddress(QStringLiteral("中国上海"));
    rig.service->hidCallbackType(33);
    QCOMPARE(rig.service->currentASRLanguageType(), 3);
    QCOMPARE(rig.engine.beginLanguages.last(), QStringLiteral("english"));
    QCOMPARE(rig.audio->queueCount(), 2);
}

void tst_XVAudioMonitorService::engineReportsFromAnotherThread()
{
    TestEnvironment env;
    VoiceSessionRig rig;
    rig.service->hidCallbackType(33);
    QThread *worker = QThread::create([&] {
        rig.engine.report(true, QStringLiteral("from"), false, 1);
        rig.engine.report(true, QString(), false, 2);
        rig.engine.report(true, QStringLiteral(" afar"), false, 1);
        rig.engine.report(false, QStringLiteral("oops"), false, 4);
        rig.engine.report(true, QStringLiteral("ignored final"), true, 3);
    });
    worker->start();
    QVERIFY(worker->wait(5000));
    delete worker;
    QTRY_COMPARE(rig.sp->getOrResultStr(), QStringLiteral("from afar"));
    rig.service->hidCallbackType(34);
    QCOMPARE(rig.clipboard->string(), QStringLiteral("from afar"));
}

void tst_XVAudioMonitorService::reportsOfAnEarlierSessionAreDropped()
{
    TestEnvironment env;
    VoiceSessionRig rig;
    FakeEngine other; // the first session's engine, a different one
    int lookups = 0;
    // Rebuild the controller with two engines: the first session on `other`.
    rig.service = std::make_unique<XVAudioMonitorService>(
        rig.usb, rig.prompt.get(), rig.sp.get(),
        [&](qint64) -> XVAsrEngine * { return lookups++ < 2 ? &other : &rig.engine; },
        [&] { return std::make_unique<XVAudioQueueCapture>(nullptr, rig.prompt.get()); });
    rig.service->hidCallbackType(33);
    rig.service->hidCallbackType(34);
    rig.clock->advanceMs(1500);
    rig.service->hidCallbackType(33);
    rig.engine.report(true, QStringLiteral("new"), false, 1);
    other.report(true, QStringLiteral("late"), false, 1);
    QCOMPARE(rig.sp->getOrResultStr(), QStringLiteral("new"));
}

QTEST_MAIN(tst_XVAudioMonitorService)
#include "tst_XVAudioMonitorService.moc"
