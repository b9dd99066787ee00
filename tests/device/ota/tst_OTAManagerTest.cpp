#include "device/BLEModel.h"
#include "device/BLETool.h"
#include "device/SBCUtil.h"
#include "device/XVHidHelper.h"
#include "device/ota/OTAManagerTest.h"
#include "device/ota/OTAManagerTestDelegate.h"
#include "foundation/XVUserInfoData.h"
#include "platform/NotificationCenter.h"
#include "support/FakeBleCentral.h"
#include "support/FakeFirmwareMouse.h"
#include "support/LogRecorder.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QTest>
#include <QThread>

namespace {
const QString kMouse = QStringLiteral("C0:FF:EE:00:00:01");

QByteArray imageOf(int size)
{
    QByteArray image(size, '\0');
    quint32 x = 0x2545F491u + quint32(size);
    for (char &c : image) {
        x = x * 1664525u + 1013904223u;
        c = char(x >> 24);
    }
    return image;
}

// Records what the engine tells its observer, and that it happens on the main thread.
struct Observer : OTAManagerTestDelegate
{
    int starts = 0;
    QList<float> progress;
    int completions = 0;
    QList<XVError> failures;
    bool offMainThread = false;

    void check()
    {
        offMainThread |= QThread::currentThread() != QCoreApplication::instance()->thread();
    }
    void onOTAUpdateStart(OTAManagerTest *) override { check(), ++starts; }
    void onOTAUpdateStatusDidChange(OTAManagerTest *, float p) override { check(), progress << p; }
    void onOTAUpdateStatusCompletion(OTAManagerTest *) override { check(), ++completions; }
    void onOTAUpdateStatusFailure(OTAManagerTest *, const XVError &e) override
    {
        check(), failures << e;
    }
    bool ended() const { return completions + failures.size() > 0; }
};

// A connected link on the fake adapter, its mouse's boot loader and an engine wired to the link
// the way the firmware page wires them.
struct Rig
{
    TestEnvironment env;
    FakeBleCentral central;
    NotificationCenter nc;
    XVUserInfoData info{env.defaults()};
    SBCUtil sbc;
    BLETool tool{&info, &nc, &sbc};
    XVHidHelper helper;
    FakeFirmwareMouse mouse;
    std::unique_ptr<BLEModel> link;
    OTAManagerTest engine;
    Observer observer;

    explicit Rig(quint32 base = 0x00030000, int writeProperties = -1, int timeoutMs = 10000)
        : mouse(central, kMouse, base)
        , engine(&central, OTAManagerTest::Timing{timeoutMs})
    {
        central.addMouse(kMouse, QStringLiteral("Lumora M1"));
        if (writeProperties >= 0)
            mouse.setWriteProperties(writeProperties);
        engine.setDelegate(&observer);
    }
    ~Rig() { engine.setDelegate(nullptr); }

    bool connect()
    {
        link = std::make_unique<BLEModel>(&central, &tool, &helper, &info, &nc,
                                          BLEModel::Timing{10, 10, 10});
        return QTest::qWaitFor([this] { return link->connected(); }) &&
               QTest::qWaitFor([this] { return !central.dataWrites(kMouse).isEmpty(); });
    }
    bool start(const QByteArray &image)
    {
        link->setOTAResponseBlock(
            [this](const QByteArray &v) { engine._handleCharacteristicResponseData(v); });
        link->TestMethodWithState(true);
        engine.setBinData(image);
        return engine.startUpdateOTA(link->discoveredPeripheral(), link->OTAWriteCharacteristic(),
                                     link->OTAReadCharacteristic());
    }
    void finish() { link->TestMethodWithState(false); }
};

int ceilDiv(int a, int b)
{
    return (a + b - 1) / b;
}
} // namespace

class tst_OTAManagerTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void frames_data();
    void frames();
    void responses();
    void baseAddressAcceptance_data();
    void baseAddressAcceptance();
    void wholeUpdate_data();
    void wholeUpdate();
    void progressFigures_data();
    void progressFigures();
    void aSecondUpdateIsNotPutAheadByTheStaleRead();
    void failureInEachState_data();
    void failureInEachState();
    void stateZeroReadsNoResultCode();
    void shortAnswersAreAcknowledgements();
    void writeTypeFollowsTheCharacteristic_data();
    void writeTypeFollowsTheCharacteristic();
    void silentMouseFailsTheUpdate();
    void refusedStarts();
    void imageThatDoesNotFitAboveTheBase();
    void cancelledUpdateIgnoresAnswers();
    void vendorHelpers();
};

void tst_OTAManagerTest::frames_data()
{
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("base-address request")
        << OTAManagerTest::baseAddressRequestFrame() << QByteArray::fromHex("010000000000000000");
    QTest::newRow("erase at 0") << OTAManagerTest::eraseFrame(0)
                                << QByteArray::fromHex("03040000000000");
    QTest::newRow("erase at 0x00031000")
        << OTAManagerTest::eraseFrame(0x00031000) << QByteArray::fromHex("03040000100300");
    QTest::newRow("erase at the top")
        << OTAManagerTest::eraseFrame(0xFFFFF000) << QByteArray::fromHex("03040000f0ffff");
    const QByteArray full = imageOf(235);
    QTest::newRow("full write piece") << OTAManagerTest::writeFrame(0x12345678, full)
                                      << QByteArray::fromHex("05410278563412eb00") + full;
    // The length field says 235 also for a short last piece.
    QTest::newRow("short last piece")
        << OTAManagerTest::writeFrame(0x000300EB, QByteArray("\x7f", 1))
        << QByteArray::fromHex("054102eb000300eb007f");
    QTest::newRow("reboot") << OTAManagerTest::rebootFrame(261, 0x7CF0272A)
                            << QByteArray::fromHex("090a00050100002a27f07c");
    QTest::newRow("reboot of a short image")
        << OTAManagerTest::rebootFrame(100, 0) << QByteArray::fromHex("090a006400000000000000");
}

void tst_OTAManagerTest::frames()
{
    QFETCH(QByteArray, frame);
    QFETCH(QByteArray, expected);
    QCOMPARE(frame.toHex(), expected.toHex());
}

void tst_OTAManagerTest::responses()
{
    const auto ok = OTAManagerTest::parseResponse(QByteArray::fromHex("0001000000000300"));
    QVERIFY(ok.parsed);
    QCOMPARE(ok.code, quint8(0));
    QCOMPARE(ok.value, quint32(0x00030000));
    const auto longer = OTAManagerTest::parseResponse(QByteArray::fromHex("01050000785634120000"));
    QCOMPARE(longer.code, quint8(1));
    QCOMPARE(longer.value, quint32(0x12345678));
    for (const QByteArray &shortOne :
         {QByteArray(), QByteArray::fromHex("01"), QByteArray::fromHex("01000000000003")})
        QVERIFY(!OTAManagerTest::parseResponse(shortOne).parsed);
}

void tst_OTAManagerTest::baseAddressAcceptance_data()
{
    QTest::addColumn<quint32>("address");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("0x00012345") << quint32(0x00012345) << false;
    QTest::newRow("0x12345678") << quint32(0x12345678) << false;
    QTest::newRow("0x00030000") << quint32(0x00030000) << true;
    QTest::newRow("0x12340000") << quint32(0x12340000) << true;
    QTest::newRow("0x03001234") << quint32(0x03001234) << true;
    QTest::newRow("0") << quint32(0) << true;
}

void tst_OTAManagerTest::baseAddressAcceptance()
{
    QFETCH(quint32, address);
    QFETCH(bool, accepted);
    QCOMPARE(OTAManagerTest::isAcceptedBaseAddress(address), accepted);
}

void tst_OTAManagerTest::wholeUpdate_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<quint32>("base");
    QTest::addColumn<QList<quint32>>("rejected");
    QTest::addColumn<int>("baseRequests");
    const QList<quint32> none;
    QTest::newRow("short image") << 100 << quint32(0x00030000) << none << 1;
    QTest::newRow("one full piece") << 235 << quint32(0x00030000) << none << 1;
    QTest::newRow("236 bytes") << 236 << quint32(0x00030000) << none << 1;
    QTest::newRow("five full pieces") << 5 * 235 << quint32(0x12340000) << none << 1;
    QTest::newRow("8192 at 0") << 8192 << quint32(0) << none << 1;
    QTest::newRow("8193 at 0x12340000") << 8193 << quint32(0x12340000) << none << 1;
    // A rejected base address is asked for again, and the answer to that request (whatever it
    // holds) only asks once more.
    QTest::newRow("rejected, then good")
        << 5000 << quint32(0x00030000) << QList<quint32>{0x00012345} << 3;
    QTest::newRow("two rejected, then good")
        << 5000 << quint32(0x00030000) << QList<quint32>{0x00012345, 0x12345678} << 3;
    QTest::newRow("up to the top of the address space")
        << 65536 << quint32(0xFFFF0000) << none << 1;
}

void tst_OTAManagerTest::wholeUpdate()
{
    QFETCH(int, size);
    QFETCH(quint32, base);
    QFETCH(QList<quint32>, rejected);
    QFETCH(int, baseRequests);
    Rig rig(base);
    rig.mouse.setRejectedBaseAddresses(rejected);
    QVERIFY(rig.connect());
    const QByteArray image = imageOf(size);

    QVERIFY(rig.start(image));
    // The start is told at once; nothing is sent before the event loop runs.
    QCOMPARE(rig.observer.starts, 1);
    QVERIFY(rig.mouse.frames().isEmpty());
    QTRY_VERIFY(rig.observer.ended());

    QCOMPARE(rig.mouse.violations(), QStringList());
    QCOMPARE(rig.observer.failures.size(), 0);
    QCOMPARE(rig.observer.completions, 1);
    QCOMPARE(rig.engine.otaStatus(), quint64(OTAManagerTest::Done));
    QVERIFY(rig.mouse.rebooted());
    QCOMPARE(rig.mouse.image(), image);
    QCOMPARE(rig.mouse.eraseAddresses().size(), ceilDiv(size, 4096));
    QCOMPARE(rig.mouse.eraseAddresses().first(), base);
    const QList<QByteArray> writes = rig.mouse.framesWithOpcode(FakeFirmwareMouse::kWrite);
    QCOMPARE(writes.size(), ceilDiv(size, 235));
    QCOMPARE(writes.last().size(), 9 + (size - 235 * (ceilDiv(size, 235) - 1)));
    QCOMPARE(rig.mouse.framesWithOpcode(FakeFirmwareMouse::kBaseRequest).size(), baseRequests);
    QCOMPARE(rig.engine.otaTrunk().base_addr, base);
    for (const FakeBleCentral::Write &w : rig.mouse.frames())
        QVERIFY(!w.withResponse);

    QVERIFY(!rig.observer.offMainThread);
    QVERIFY(rig.observer.progress.size() >= 4);
    QCOMPARE(rig.observer.progress.first(), 5.0f);
    QCOMPARE(rig.observer.progress.last(), 100.0f);
    // Once the base address is taken the figures only rise (a rejected one starts over at 5).
    const qsizetype accepted = rig.observer.progress.lastIndexOf(10.0f);
    QCOMPARE(rig.observer.progress.count(5.0f), qsizetype(baseRequests == 1 ? 1 : 2));
    for (qsizetype i = accepted + 1; i < rig.observer.progress.size(); ++i)
        QVERIFY(rig.observer.progress.at(i) >= rig.observer.progress.at(i - 1));
}

// Base 0 and 8192 bytes: 5, 10, then 20 after the first erase; the second erase's
// acknowledgement starts the writing without a figure. A base above 0 gives the same figures.
void tst_OTAManagerTest::progressFigures_data()
{
    QTest::addColumn<quint32>("base");
    QTest::newRow("base 0") << quint32(0);
    QTest::newRow("base 0x00030000") << quint32(0x00030000);
}

void tst_OTAManagerTest::progressFigures()
{
    QFETCH(quint32, base);
    Rig rig(base);
    QVERIFY(rig.connect());
    QVERIFY(rig.start(imageOf(8192)));
    QTRY_COMPARE(rig.observer.completions, 1);
    const QList<float> p = rig.observer.progress;
    // 5, 10, 20, one figure for each write acknowledged but the last (34), 100 twice.
    QCOMPARE(p.size(), 3 + 34 + 2);
    QCOMPARE(p.mid(0, 3), (QList<float>{5, 10, 20}));
    QCOMPARE(p.at(3), float(30.0 + 60.0 * double(235.0f / 8192.0f)));
    QCOMPARE(p.at(3 + 33), float(30.0 + 60.0 * double(float(34 * 235) / 8192.0f)));
    QCOMPARE(p.mid(p.size() - 2), (QList<float>{100, 100}));
}

// The link reads the response characteristic once after switching its notifications on; the
// value it holds then is the last answer of the previous update.
void tst_OTAManagerTest::aSecondUpdateIsNotPutAheadByTheStaleRead()
{
    Rig rig;
    rig.mouse.setReadAnswersLastValue(true);
    QVERIFY(rig.connect());
    QVERIFY(rig.start(imageOf(1000)));
    QTRY_COMPARE(rig.observer.completions, 1);
    rig.finish();

    QVERIFY(rig.start(imageOf(3000)));
    QTRY_VERIFY(rig.observer.completions + rig.observer.failures.size() == 2);
    QCOMPARE(rig.mouse.violations(), QStringList());
    QCOMPARE(rig.observer.completions, 2);
    QCOMPARE(rig.mouse.image(), imageOf(3000));
    QVERIFY(rig.central.readRequests(kMouse, FakeBleCentral::otaReadCharacteristic()) >= 2);
}

void tst_OTAManagerTest::failureInEachState_data()
{
    QTest::addColumn<quint8>("opcode");
    QTest::addColumn<int>("nth");
    QTest::addColumn<quint64>("failedIn");
    QTest::newRow("base address") << FakeFirmwareMouse::kBaseRequest << 1
                                  << quint64(OTAManagerTest::WaitingForBaseAddress);
    QTest::newRow("first erase") << FakeFirmwareMouse::kErase << 1
                                 << quint64(OTAManagerTest::Erasing);
    QTest::newRow("last erase") << FakeFirmwareMouse::kErase << 2
                                << quint64(OTAManagerTest::Erasing);
    QTest::newRow("first write") << FakeFirmwareMouse::kWrite << 1
                                 << quint64(OTAManagerTest::Writing);
    QTest::newRow("last write") << FakeFirmwareMouse::kWrite << 22
                                << quint64(OTAManagerTest::Writing);
    QTest::newRow("reboot") << FakeFirmwareMouse::kReboot << 1
                            << quint64(OTAManagerTest::Rebooting);
}

void tst_OTAManagerTest::failureInEachState()
{
    QFETCH(quint8, opcode);
    QFETCH(int, nth);
    QFETCH(quint64, failedIn);
    Rig rig;
    rig.mouse.failFrame(opcode, nth);
    QVERIFY(rig.connect());
    quint64 statusAtFailure = 0;
    rig.link->setOTAResponseBlock([&](const QByteArray &v) {
        statusAtFailure = rig.engine.otaStatus();
        rig.engine._handleCharacteristicResponseData(v);
    });
    rig.link->TestMethodWithState(true);
    rig.engine.setBinData(imageOf(5000)); // 2 erases, 22 writes
    QVERIFY(rig.engine.startUpdateOTA(rig.link->discoveredPeripheral(),
                                      rig.link->OTAWriteCharacteristic(),
                                      rig.link->OTAReadCharacteristic()));
    QTRY_COMPARE(rig.observer.failures.size(), 1);
    QCOMPARE(statusAtFailure, failedIn);
    QCOMPARE(rig.observer.failures.first().code, 10011);
    QCOMPARE(rig.observer.failures.first().domain, QString("response data code failed"));
    QCOMPARE(rig.observer.failures.first().message,
             QString("Code: 10011, response data code failed"));
    QCOMPARE(rig.engine.otaStatus(), quint64(OTAManagerTest::Failed));
    QVERIFY(!rig.engine.isUpdating());
    QVERIFY(!rig.observer.offMainThread);
    // The failing frame was the last one sent; later answers change nothing and send nothing.
    QCOMPARE(quint8(rig.mouse.frames().last().value.at(0)), opcode);
    const int sent = int(rig.mouse.frames().size());
    rig.engine._handleCharacteristicResponseData(QByteArray::fromHex("0000000000000300"));
    QCoreApplication::processEvents();
    QCOMPARE(rig.mouse.frames().size(), sent);
    QCOMPARE(rig.engine.otaStatus(), quint64(OTAManagerTest::Failed));
    QCOMPARE(rig.observer.completions, 0);
    QCOMPARE(rig.observer.failures.size(), 1);
}

// After a rejected base address the next answer is not read at all, so its failure code does not
// end the update.
void tst_OTAManagerTest::stateZeroReadsNoResultCode()
{
    Rig rig;
    rig.mouse.setRejectedBaseAddresses({0x00012345});
    rig.mouse.failFrame(FakeFirmwareMouse::kBaseRequest, 2);
    QVERIFY(rig.connect());
    QVERIFY(rig.start(imageOf(600)));
    QTRY_VERIFY(rig.observer.ended());
    QCOMPARE(rig.observer.completions, 1);
    QCOMPARE(rig.mouse.violations(), QStringList());
}

// Answers without a value acknowledge the erase, write and reboot frames; a base-address answer
// without one is taken as a rejected base address.
void tst_OTAManagerTest::shortAnswersAreAcknowledgements()
{
    Rig rig;
    rig.mouse.setSilentAfter(0);
    QVERIFY(rig.connect());
    const QByteArray image = imageOf(300);
    QVERIFY(rig.start(image));
    QTRY_COMPARE(rig.mouse.frames().size(), 1);
    OTAManagerTest &e = rig.engine;

    e._handleCharacteristicResponseData(QByteArray::fromHex("00"));
    QCOMPARE(e.otaStatus(), quint64(OTAManagerTest::Starting));
    QCOMPARE(rig.mouse.frames().size(), 2);                         // asked again
    e._handleCharacteristicResponseData(QByteArray::fromHex("01")); // not read in state 0
    QCOMPARE(rig.mouse.frames().size(), 3);
    e._handleCharacteristicResponseData(QByteArray::fromHex("0001000000000100"));
    QCOMPARE(e.otaStatus(), quint64(OTAManagerTest::Erasing));
    for (int i = 0; i < 4; ++i) // the erase, two writes, the reboot
        e._handleCharacteristicResponseData(QByteArray::fromHex("01000000"));
    QCOMPARE(e.otaStatus(), quint64(OTAManagerTest::Done));
    QTRY_COMPARE(rig.observer.completions, 1);

    const QList<FakeBleCentral::Write> frames = rig.mouse.frames();
    QCOMPARE(frames.size(), 3 + 1 + 2 + 1);
    QCOMPARE(frames.at(3).value, QByteArray::fromHex("03040000000100"));
    QCOMPARE(frames.at(4).value, OTAManagerTest::writeFrame(0x00010000, image.left(235)));
    QCOMPARE(frames.at(5).value, OTAManagerTest::writeFrame(0x000100EB, image.mid(235)));
    QCOMPARE(frames.at(6).value,
             OTAManagerTest::rebootFrame(300, FakeFirmwareMouse::checksum(image)));
}

void tst_OTAManagerTest::writeTypeFollowsTheCharacteristic_data()
{
    QTest::addColumn<int>("properties");
    QTest::addColumn<bool>("withResponse");
    QTest::newRow("write") << int(BleCharacteristic::Write) << true;
    QTest::newRow("write without response")
        << int(BleCharacteristic::WriteWithoutResponse) << false;
    QTest::newRow("both") << int(BleCharacteristic::Write | BleCharacteristic::WriteWithoutResponse)
                          << true;
}

void tst_OTAManagerTest::writeTypeFollowsTheCharacteristic()
{
    QFETCH(int, properties);
    QFETCH(bool, withResponse);
    Rig rig(0x00030000, properties);
    QVERIFY(rig.connect());
    QVERIFY(rig.start(imageOf(700)));
    QTRY_COMPARE(rig.observer.completions, 1);
    for (const FakeBleCentral::Write &w : rig.mouse.frames())
        QCOMPARE(w.withResponse, withResponse);
}

// A mouse that stops answering, or a characteristic that cannot be written, ends the update
// after the time limit instead of leaving it hanging.
void tst_OTAManagerTest::silentMouseFailsTheUpdate()
{
    {
        Rig rig(0x00030000, -1, 50);
        rig.mouse.setSilentAfter(3);
        QVERIFY(rig.connect());
        QVERIFY(rig.start(imageOf(5000)));
        QTRY_COMPARE(rig.observer.failures.size(), 1);
        QCOMPARE(rig.observer.failures.first().code, 10013);
        QCOMPARE(rig.mouse.frames().size(), 4);
        QCOMPARE(rig.engine.otaStatus(), quint64(OTAManagerTest::Failed));
    }
    {
        LogRecorder log;
        Rig rig(0x00030000, BleCharacteristic::Read, 50);
        QVERIFY(rig.connect());
        QVERIFY(rig.start(imageOf(5000)));
        QTRY_COMPARE(rig.observer.failures.size(), 1);
        QCOMPARE(rig.observer.failures.first().code, 10013);
        QVERIFY(rig.mouse.frames().isEmpty());
        QVERIFY(log.messages().contains(QString("该字段不可写！")));
    }
}

void tst_OTAManagerTest::refusedStarts()
{
    Rig rig;
    QVERIFY(rig.connect());
    // Without the update characteristics nothing starts.
    rig.engine.setBinData(imageOf(500));
    QVERIFY(!rig.engine.startUpdateOTA(rig.link->discoveredPeripheral(), std::nullopt,
                                       rig.link->OTAReadCharacteristic()));
    QVERIFY(!rig.engine.startUpdateOTA(std::nullopt, rig.link->OTAWriteCharacteristic(),
                                       rig.link->OTAReadCharacteristic()));
    QTRY_COMPARE(rig.observer.failures.size(), 2);
    QCOMPARE(rig.observer.failures.first().code, 10012);
    QCOMPARE(rig.observer.starts, 0);

    // A start while an update runs is refused and leaves that update alone.
    rig.observer.failures.clear();
    QVERIFY(rig.start(imageOf(2000)));
    QVERIFY(rig.engine.isUpdating());
    QVERIFY(!rig.engine.startUpdateOTA(rig.link->discoveredPeripheral(),
                                       rig.link->OTAWriteCharacteristic(),
                                       rig.link->OTAReadCharacteristic()));
    QTRY_VERIFY(rig.observer.ended());
    QCOMPARE(rig.observer.starts, 1);
    QCOMPARE(rig.observer.completions, 1);
    QCOMPARE(rig.mouse.violations(), QStringList());
    QVERIFY(rig.mouse.rebooted());
}

void tst_OTAManagerTest::imageThatDoesNotFitAboveTheBase()
{
    Rig rig(0xFFFF0000);
    QVERIFY(rig.connect());
    QVERIFY(rig.start(imageOf(65537)));
    QTRY_COMPARE(rig.observer.failures.size(), 1);
    QCOMPARE(rig.observer.failures.first().code, 10014);
    QCOMPARE(rig.mouse.framesWithOpcode(FakeFirmwareMouse::kErase).size(), 0);
}

void tst_OTAManagerTest::cancelledUpdateIgnoresAnswers()
{
    Rig rig;
    QVERIFY(rig.connect());
    rig.mouse.setHoldAnswers(true);
    QVERIFY(rig.start(imageOf(5000)));
    QTRY_COMPARE(rig.mouse.frames().size(), 1);
    QCOMPARE(rig.engine.otaStatus(), quint64(OTAManagerTest::WaitingForBaseAddress));
    rig.engine.cancelOTAUpdate();
    QCOMPARE(rig.engine.otaStatus(), quint64(OTAManagerTest::Cancelled));
    const int sent = int(rig.mouse.frames().size());
    rig.mouse.setHoldAnswers(false);
    QCoreApplication::processEvents(); // the answer that was held back
    rig.engine._handleCharacteristicResponseData(QByteArray::fromHex("0000000000000300"));
    QCOMPARE(rig.mouse.frames().size(), sent);
    QCOMPARE(rig.observer.completions + rig.observer.failures.size(), 0);
    QVERIFY(!rig.engine.isUpdating());
}

void tst_OTAManagerTest::vendorHelpers()
{
    QByteArray marked(364, '\0');
    marked.replace(359, 4, QByteArray::fromHex("51525251"));
    QVERIFY(OTAManagerTest::checkBinValidate(marked));
    QVERIFY(!OTAManagerTest::checkBinValidate(marked.left(363)));
    QVERIFY(!OTAManagerTest::checkBinValidate(QByteArray()));

    Rig rig;
    QVERIFY(rig.connect());
    rig.mouse.setSilentAfter(0);
    QVERIFY(rig.start(imageOf(10)));
    QTRY_COMPARE(rig.mouse.frames().size(), 1);
    const QByteArray data = imageOf(45);
    rig.engine.sendMsgWithSubPackage(data, *rig.link->discoveredPeripheral(),
                                     *rig.link->OTAWriteCharacteristic());
    QList<QByteArray> pieces;
    for (const FakeBleCentral::Write &w : rig.mouse.frames().mid(1))
        pieces << w.value;
    QCOMPARE(pieces, (QList<QByteArray>{data.left(20), data.mid(20, 20), data.mid(40)}));
}

QTEST_GUILESS_MAIN(tst_OTAManagerTest)
#include "tst_OTAManagerTest.moc"
