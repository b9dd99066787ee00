#include "foundation/XVUserInfoData.h"
#include "foundation/net/XVStatisticalEventModel.h"
#include "platform/UserDefaults.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

namespace {
struct Record
{
    QString id;
    QString name;
    QString info;
};

// A store on the environment's settings file whose statistics records land in `records`.
std::unique_ptr<XVUserInfoData> makeStore(QList<Record> *records)
{
    return std::make_unique<XVUserInfoData>(nullptr, [records](const XVStatisticalEventModel &m) {
        records->append({m.eventTypeId, m.eventTypeName, m.eventInfo});
    });
}

const QStringList kPersistentKeys = {
    "bootUpSwitchKey",     "wordInputSwitchKey",   "sprtPuncSwitchKey", "MagnifyingSwitchKey",
    "captionWordColorKey", "digitalLaserColorKey", "largeNumKey",       "NoRemindVersionKey"};
} // namespace

class tst_XVUserInfoData : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void firstLaunchDefaults();
    void unchangedValueWritesNothing();
    void switchesWriteAndRecordStatistics_data();
    void switchesWriteAndRecordStatistics();
    void settingsSurviveARestart();
    void damagedSettingsGiveDefaults_data();
    void damagedSettingsGiveDefaults();
    void dpiLists();
    void dpiCodeToIndex_data();
    void dpiCodeToIndex();
    void dpiIndexToCode_data();
    void dpiIndexToCode();
};

void tst_XVUserInfoData::firstLaunchDefaults()
{
    TestEnvironment env;
    QList<Record> records;
    auto store = makeStore(&records);
    QCOMPARE(store->bootUpSwitch(), false);
    QCOMPARE(store->wordInputSwitch(), false);
    QCOMPARE(store->sprtPuncSwitch(), true);
    QCOMPARE(store->MagnifyingSwitch(), false);
    QCOMPARE(store->captionWordColor(), QColor(Qt::red));
    QCOMPARE(store->digitalLaserColor(), QColor(Qt::red));
    QCOMPARE(store->largeNum(), 1.5);
    QCOMPARE(store->NoRemindVersion(), QString(""));
    QVERIFY(QRegularExpression("^[0-9a-f]{32}$").match(store->clientID()).hasMatch());
    QVERIFY(store->clientID() != makeStore(&records)->clientID());
    // The accessors that read the store directly have their own fallbacks.
    QCOMPARE(store->getCaptionWordColor(), QColor(Qt::yellow));
    QCOMPARE(store->getDigitalLaserColor(), QColor(Qt::red));
    // Defaults live in memory only.
    for (const QString &key : kPersistentKeys)
        QVERIFY2(!env.defaults()->contains(key), qPrintable(key));
    QVERIFY(records.isEmpty());
}

void tst_XVUserInfoData::unchangedValueWritesNothing()
{
    TestEnvironment env;
    QList<Record> records;
    auto store = makeStore(&records);
    store->setBootUpSwitch(false);
    store->setWordInputSwitch(false);
    store->setSprtPuncSwitch(true);
    store->setMagnifyingSwitch(false);
    store->setCaptionWordColor(QColor(Qt::red));
    store->setDigitalLaserColor(QColor(255, 0, 0));
    store->setLargeNum(1.5);
    store->setNoRemindVersion(QString(""));
    for (const QString &key : kPersistentKeys)
        QVERIFY2(!env.defaults()->contains(key), qPrintable(key));
    QVERIFY(records.isEmpty());
}

void tst_XVUserInfoData::switchesWriteAndRecordStatistics_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("idOn");
    QTest::addColumn<QString>("idOff");
    QTest::newRow("boot up") << "bootUpSwitchKey" << QStringLiteral("开机自启开关") << "19"
                             << "19";
    QTest::newRow("word input") << "wordInputSwitchKey" << QStringLiteral("划词翻译开关") << "11"
                                << "12";
    QTest::newRow("punctuation") << "sprtPuncSwitchKey" << QStringLiteral("识别带标点开关") << "15"
                                 << "16";
    QTest::newRow("magnifier") << "MagnifyingSwitchKey" << QString() << ""
                               << "";
}

void tst_XVUserInfoData::switchesWriteAndRecordStatistics()
{
    QFETCH(QString, key);
    QFETCH(QString, name);
    QFETCH(QString, idOn);
    QFETCH(QString, idOff);
    TestEnvironment env;
    QList<Record> records;
    auto store = makeStore(&records);
    const QHash<QString, std::function<void(bool)>> setters = {
        {"bootUpSwitchKey", [&](bool on) { store->setBootUpSwitch(on); }},
        {"wordInputSwitchKey", [&](bool on) { store->setWordInputSwitch(on); }},
        {"sprtPuncSwitchKey", [&](bool on) { store->setSprtPuncSwitch(on); }},
        {"MagnifyingSwitchKey", [&](bool on) { store->setMagnifyingSwitch(on); }},
    };
    const bool initial = env.defaults()->boolForKey(key, key == "sprtPuncSwitchKey");
    const auto set = setters.value(key);

    set(!initial);
    set(!initial); // unchanged: no second write or record
    set(initial);
    QCOMPARE(env.reopenDefaults()->objectForKey(key), QVariant(initial));
    if (name.isEmpty()) {
        QVERIFY(records.isEmpty());
        return;
    }
    QCOMPARE(records.size(), 2);
    const auto idFor = [&](bool on) { return on ? idOn : idOff; };
    const auto infoFor = [](bool on) { return on ? QStringLiteral("开") : QStringLiteral("关"); };
    QCOMPARE(records[0].name, name);
    QCOMPARE(records[0].id, idFor(!initial));
    QCOMPARE(records[0].info, infoFor(!initial));
    QCOMPARE(records[1].id, idFor(initial));
    QCOMPARE(records[1].info, infoFor(initial));
}

void tst_XVUserInfoData::settingsSurviveARestart()
{
    TestEnvironment env;
    QList<Record> records;
    {
        auto store = makeStore(&records);
        store->setBootUpSwitch(true);
        store->setWordInputSwitch(true);
        store->setSprtPuncSwitch(false);
        store->setMagnifyingSwitch(true);
        store->setCaptionWordColor(QColor(0x12, 0x34, 0x56, 0x78));
        store->setDigitalLaserColor(QColor(Qt::green));
        store->setLargeNum(2.0);
        store->setNoRemindVersion(QStringLiteral("1.2.3"));
    }
    QCOMPARE(env.defaults()->stringForKey("captionWordColorKey"), QString("#12345678"));

    env.reopenDefaults();
    auto reopened = makeStore(&records);
    QCOMPARE(reopened->bootUpSwitch(), true);
    QCOMPARE(reopened->wordInputSwitch(), true);
    QCOMPARE(reopened->sprtPuncSwitch(), false);
    QCOMPARE(reopened->MagnifyingSwitch(), true);
    QCOMPARE(reopened->captionWordColor(), QColor(0x12, 0x34, 0x56, 0x78));
    QCOMPARE(reopened->getCaptionWordColor(), QColor(0x12, 0x34, 0x56, 0x78));
    QCOMPARE(reopened->digitalLaserColor(), QColor(Qt::green));
    QCOMPARE(reopened->largeNum(), 2.0);
    QCOMPARE(reopened->NoRemindVersion(), QString("1.2.3"));
}

void tst_XVUserInfoData::damagedSettingsGiveDefaults_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("truncated") << QByteArray("{\"bootUpSwitchKey\": true, \"largeNumKey\": 2");
    QTest::newRow("not json") << QByteArray("\x00\x01garbage", 9);
    QTest::newRow("wrong types") << QByteArray(
        "{\"bootUpSwitchKey\": \"yes\", \"sprtPuncSwitchKey\": [false], \"largeNumKey\": \"2\","
        " \"captionWordColorKey\": \"blue\", \"digitalLaserColorKey\": 5,"
        " \"NoRemindVersionKey\": 1.5, \"clientIDKey\": {}}");
}

void tst_XVUserInfoData::damagedSettingsGiveDefaults()
{
    QFETCH(QByteArray, content);
    TestEnvironment env;
    {
        QFile f(env.settingsPath());
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
    }
    env.reopenDefaults();
    QList<Record> records;
    auto store = makeStore(&records);
    QCOMPARE(store->bootUpSwitch(), false);
    QCOMPARE(store->sprtPuncSwitch(), true);
    QCOMPARE(store->captionWordColor(), QColor(Qt::red));
    QCOMPARE(store->digitalLaserColor(), QColor(Qt::red));
    QCOMPARE(store->largeNum(), 1.5);
    QCOMPARE(store->NoRemindVersion(), QString(""));
    QCOMPARE(store->clientID().size(), 32);

    // The store keeps working: a change is written and read back.
    store->setBootUpSwitch(true);
    env.reopenDefaults();
    QCOMPARE(makeStore(&records)->bootUpSwitch(), true);
}

void tst_XVUserInfoData::dpiLists()
{
    TestEnvironment env;
    QList<Record> records;
    auto store = makeStore(&records);
    const QStringList type1 = {"600dpi", "800dpi", "1000dpi", "1200dpi", "1600dpi"};
    QCOMPARE(store->getMouseDpiArray(), type1);
    store->setMouseDpiArrayWithType(7);
    QCOMPARE(store->getMouseDpiArray(), QStringList({"400dpi", "500dpi", "600dpi", "800dpi",
                                                     "1000dpi", "1200dpi", "1600dpi"}));
    store->setMouseDpiArrayWithType(0);
    store->setMouseDpiArrayWithType(8);
    store->setMouseDpiArrayWithType(-1);
    QCOMPARE(store->getMouseDpiArray().size(), 7);
    store->setMouseDpiArrayWithType(6);
    QCOMPARE(store->getMouseDpiArray(),
             QStringList({"800dpi", "1200dpi", "1600dpi", "2400dpi", "3200dpi", "4000dpi"}));
}

void tst_XVUserInfoData::dpiCodeToIndex_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("index");
    const QList<int> type2 = {32, 37, 42, 48, 54, 63};
    const QList<int> type6 = {13, 20, 27, 40, 54, 67};
    for (int i = 0; i < 6; ++i) {
        QTest::addRow("type 2 code %d", type2[i]) << 2 << type2[i] << i;
        QTest::addRow("type 6 code %d", type6[i]) << 6 << type6[i] << i;
    }
    QTest::newRow("type 2 unknown code") << 2 << 33 << 0;
    QTest::newRow("type 6 unknown code") << 6 << 99 << 0;
    QTest::newRow("type 6 code 2") << 6 << 2 << 2;
    QTest::newRow("type 5 code 3") << 5 << 3 << 0;
    QTest::newRow("type 5 code 6") << 5 << 6 << 3;
    QTest::newRow("type 5 code below table") << 5 << 1 << 0;
    QTest::newRow("type 1 code itself") << 1 << 4 << 4;
    QTest::newRow("type 1 negative code") << 1 << -3 << 0;
}

void tst_XVUserInfoData::dpiCodeToIndex()
{
    QFETCH(int, type);
    QFETCH(int, code);
    QFETCH(int, index);
    TestEnvironment env;
    QList<Record> records;
    auto store = makeStore(&records);
    store->mouseInfoItem()->setType(type);
    QCOMPARE(store->getIndexWithDpiNum(code), index);
}

void tst_XVUserInfoData::dpiIndexToCode_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("code");
    QTest::newRow("type 2 first") << 2 << 0 << 32;
    QTest::newRow("type 2 last") << 2 << 5 << 63;
    QTest::newRow("type 2 beyond") << 2 << 6 << 6;
    QTest::newRow("type 5") << 5 << 3 << 6;
    QTest::newRow("type 6 first") << 6 << 0 << 13;
    QTest::newRow("type 6 last") << 6 << 5 << 67;
    QTest::newRow("type 6 negative") << 6 << -1 << -1;
    QTest::newRow("type 3") << 3 << 2 << 2;
}

void tst_XVUserInfoData::dpiIndexToCode()
{
    QFETCH(int, type);
    QFETCH(int, index);
    QFETCH(int, code);
    TestEnvironment env;
    QList<Record> records;
    auto store = makeStore(&records);
    store->mouseInfoItem()->setType(type);
    QCOMPARE(store->getDpiNumWithIndex(index), code);
}

QTEST_GUILESS_MAIN(tst_XVUserInfoData)
#include "tst_XVUserInfoData.moc"
