#include "foundation/XVLanguageManager.h"
#include "foundation/XVUserInfoData.h"
#include "support/TestEnvironment.h"
#include "voice/XVActionService.h"

#include <QTest>

class tst_XVActionService : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void engineChoice_data();
    void engineChoice();
};

void tst_XVActionService::engineChoice_data()
{
    QTest::addColumn<uint>("audioLanguageIndex");
    QTest::addColumn<QString>("location");
    QTest::addColumn<qint64>("engine");
    QTest::addColumn<QString>("code"); // the language code the engine is then handed

    QTest::newRow("Mandarin in China") << 0u << "中国广东省深圳市" << qint64(3) << "main";
    QTest::newRow("Mandarin abroad") << 0u << "美国" << qint64(4) << "main";
    QTest::newRow("Min dialect in China") << 1u << "中国" << qint64(3) << "minnanhua";
    QTest::newRow("English in China") << 4u << "中国北京" << qint64(3) << "english";
    QTest::newRow("English abroad") << 4u << "日本东京" << qint64(4) << "english";
    QTest::newRow("empty location is abroad") << 4u << "" << qint64(4) << "english";
    QTest::newRow("China not at the start") << 0u << "不在中国" << qint64(4) << "main";
    QTest::newRow("Japanese in China") << 5u << "中国" << qint64(0) << "ja-JP";
    QTest::newRow("Japanese abroad") << 5u << "美国" << qint64(0) << "ja-JP";
    QTest::newRow("German") << 14u << "" << qint64(0) << "de-DE";
}

void tst_XVActionService::engineChoice()
{
    QFETCH(uint, audioLanguageIndex);
    QFETCH(QString, location);
    QFETCH(qint64, engine);
    QFETCH(QString, code);
    TestEnvironment env;
    XVLanguageManager *languages = XVLanguageManager::sharedXVLanguageManager();
    languages->setAudioLanguageIndex(audioLanguageIndex);
    languages->setAsrLanguageType(2);
    XVUserInfoData::sharedXVUserInfoData()->setNetIPAddress(location);

    QCOMPARE(XVActionService::getASRLanguageType(), engine);
    // Stored before the code is read, so the code comes from the chosen engine's column.
    QCOMPARE(qint64(languages->asrLanguageType()), engine);
    QCOMPARE(languages->readAudioLanguageCode(), code);
}

QTEST_MAIN(tst_XVActionService)
#include "tst_XVActionService.moc"
