#include "device/ota/FRIBinFileCheck.h"
#include "device/ota/FRIConvert.h"

#include <QTest>

// The vendor's hex conversions and the checksum the reboot frame carries.
class tst_FRIConvert : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void hexTextToBytes_data();
    void hexTextToBytes();
    void bytesAndNumbersToText();
    void littleEndianPieces();
    void engineFieldRecipes_data();
    void engineFieldRecipes();
    void checksum_data();
    void checksum();
};

void tst_FRIConvert::hexTextToBytes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("prefixed"); // prexHexStrToData, else noPrexHexStrToData
    QTest::addColumn<bool>("some");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("prefixed one byte") << "0x01" << true << true << QByteArray::fromHex("01");
    QTest::newRow("two characters are too few") << "01" << true << false << QByteArray();
    QTest::newRow("null text") << QString() << true << false << QByteArray();
    QTest::newRow("every prefix removed")
        << "0x0A0Xff0x10" << true << true << QByteArray::fromHex("0aff10");
    QTest::newRow("trailing odd digit ignored")
        << "0x123" << true << true << QByteArray::fromHex("12");
    QTest::newRow("non-hex piece reads its leading digits")
        << "0x1g" << true << true << QByteArray::fromHex("01");
    QTest::newRow("plain with spaces") << "0a ff 1" << false << true << QByteArray::fromHex("0aff");
    QTest::newRow("plain empty") << "" << false << true << QByteArray();
}

void tst_FRIConvert::hexTextToBytes()
{
    QFETCH(QString, text);
    QFETCH(bool, prefixed);
    QFETCH(bool, some);
    QFETCH(QByteArray, bytes);
    const std::optional<QByteArray> got =
        prefixed ? FRIConvert::prexHexStrToData(text) : FRIConvert::noPrexHexStrToData(text);
    QCOMPARE(got.has_value(), some);
    if (some)
        QCOMPARE(*got, bytes);
}

void tst_FRIConvert::bytesAndNumbersToText()
{
    QCOMPARE(FRIConvert::noPrexHexStrFromData(QByteArray::fromHex("0aff")), QString("0aff"));
    QCOMPARE(FRIConvert::prexHexStrFromData(QByteArray::fromHex("0aff")), QString("0x0aff"));
    QCOMPARE(FRIConvert::noPrexHexStrFromData({}), QString(""));

    QCOMPARE(FRIConvert::noPrexHexStrFromDecimal(0), QString("00"));
    QCOMPARE(FRIConvert::noPrexHexStrFromDecimal(10), QString("0A"));
    QCOMPARE(FRIConvert::noPrexHexStrFromDecimal(235), QString("EB"));
    QCOMPARE(FRIConvert::noPrexHexStrFromDecimal(4096), QString("1000"));
    // At most nine digits: higher ones are dropped.
    QCOMPARE(FRIConvert::noPrexHexStrFromDecimal(0x123456789ALL), QString("23456789A"));
    QCOMPARE(FRIConvert::noPrexHexStrFromDecimal(-1), QString("FFFFFFFFF"));

    QCOMPARE(FRIConvert::addString("0", 8, "1000"), QString("00001000"));
    QCOMPARE(FRIConvert::addString("0", 2, "1000"), QString("1000"));
    QCOMPARE(FRIConvert::convertHexEndianToEndian("00001000"), QString("00100000"));
    QCOMPARE(FRIConvert::convertHexEndianToEndian("0x0241"), QString("4102"));
    QCOMPARE(FRIConvert::convertHexEndianToEndian("abc"), QString("cab"));

    QCOMPARE(FRIConvert::decimalFromHexStr("0x00ff"), std::optional<quint64>(255));
    QCOMPARE(FRIConvert::decimalFromHexStr("FFFFFFFFFFFFFFFFFF"),
             std::optional<quint64>(std::numeric_limits<quint64>::max()));
    QCOMPARE(FRIConvert::decimalFromHexStr(QString()), std::nullopt);
    QCOMPARE(FRIConvert::decimalFromData(QByteArray::fromHex("0102")), quint64(0x0102));
    QCOMPARE(FRIConvert::dataForDecimal(0x1234), QByteArray::fromHex("1234"));
}

void tst_FRIConvert::littleEndianPieces()
{
    const QByteArray b = QByteArray::fromHex("0102030405");
    QCOMPARE(FRIConvert::littleEndianDataFrom(b, 0, 1), QByteArray::fromHex("01"));
    QCOMPARE(FRIConvert::littleEndianDataFrom(b, 1, 2), QByteArray::fromHex("0302"));
    QCOMPARE(FRIConvert::littleEndianDataFrom(b, 1, 4), QByteArray::fromHex("05040302"));
    QCOMPARE(FRIConvert::littleEndianDataFrom(b, 0, 3), std::nullopt);
    QCOMPARE(FRIConvert::littleEndianDataFrom(b, 3, 4), std::nullopt); // past the end
    QCOMPARE(FRIConvert::littleEndianDataFrom(QByteArray::fromHex("0102030405")),
             QByteArray::fromHex("0403020105"));
}

// How the engine turns addresses, header values and replies into bytes and back.
void tst_FRIConvert::engineFieldRecipes_data()
{
    QTest::addColumn<qint64>("value");
    QTest::addColumn<QByteArray>("littleEndian");
    QTest::newRow("zero") << qint64(0) << QByteArray::fromHex("00000000");
    QTest::newRow("4096") << qint64(4096) << QByteArray::fromHex("00100000");
    QTest::newRow("base") << qint64(0x00030000) << QByteArray::fromHex("00000300");
    QTest::newRow("top") << qint64(0xFFFFFFFF) << QByteArray::fromHex("ffffffff");
}

void tst_FRIConvert::engineFieldRecipes()
{
    QFETCH(qint64, value);
    QFETCH(QByteArray, littleEndian);
    const QString padded =
        FRIConvert::addString("0", 8, FRIConvert::noPrexHexStrFromDecimal(value));
    QCOMPARE(FRIConvert::prexHexStrToData(FRIConvert::convertHexEndianToEndian(padded)),
             littleEndian);
    // A reply's four bytes read back little-endian.
    const QString digits = FRIConvert::convertHexEndianToEndian(
        FRIConvert::addString("0", 8, FRIConvert::noPrexHexStrFromData(littleEndian)));
    QCOMPARE(FRIConvert::decimalFromHexStr(digits), std::optional<quint64>(quint64(value)));
    QCOMPARE(FRIConvert::prexHexStrToData(FRIConvert::convertHexEndianToEndian("0x0004")),
             QByteArray::fromHex("0400"));
}

void tst_FRIConvert::checksum_data()
{
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<quint32>("crc");
    const QByteArray head(256, '\x5a');
    QTest::newRow("empty") << QByteArray() << quint32(0);
    QTest::newRow("256 bytes: nothing covered") << QByteArray(256, '\xff') << quint32(0);
    QTest::newRow("one byte past the head") << head + "a" << quint32(0x3AB551CE);
    QTest::newRow("abcd") << head + "abcd" << quint32(0xC9932537);
    // At the fifth byte the running value is negative: the signed division gives 0x26 where a
    // shift would give 0x25 (and 0xE5F97690 in the end).
    QTest::newRow("abcde, signed step") << head + "abcde" << quint32(0x7CF0272A);
    QTest::newRow("other head, same result")
        << QByteArray(256, '\0') + "abcde" << quint32(0x7CF0272A);
}

void tst_FRIConvert::checksum()
{
    QFETCH(QByteArray, image);
    QFETCH(quint32, crc);
    QCOMPARE(FRIBinFileCheck::crc32ForBinFile(image), crc);
}

QTEST_GUILESS_MAIN(tst_FRIConvert)
#include "tst_FRIConvert.moc"
