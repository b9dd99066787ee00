#include "foundation/NSStringEncryption.h"
#include "foundation/XVUserInfoData.h"
#include "platform/Platform.h"
#include "platform/UserDefaults.h"
#include "support/FakeClock.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

class tst_NSStringEncryption : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void digests_data();
    void digests();
    void digestsStopAtZeroByteWhereTheyShould();
    void hmacSha256Rfc4231_data();
    void hmacSha256Rfc4231();
    void fileMd5();
    void base64();
    void jsonDictionary();
    void urlEncode();
    void dateStringUsesCalendarYear_data();
    void dateStringUsesCalendarYear();
    void rfc1123AndTimeStampFollowTheClock();
    void macAddressOfConfiguredInterface();
    void deleteCharacters_data();
    void deleteCharacters();
    void punctuationWords();
    void hexAndBinary();
    void combineComponents();
};

void tst_NSStringEncryption::digests_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("md5");
    QTest::addColumn<QString>("sha256");
    // RFC 1321 and FIPS 180-2 vectors, plus non-ASCII text hashed as UTF-8.
    QTest::newRow("empty") << ""
                           << "d41d8cd98f00b204e9800998ecf8427e"
                           << "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855";
    QTest::newRow("abc") << "abc"
                         << "900150983cd24fb0d6963f7d28e17f72"
                         << "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";
    QTest::newRow("message digest")
        << "message digest"
        << "f96b697d7cb7938d525a2f31aaf161d0"
        << "f7846f55cf23e14eebeab5b4e1550cad5b509e3348fbc4efa3a1413d393cb650";
    QTest::newRow("utf-8") << QStringLiteral("你好") << "7eca689f0d3389d9dea66ae112e5cfd7"
                           << "670d9743542cae3ea7ebe36af56bd53648b0a1126162e78d81a32934a711302e";
}

void tst_NSStringEncryption::digests()
{
    QFETCH(QString, text);
    QFETCH(QString, md5);
    QFETCH(QString, sha256);
    QCOMPARE(xv_md5(text), md5);
    QCOMPARE(get32BitMD5String(text), md5);
    QCOMPARE(get16BitMD5String(text), md5.mid(8, 16));
    QCOMPARE(sha256Value(text), sha256);
}

void tst_NSStringEncryption::digestsStopAtZeroByteWhereTheyShould()
{
    const QString withZero = QStringLiteral("abc") + QChar(0) + QStringLiteral("def");
    QCOMPARE(xv_md5(withZero), xv_md5(QStringLiteral("abc")));
    QCOMPARE(sha256Value(withZero), sha256Value(QStringLiteral("abc")));
    QVERIFY(get32BitMD5String(withZero) != get32BitMD5String(QStringLiteral("abc")));
}

void tst_NSStringEncryption::hmacSha256Rfc4231_data()
{
    QTest::addColumn<QString>("secret");
    QTest::addColumn<QString>("content");
    QTest::addColumn<QByteArray>("macHex");
    QTest::newRow("case 1")
        << QString(20, QChar(0x0b)) << "Hi There"
        << QByteArray("b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7");
    QTest::newRow("case 2")
        << "Jefe"
        << "what do ya want for nothing?"
        << QByteArray("5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
}

void tst_NSStringEncryption::hmacSha256Rfc4231()
{
    QFETCH(QString, secret);
    QFETCH(QString, content);
    QFETCH(QByteArray, macHex);
    QCOMPARE(hmacSHA256WithSecret(secret, content),
             QString::fromLatin1(QByteArray::fromHex(macHex).toBase64()));
}

void tst_NSStringEncryption::fileMd5()
{
    TestEnvironment env;
    const QString path = env.dir() + QStringLiteral("/image.bin");
    QCOMPARE(getFileMD5StrFromPath(path), QString(""));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QByteArray("abc"));
    f.close();
    QCOMPARE(getFileMD5StrFromPath(path), QString("900150983cd24fb0d6963f7d28e17f72"));
}

void tst_NSStringEncryption::base64()
{
    const QString text = QStringLiteral("语音 mouse?");
    QCOMPARE(base64EncodeString(QStringLiteral("Man")), QString("TWFu"));
    QCOMPARE(xv_base64EncodeString(QStringLiteral("Ma")), QString("TWE="));
    QCOMPARE(base64DecodeString(base64EncodeString(text)), std::optional<QString>(text));
    QCOMPARE(xv_base64DecodeString(QStringLiteral("TWE=")), std::optional<QString>("Ma"));
    // Not Base64 at all, and Base64 of bytes that are not UTF-8.
    QVERIFY(!base64DecodeString(QStringLiteral("@@@@")).has_value());
    QVERIFY(!xv_base64DecodeString(QStringLiteral("/w==")).has_value());
}

void tst_NSStringEncryption::jsonDictionary()
{
    const auto map = dictionaryWithJsonString(QStringLiteral("{\"code\":0,\"data\":{\"a\":[1]}}"));
    QVERIFY(map.has_value());
    QCOMPARE(map->value("code").toInt(), 0);
    QCOMPARE(map->value("data").toMap().value("a").toList().size(), 1);
    QVERIFY(!dictionaryWithJsonString(QString()).has_value());
    QVERIFY(!dictionaryWithJsonString(QStringLiteral("{\"a\":")).has_value());
    QVERIFY(!dictionaryWithJsonString(QStringLiteral("[1,2]")).has_value());
}

void tst_NSStringEncryption::urlEncode()
{
    QCOMPARE(mm_urlencode(QStringLiteral("a b/é")), QString("a+b%2F%C3%A9"));
    QCOMPARE(mm_urlencode(QStringLiteral("AZaz09.-_~")), QString("AZaz09.-_~"));
    QCOMPARE(mm_urlencode(QStringLiteral("%&=?+")), QString("%25%26%3D%3F%2B"));
}

void tst_NSStringEncryption::dateStringUsesCalendarYear_data()
{
    QTest::addColumn<QDateTime>("local");
    QTest::addColumn<QString>("expected");
    // Both days belong to the neighbouring ISO week-based year.
    QTest::newRow("2025-12-29") << QDateTime(QDate(2025, 12, 29), QTime(8, 5, 9), Qt::LocalTime)
                                << "20251229080509";
    QTest::newRow("2021-01-01") << QDateTime(QDate(2021, 1, 1), QTime(23, 59, 59), Qt::LocalTime)
                                << "20210101235959";
}

void tst_NSStringEncryption::dateStringUsesCalendarYear()
{
    QFETCH(QDateTime, local);
    QFETCH(QString, expected);
    TestEnvironment env;
    Platform::install<Clock>(std::make_unique<FakeClock>(local));
    QCOMPARE(xv_getCurrentDateString(), expected);
}

void tst_NSStringEncryption::rfc1123AndTimeStampFollowTheClock()
{
    TestEnvironment env;
    auto fake =
        std::make_unique<FakeClock>(QDateTime(QDate(2026, 12, 8), QTime(1, 34, 17), Qt::UTC));
    FakeClock *clock = fake.get();
    Platform::install<Clock>(std::move(fake));
    QCOMPARE(xv_rfc1123String(), QString("Tue, 08 Dec 2026 01:34:17 GMT"));
    const qint64 seconds =
        QDateTime(QDate(2026, 12, 8), QTime(1, 34, 17), Qt::UTC).toSecsSinceEpoch();
    clock->advanceMs(999); // the fraction is cut off
    QCOMPARE(xv_getCurrentTimeStamp(), QString::number(seconds));
}

void tst_NSStringEncryption::macAddressOfConfiguredInterface()
{
    TestEnvironment env;
    // The loopback interface always exists and has an all-zero hardware address on Linux.
    env.defaults()->setString(QStringLiteral("lo"), QStringLiteral("macAddressInterfaceKey"));
    QCOMPARE(xv_getMacAddress(), std::optional<QString>("00:00:00:00:00:00"));
    env.defaults()->setString(QStringLiteral("no-such-if0"),
                              QStringLiteral("macAddressInterfaceKey"));
    QVERIFY(!xv_getMacAddress().has_value());
    QCOMPARE(xv_getIpv4Address(), QString());

    // Whatever the default interface is, the form is six upper-case pairs.
    env.defaults()->removeObjectForKey(QStringLiteral("macAddressInterfaceKey"));
    const auto mac = xv_getMacAddress();
    if (mac)
        QVERIFY(QRegularExpression("^([0-9A-F]{2}:){5}[0-9A-F]{2}$").match(*mac).hasMatch());
}

void tst_NSStringEncryption::deleteCharacters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("both ends") << QStringLiteral("？你好。") << QStringLiteral("你好");
    QTest::newRow("inside stays") << QStringLiteral("你。好") << QStringLiteral("你。好");
    QTest::newRow("quote and backslash") << QStringLiteral("\"\\打开#") << QStringLiteral("打开");
    QTest::newRow("only marks") << QStringLiteral("。。..") << QString("");
}

void tst_NSStringEncryption::deleteCharacters()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(::deleteCharacters(text), std::optional<QString>(expected));
    QVERIFY(!::deleteCharacters(QString()).has_value());
}

void tst_NSStringEncryption::punctuationWords()
{
    TestEnvironment env;
    XVUserInfoData *store = XVUserInfoData::sharedXVUserInfoData();
    const bool before = store->sprtPuncSwitch();
    store->setSprtPuncSwitch(true);
    QCOMPARE(puncMapByPuncStr(QStringLiteral("逗号")), QStringLiteral("逗号"));
    store->setSprtPuncSwitch(false);
    QCOMPARE(puncMapByPuncStr(QStringLiteral("逗号")), QStringLiteral("，"));
    QCOMPARE(puncMapByPuncStr(QStringLiteral("省略号")), QStringLiteral("......"));
    QCOMPARE(puncMapByPuncStr(QStringLiteral("逗号逗号")), QStringLiteral("逗号逗号"));
    store->setSprtPuncSwitch(before);

    QVERIFY(punctuationComparison(QStringLiteral("？")));
    QVERIFY(punctuationComparison(QStringLiteral("!")));
    QVERIFY(!punctuationComparison(QStringLiteral("、")));
    QVERIFY(!punctuationComparison(QStringLiteral("。。")));
}

void tst_NSStringEncryption::hexAndBinary()
{
    QCOMPARE(getBinaryByHex(QStringLiteral("1f")), QString("00011111"));
    QCOMPARE(getBinaryByHex(QStringLiteral("A-z0")), QString("10100000"));
    QCOMPARE(convertDecimalSystemFromBinarySystem(QStringLiteral("00011111")), QString("31"));
    QCOMPARE(convertDecimalSystemFromBinarySystem(QStringLiteral("12")), QString("4"));
    QCOMPARE(convertHexStrToData(QStringLiteral("abc")),
             std::optional<QByteArray>(QByteArray("\x0a\xbc", 2)));
    QCOMPARE(convertHexStrToData(QStringLiteral("00FF")),
             std::optional<QByteArray>(QByteArray("\x00\xff", 2)));
    QVERIFY(!convertHexStrToData(QString()).has_value());
}

void tst_NSStringEncryption::combineComponents()
{
    QCOMPARE(mm_stringByCombineComponents({"a", "b", "c"}, QStringLiteral(",")),
             std::optional<QString>("a,b,c"));
    QCOMPARE(mm_stringByCombineComponents({"a", "b", "c"}, QString()),
             std::optional<QString>("abc"));
    QVERIFY(!mm_stringByCombineComponents({}, QStringLiteral(",")).has_value());
}

QTEST_GUILESS_MAIN(tst_NSStringEncryption)
#include "tst_NSStringEncryption.moc"
