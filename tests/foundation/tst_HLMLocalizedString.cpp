#include "foundation/HLMLocalizedString.h"
#include "foundation/XVLanguageManager.h"
#include "platform/Platform.h"
#include "support/FakePreferredLanguages.h"
#include "support/TestEnvironment.h"

#include <QFutureSynchronizer>
#include <QTest>
#include <QtConcurrent>

class tst_HLMLocalizedString : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void everyInterfaceLanguageHasATable();
    void lookupFollowsALanguageSwitchAtOnce();
    void lookupByCode_data();
    void lookupByCode();
    void defaultIndexFromPreferredLanguage_data();
    void defaultIndexFromPreferredLanguage();
    void systemLanguageLookup_data();
    void systemLanguageLookup();
    void lookupFromOtherThreads();
};

void tst_HLMLocalizedString::everyInterfaceLanguageHasATable()
{
    TestEnvironment env;
    XVLanguageManager m(env.defaults());
    for (const QVariantMap &row : m.getUILanguageDicList()) {
        const QString code = row.value("code").toString();
        QVERIFY2(!HLMLocalizedString::tableFilesForCode(code).isEmpty(), qPrintable(code));
    }
    // "en" must not pick up tables of codes that merely end the same way.
    for (const QString &file : HLMLocalizedString::tableFilesForCode("en"))
        QVERIFY2(file.endsWith("_en.qm"), qPrintable(file));
    // Only plain tags name tables.
    for (const char *code :
         {"../en", "*", "", "e", "en-", "en-a", "en-Hansx", "en_US", "en-Hans-x", "e1", "en-1"})
        QVERIFY2(HLMLocalizedString::tableFilesForCode(code).isEmpty(), code);
}

void tst_HLMLocalizedString::lookupFollowsALanguageSwitchAtOnce()
{
    TestEnvironment env;
    XVLanguageManager *shared = XVLanguageManager::sharedXVLanguageManager();
    shared->setUiLanguageIndex(2);
    QCOMPARE(HLMLocalizedString::hlmAppLocalizedString("知道了"), QStringLiteral("Got it"));
    shared->setUiLanguageIndex(1);
    QCOMPARE(HLMLocalizedString::hlmAppLocalizedString("未接入麦克风"),
             QStringLiteral("未接入麥克風"));
    shared->setUiLanguageIndex(0);
    QCOMPARE(HLMLocalizedString::hlmAppLocalizedString("未接入麦克风"),
             QStringLiteral("未接入麦克风"));
    shared->setUiLanguageIndex(2);
    QCOMPARE(HLMLocalizedString::hlmAppLocalizedString("未接入麦克风"),
             QStringLiteral("No microphone connected"));
    QCOMPARE(HLMLocalizedString::hlmAppLocalizedString("没有这一条"), QStringLiteral("没有这一条"));
}

void tst_HLMLocalizedString::lookupByCode_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");
    QTest::newRow("en") << "en"
                        << "激光笔"
                        << "Laser pointer";
    QTest::newRow("zh-Hant") << "zh-Hant"
                             << "激光笔"
                             << "雷射筆";
    QTest::newRow("fr") << "fr"
                        << "法语"
                        << "Français";
    QTest::newRow("ja") << "ja"
                        << "语音打字"
                        << "音声入力";
    QTest::newRow("vi") << "vi"
                        << "抱歉，我们检测到您未授权辅助功能权限"
                        << "Rất tiếc, Lumora chưa được phép dùng các tính năng trợ năng";
    QTest::newRow("missing key") << "en"
                                 << "不存在的文字"
                                 << "不存在的文字";
    QTest::newRow("unknown code") << "xx"
                                  << "激光笔"
                                  << "激光笔";
    QTest::newRow("empty key") << "en"
                               << ""
                               << "";
}

void tst_HLMLocalizedString::lookupByCode()
{
    QFETCH(QString, code);
    QFETCH(QString, key);
    QFETCH(QString, text);
    QCOMPARE(HLMLocalizedString::localizedStringForCode(key, code), text);
}

void tst_HLMLocalizedString::defaultIndexFromPreferredLanguage_data()
{
    QTest::addColumn<QStringList>("preferred");
    QTest::addColumn<int>("index");
    QTest::newRow("zh-Hans-CN") << QStringList{"zh-Hans-CN"} << 0;
    QTest::newRow("zh-Hant-HK") << QStringList{"zh-Hant-HK"} << 1;
    QTest::newRow("en-GB") << QStringList{"en-GB"} << 2;
    QTest::newRow("fr-CA") << QStringList{"fr-CA"} << 3;
    QTest::newRow("ja-JP") << QStringList{"ja-JP"} << 4;
    QTest::newRow("de-DE") << QStringList{"de-DE"} << 2;
    QTest::newRow("only the first entry counts") << QStringList{"ko-KR", "fr-FR"} << 2;
    QTest::newRow("none") << QStringList{} << 2;
}

void tst_HLMLocalizedString::defaultIndexFromPreferredLanguage()
{
    QFETCH(QStringList, preferred);
    QFETCH(int, index);
    TestEnvironment env;
    Platform::install<PreferredLanguages>(std::make_unique<FakePreferredLanguages>(preferred));
    QCOMPARE(HLMLocalizedString::hlmLocalizedInt(), index);
}

void tst_HLMLocalizedString::systemLanguageLookup_data()
{
    QTest::addColumn<QString>("preferred");
    QTest::addColumn<QString>("text");
    QTest::newRow("english") << "en-US"
                             << "Mouse";
    QTest::newRow("traditional") << "zh-Hant-TW"
                                 << "滑鼠";
    QTest::newRow("simplified") << "zh-Hans-CN"
                                << "鼠标";
    QTest::newRow("other languages read english") << "fr-FR"
                                                  << "Mouse";
}

void tst_HLMLocalizedString::systemLanguageLookup()
{
    QFETCH(QString, preferred);
    QFETCH(QString, text);
    TestEnvironment env;
    Platform::install<PreferredLanguages>(
        std::make_unique<FakePreferredLanguages>(QStringList{preferred}));
    XVLanguageManager::sharedXVLanguageManager()->setUiLanguageIndex(0);
    QCOMPARE(HLMLocalizedString::hlmLocalizedString("鼠标"), text);
}

void tst_HLMLocalizedString::lookupFromOtherThreads()
{
    // Recognition engines look texts up from their own threads.
    QFutureSynchronizer<bool> sync;
    for (int i = 0; i < 8; ++i) {
        sync.addFuture(QtConcurrent::run([i] {
            const QString code = i % 2 ? QStringLiteral("en") : QStringLiteral("de");
            const QString want = i % 2 ? QStringLiteral("Mouse") : QStringLiteral("Maus");
            for (int n = 0; n < 200; ++n) {
                if (HLMLocalizedString::localizedStringForCode("鼠标", code) != want)
                    return false;
            }
            return true;
        }));
    }
    sync.waitForFinished();
    for (const auto &f : sync.futures())
        QVERIFY(f.result());
}

QTEST_GUILESS_MAIN(tst_HLMLocalizedString)
#include "tst_HLMLocalizedString.moc"
