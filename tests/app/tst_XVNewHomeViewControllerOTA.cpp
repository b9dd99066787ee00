#include "app/XVNewHomeViewControllerOTA.h"
#include "device/BLEModel.h"
#include "device/BLETool.h"
#include "device/SBCUtil.h"
#include "device/XVHidHelper.h"
#include "device/ota/OTAManagerTest.h"
#include "device/ota/firmwareCheckUpdateInfo.h"
#include "foundation/XVMouseInfoItem.h"
#include "foundation/XVUserInfoData.h"
#include "platform/NotificationCenter.h"
#include "platform/UserDefaults.h"
#include "support/FakeBleCentral.h"
#include "support/FakeFirmwareMouse.h"
#include "support/HttpTestPeer.h"
#include "support/TestEnvironment.h"

#include <QCryptographicHash>
#include <QFile>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {
const QString kMouse = QStringLiteral("C0:FF:EE:00:00:01");

// The device page's update button and bar on a link to the fake adapter, the mouse's boot
// loader, the file storage on a local peer, and a voice session whose message callback counts.
struct Rig
{
    TestEnvironment env;
    HttpTestPeer peer;
    FakeBleCentral central;
    NotificationCenter nc;
    XVUserInfoData info{env.defaults()};
    SBCUtil sbc;
    BLETool tool{&info, &nc, &sbc};
    XVHidHelper helper;
    FakeFirmwareMouse mouse{central, kMouse};
    std::unique_ptr<BLEModel> link;
    OTAManagerTest engine;
    firmwareCheckUpdateInfo checker{&info};
    QWidget window;
    QPushButton *button = new QPushButton(&window);
    QProgressBar *bar = new QProgressBar(&window);
    std::unique_ptr<XVNewHomeViewControllerOTA> page;
    QByteArray image;
    int voiceMessages = 0;

    explicit Rig(bool mouseConnected = true, int timeoutMs = 10000)
        : engine(&central, OTAManagerTest::Timing{timeoutMs})
    {
        env.defaults()->setString(peer.baseUrl(), QStringLiteral("server/firmwareStorageURL"));
        tool.bleEventCallBack(
            [this](qint32, const QString &, const QByteArray &) { ++voiceMessages; });
        // The mouse reports model 1 with firmware 7; without it the record says the same.
        info.mouseInfoItem()->setDualModeDeviceType(1);
        info.mouseInfoItem()->setSoftwareVersion(QStringLiteral("7"));
        if (mouseConnected)
            central.addMouse(kMouse, QStringLiteral("Lumora M1"));
        button->setVisible(false);
        bar->setVisible(false);
        link = std::make_unique<BLEModel>(&central, &tool, &helper, &info, &nc,
                                          BLEModel::Timing{10, 10, 10});
        page = std::make_unique<XVNewHomeViewControllerOTA>(
            button, bar, XVNewHomeViewControllerOTA::Parts{&checker, &engine, link.get(), &tool});
        serve(QByteArray("LUMORA-T410-8").repeated(400));
    }
    void serve(const QByteArray &img)
    {
        image = img;
        const QByteArray md5 = QCryptographicHash::hash(img, QCryptographicHash::Md5).toHex();
        peer.setReply("/fw/T410_v8.bin", {200, "application/octet-stream", img});
        peer.setReply("/OTA/ota_T410.xml",
                      {200, "text/xml",
                       "<ota><version>8</version><url>" + peer.url("/fw/T410_v8.bin").toUtf8() +
                           "</url><md5>" + md5 + "</md5></ota>"});
    }
    bool connected()
    {
        return QTest::qWaitFor(
            [this] { return link->connected() && !info.mouseInfoItem()->sn().isEmpty(); });
    }
    bool offer()
    {
        QSignalSpy done(&checker, &firmwareCheckUpdateInfo::checkFinished);
        page->checkIfFirmwareVersionShouldUpdate();
        return done.wait(10000);
    }
    bool shows(const QString &title, bool enabled) const
    {
        return !button->isHidden() && button->text() == title && button->isEnabled() == enabled;
    }
    // A key message of the mouse reaches the voice session (or not).
    bool voiceHears()
    {
        const int before = voiceMessages;
        if (!central.notify(kMouse, FakeBleCentral::keyMessage(0x21)))
            return false;
        QCoreApplication::processEvents(); // the notification is queued
        return voiceMessages > before;
    }
};
} // namespace

class tst_XVNewHomeViewControllerOTA : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void offerStartRunFinish();
    void failures_data();
    void failures();
};

void tst_XVNewHomeViewControllerOTA::offerStartRunFinish()
{
    Rig rig;
    QVERIFY(rig.connected());
    QVERIFY(rig.button->isHidden()); // no offer
    QVERIFY(rig.offer());
    QVERIFY(rig.shows("更新", true)); // offered
    QVERIFY(rig.page->OTABinPath().endsWith("/firmware/T410_v8.bin"));

    rig.mouse.setHoldAnswers(true);
    rig.button->click();
    // Running: the button waits, the bar starts at 0.
    QVERIFY(rig.shows("升级中", false));
    QVERIFY(rig.page->isUpdating());
    QVERIFY(!rig.bar->isHidden());
    QCOMPARE(rig.bar->value(), 0);
    QCOMPARE(rig.bar->maximum(), 100);
    QTRY_COMPARE(rig.mouse.frames().size(), 1);
    QVERIFY(rig.link->isOTAWorking());

    // Meanwhile: the mouse's messages do not start voice sessions, a second start is refused,
    // and a new offer leaves the button alone.
    QVERIFY(!rig.voiceHears());
    rig.page->OTABtnClick(rig.button);
    rig.page->OTAActionFunction();
    QVERIFY(rig.offer());
    QVERIFY(rig.shows("升级中", false));
    QCOMPARE(rig.mouse.frames().size(), 1);

    rig.mouse.setHoldAnswers(false);
    QTRY_VERIFY(rig.shows("升级完成", false)); // finished
    QVERIFY(rig.bar->isHidden());
    QVERIFY(!rig.page->isUpdating());
    QVERIFY(rig.mouse.rebooted());
    QCOMPARE(rig.mouse.image(), rig.image);
    QCOMPARE(rig.mouse.violations(), QStringList());
    // The link is given back and the voice session hears the mouse again.
    QVERIFY(!rig.link->isOTAWorking());
    QTRY_VERIFY(!rig.central.isNotifying(kMouse, FakeBleCentral::otaReadCharacteristic()));
    QVERIFY(rig.voiceHears());

    // Until a check finds a newer image again.
    QVERIFY(rig.offer());
    QVERIFY(rig.shows("更新", true));
}

void tst_XVNewHomeViewControllerOTA::failures_data()
{
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<QString>("title");
    QTest::newRow("mouse only on the USB receiver") << "no link"
                                                    << "错误:202";
    QTest::newRow("empty image") << "empty"
                                 << "错误:201";
    QTest::newRow("image gone") << "gone"
                                << "错误:201";
    QTest::newRow("mouse refuses a frame") << "refused"
                                           << "错误:10011";
    QTest::newRow("mouse falls silent") << "silent"
                                        << "错误:10013";
}

void tst_XVNewHomeViewControllerOTA::failures()
{
    QFETCH(QString, scenario);
    QFETCH(QString, title);
    Rig rig(scenario != "no link", scenario == "silent" ? 50 : 10000);
    if (scenario == "no link")
        QTRY_VERIFY(rig.central.retrieveCount() > 0);
    else
        QVERIFY(rig.connected());
    if (scenario == "empty")
        rig.serve(QByteArray());
    if (scenario == "refused")
        rig.mouse.failFrame(FakeFirmwareMouse::kWrite, 3);
    if (scenario == "silent")
        rig.mouse.setSilentAfter(4);
    QVERIFY(rig.offer());
    QVERIFY(rig.shows("更新", true));
    if (scenario == "gone")
        QVERIFY(QFile::remove(rig.page->OTABinPath()));

    rig.button->click();
    QTRY_VERIFY(rig.shows(title, true)); // failed: the user may press again
    QVERIFY(!rig.page->isUpdating());
    QVERIFY(!rig.link->isOTAWorking());
    const bool engineRan = scenario == "refused" || scenario == "silent";
    QCOMPARE(!rig.mouse.frames().isEmpty(), engineRan);
    // The bar keeps its last state.
    QCOMPARE(!rig.bar->isHidden(), engineRan);
    if (scenario != "no link")
        QVERIFY(rig.voiceHears());

    // From failed, the button starts again with the same image.
    if (scenario == "refused") {
        rig.button->click();
        QTRY_VERIFY(rig.shows("升级完成", false));
        QCOMPARE(rig.mouse.image(), rig.image);
    }
}

QTEST_MAIN(tst_XVNewHomeViewControllerOTA)
#include "tst_XVNewHomeViewControllerOTA.moc"
