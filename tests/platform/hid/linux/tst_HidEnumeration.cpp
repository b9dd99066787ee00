#include "platform/hid/linux/HidEnumeration.h"

#include <QTest>

namespace {
HidDeviceInfo node(const QString &path, quint16 usagePage, const QString &maker = "Lumora")
{
    HidDeviceInfo info;
    info.path = path;
    info.vendorId = 0x1915;
    info.productId = 0x1025;
    info.primaryUsagePage = usagePage;
    info.manufacturer = maker;
    return info;
}

// "path:usagePage" for each entry, sorted.
QStringList describe(QList<HidDeviceInfo> list)
{
    QStringList out;
    for (const HidDeviceInfo &d : list)
        out << QStringLiteral("%1:%2").arg(d.path).arg(d.primaryUsagePage, 0, 16);
    out.sort();
    return out;
}
} // namespace

class tst_HidEnumeration : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void present_data();
    void present();
    void changes_data();
    void changes();
};

void tst_HidEnumeration::present_data()
{
    QTest::addColumn<QList<HidDeviceInfo>>("listed");
    QTest::addColumn<QString>("manufacturer");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("nothing listed") << QList<HidDeviceInfo>{} << "Lumora" << QStringList{};
    QTest::newRow("one node per usage: the receiver's page wins, listed last")
        << QList<HidDeviceInfo>{node("/dev/hidraw1", 0x0001), node("/dev/hidraw1", 0x000c),
                                node("/dev/hidraw1", 0xff03)}
        << "Lumora" << QStringList{"/dev/hidraw1:ff03"};
    QTest::newRow("the receiver's page wins, listed first")
        << QList<HidDeviceInfo>{node("/dev/hidraw1", 0xff03), node("/dev/hidraw1", 0x0001)}
        << "Lumora" << QStringList{"/dev/hidraw1:ff03"};
    QTest::newRow("without the receiver's page the first usage stays")
        << QList<HidDeviceInfo>{node("/dev/hidraw2", 0x0001), node("/dev/hidraw2", 0x000c)}
        << "Lumora" << QStringList{"/dev/hidraw2:1"};
    QTest::newRow("other makers are left out")
        << QList<HidDeviceInfo>{node("/dev/hidraw1", 0xff03), node("/dev/hidraw3", 0xff03, "Other")}
        << "Lumora" << QStringList{"/dev/hidraw1:ff03"};
    QTest::newRow("no maker given: every node")
        << QList<HidDeviceInfo>{node("/dev/hidraw1", 0xff03), node("/dev/hidraw3", 0x0001, "Other")}
        << "" << QStringList{"/dev/hidraw1:ff03", "/dev/hidraw3:1"};
}

void tst_HidEnumeration::present()
{
    QFETCH(QList<HidDeviceInfo>, listed);
    QFETCH(QString, manufacturer);
    QFETCH(QStringList, expected);
    QCOMPARE(describe(hidDevicesPresent(listed, manufacturer).values()), expected);
}

void tst_HidEnumeration::changes_data()
{
    QTest::addColumn<QStringList>("known");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("removed");
    QTest::addColumn<QStringList>("attached");

    QTest::newRow("first enumeration")
        << QStringList{} << QStringList{"/a", "/b"} << QStringList{} << QStringList{"/a", "/b"};
    QTest::newRow("unchanged") << QStringList{"/a"} << QStringList{"/a"} << QStringList{}
                               << QStringList{};
    QTest::newRow("unplugged") << QStringList{"/a", "/b"} << QStringList{"/b"} << QStringList{"/a"}
                               << QStringList{};
    QTest::newRow("replugged on another node")
        << QStringList{"/a"} << QStringList{"/c"} << QStringList{"/a"} << QStringList{"/c"};
    QTest::newRow("everything gone")
        << QStringList{"/b", "/a"} << QStringList{} << QStringList{"/a", "/b"} << QStringList{};
}

void tst_HidEnumeration::changes()
{
    QFETCH(QStringList, known);
    QFETCH(QStringList, present);
    QFETCH(QStringList, removed);
    QFETCH(QStringList, attached);
    QHash<QString, HidDeviceInfo> before, now;
    for (const QString &path : known)
        before.insert(path, node(path, 0xff03, "before"));
    for (const QString &path : present)
        now.insert(path, node(path, 0xff03, "now"));

    const HidEnumerationChanges changes = hidEnumerationChanges(before, now);
    QStringList removedPaths, attachedPaths;
    for (const HidDeviceInfo &d : changes.removed) {
        removedPaths << d.path;
        QCOMPARE(d.manufacturer, QStringLiteral("before")); // reported as it was known
    }
    for (const HidDeviceInfo &d : changes.attached)
        attachedPaths << d.path;
    QCOMPARE(removedPaths, removed);
    QCOMPARE(attachedPaths, attached);
}

QTEST_APPLESS_MAIN(tst_HidEnumeration)
#include "tst_HidEnumeration.moc"
