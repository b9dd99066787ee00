#include "foundation/XVLanguageManager.h"
#include "foundation/XVNotifications.h"
#include "platform/NotificationCenter.h"
#include "platform/Platform.h"
#include "platform/UserDefaults.h"
#include "support/FakePreferredLanguages.h"
#include "support/TestEnvironment.h"

#include <QGuiApplication>
#include <QScopeGuard>
#include <QTest>

class tst_XVLanguageManager : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void recognitionCodeByEngine_data();
    void recognitionCodeByEngine();
    void targetCode_data();
    void targetCode();
    void firstLaunchIndexFromPreferredLanguage_data();
    void firstLaunchIndexFromPreferredLanguage();
    void storedIndexesSurviveARestart();
    void storedIndexOutsideItsTableReadsAsFirstRow();
    void namesFollowTheInterfaceLanguage();
    void applicationReadsTheWayTheInterfaceLanguageDoes_data();
    void applicationReadsTheWayTheInterfaceLanguageDoes();
};

void tst_XVLanguageManager::recognitionCodeByEngine_data()
{
    QTest::addColumn<uint>("row");
    QTest::addColumn<int>("engine");
    QTest::addColumn<QString>("code");
    QTest::newRow("mandarin system") << 0u << 0 << "zh-Hans";
    QTest::newRow("mandarin ifly") << 0u << 1 << "zh_cn";
    QTest::newRow("mandarin relay") << 0u << 2 << "cmn-Hans-CN";
    QTest::newRow("mandarin aiui 3") << 0u << 3 << "main";
    QTest::newRow("minnan aiui 3") << 1u << 3 << "minnanhua";
    QTest::newRow("minnan aiui 4") << 1u << 4 << "minnanhua";
    QTest::newRow("minnan ifly") << 1u << 1 << "";
    QTest::newRow("minnan relay") << 1u << 2 << "";
    QTest::newRow("minnan system") << 1u << 0 << "zh-Hans";
    QTest::newRow("english aiui") << 4u << 4 << "english";
    QTest::newRow("japanese aiui") << 5u << 3 << "";
    QTest::newRow("filipino ifly") << 16u << 1 << "fil";
    QTest::newRow("filipino system") << 16u << 0 << "tl-PH";
    QTest::newRow("hindi relay") << 20u << 2 << "hi-IN";
    QTest::newRow("unknown engine reads system") << 11u << 9 << "ar";
    QTest::newRow("negative engine reads system") << 8u << -1 << "es";
}

void tst_XVLanguageManager::recognitionCodeByEngine()
{
    QFETCH(uint, row);
    QFETCH(int, engine);
    QFETCH(QString, code);
    TestEnvironment env;
    XVLanguageManager m(env.defaults());
    m.setAudioLanguageIndex(row);
    m.setAsrLanguageType(engine);
    QCOMPARE(m.readAudioLanguageCode(), code);
}

void tst_XVLanguageManager::targetCode_data()
{
    QTest::addColumn<std::optional<uint>>("index");
    QTest::addColumn<QString>("code");
    QTest::newRow("default") << std::optional<uint>() << "en";
    QTest::newRow("0") << std::optional<uint>(0) << "zh";
    QTest::newRow("cantonese") << std::optional<uint>(3) << "yue";
    QTest::newRow("greek") << std::optional<uint>(16) << "el";
    QTest::newRow("last") << std::optional<uint>(19) << "hi";
}

void tst_XVLanguageManager::targetCode()
{
    QFETCH(std::optional<uint>, index);
    QFETCH(QString, code);
    TestEnvironment env;
    XVLanguageManager m(env.defaults());
    if (index)
        m.setToLanguageIndex(*index);
    QCOMPARE(m.readToLanguageCode(), code);
}

void tst_XVLanguageManager::firstLaunchIndexFromPreferredLanguage_data()
{
    QTest::addColumn<QString>("preferred");
    QTest::addColumn<uint>("index");
    QTest::addColumn<QString>("code");
    QTest::newRow("simplified") << "zh-Hans-CN" << 0u << "zh-Hans";
    QTest::newRow("traditional") << "zh-Hant-TW" << 1u << "zh-Hant";
    QTest::newRow("british") << "en-GB" << 2u << "en";
    QTest::newRow("french") << "fr-FR" << 3u << "fr";
    QTest::newRow("japanese") << "ja-JP" << 4u << "ja";
    QTest::newRow("german falls back to english") << "de-DE" << 2u << "en";
}

void tst_XVLanguageManager::firstLaunchIndexFromPreferredLanguage()
{
    QFETCH(QString, preferred);
    QFETCH(uint, index);
    QFETCH(QString, code);
    TestEnvironment env;
    Platform::install<PreferredLanguages>(
        std::make_unique<FakePreferredLanguages>(QStringList{preferred}));
    XVLanguageManager m(env.defaults());
    QCOMPARE(m.uiLanguageIndex(), index);
    QCOMPARE(m.readUILanguageCode(), code);
    // The default stays in memory.
    QVERIFY(!env.defaults()->contains("uiLanguageIndexKey"));
}

void tst_XVLanguageManager::storedIndexesSurviveARestart()
{
    TestEnvironment env;
    {
        XVLanguageManager m(env.defaults());
        m.setUiLanguageIndex(18);
        m.setAudioLanguageIndex(7);
        m.setToLanguageIndex(5);
        m.setSearchEngineTag(2);
        m.setMKeyIndex(4);
        m.setCopyCmdIndex(1);
        m.setAsrLanguageType(3);
        m.setIsInternational(true);
    }
    XVLanguageManager m(env.reopenDefaults());
    QCOMPARE(m.uiLanguageIndex(), 18u);
    QCOMPARE(m.readUILanguageCode(), QStringLiteral("vi"));
    QCOMPARE(m.audioLanguageIndex(), 7u);
    QCOMPARE(m.toLanguageIndex(), 5u);
    QCOMPARE(m.readToLanguageCode(), QStringLiteral("kor"));
    QCOMPARE(m.searchEngineTag(), 2u);
    QCOMPARE(m.mKeyIndex(), 4u);
    QCOMPARE(m.copyCmdIndex(), 1u);
    // Memory-only settings start over.
    QCOMPARE(m.asrLanguageType(), 0);
    QVERIFY(!m.isInternational());
    QCOMPARE(env.defaults()->objectForKey("XV_MKey_Fuction_Key").typeId(), QMetaType::LongLong);

    // Storing the same value again still writes (an external edit is overwritten).
    env.defaults()->setInteger(0, "toLanguageIndexKey");
    m.setToLanguageIndex(5);
    QCOMPARE(env.reopenDefaults()->integerValue("toLanguageIndexKey"), std::optional<qint64>(5));
}

void tst_XVLanguageManager::storedIndexOutsideItsTableReadsAsFirstRow()
{
    TestEnvironment env;
    env.defaults()->setInteger(19, "uiLanguageIndexKey");
    env.defaults()->setInteger(21, "audioLanguageIndexKey");
    env.defaults()->setInteger(-3, "toLanguageIndexKey");
    env.defaults()->setInteger(7, "XV_Search_Engine_Key");
    env.defaults()->setInteger(5, "XV_MKey_Fuction_Key");
    XVLanguageManager m(env.defaults());
    QCOMPARE(m.uiLanguageIndex(), 0u);
    QCOMPARE(m.audioLanguageIndex(), 0u);
    QCOMPARE(m.toLanguageIndex(), 0u);
    QCOMPARE(m.searchEngineTag(), 0u);
    QCOMPARE(m.mKeyIndex(), 0u);
    QCOMPARE(m.readUILanguageCode(), QStringLiteral("zh-Hans"));
    QCOMPARE(m.readAudioLanguageCode(), QStringLiteral("zh-Hans"));
    QCOMPARE(m.readToLanguageCode(), QStringLiteral("zh"));
    QCOMPARE(m.readAudioLanguageName(), QStringLiteral("简体中文"));

    // A setter given an index past its table stores the first row.
    m.setAudioLanguageIndex(99);
    QCOMPARE(m.audioLanguageIndex(), 0u);
    QCOMPARE(env.defaults()->integerValue("audioLanguageIndexKey"), std::optional<qint64>(0));
}

void tst_XVLanguageManager::namesFollowTheInterfaceLanguage()
{
    TestEnvironment env;
    XVLanguageManager m(env.defaults());
    m.setUiLanguageIndex(0);
    QCOMPARE(m.uiLanguageArray().size(), 19);
    QCOMPARE(m.asrLanguageArray().size(), 21);
    QCOMPARE(m.toLanguageArray().size(), 20);
    QCOMPARE(m.mKeyArray(), (QStringList{"回车", "回退", "DPI", "语音搜索", "语音打字"}));
    QCOMPARE(m.searchEngineArray(), (QStringList{"百度", "谷歌", "雅虎"}));
    QCOMPARE(m.uiLanguageArray().at(2), QStringLiteral("英语"));

    m.setUiLanguageIndex(2);
    NotificationCenter::defaultCenter()->postNotification(
        XVNotifications::HadMagnifierSwitchChangeNotifation);
    QCOMPARE(m.uiLanguageArray().at(2), QStringLiteral("English"));
    QCOMPARE(m.asrLanguageArray().at(1), QStringLiteral("Hokkien"));
    QCOMPARE(m.toLanguageArray().at(3), QStringLiteral("Cantonese"));
    QCOMPARE(m.readToLanguageName(), QStringLiteral("English"));
    QCOMPARE(m.audioAsrArray().at(0).language(), QStringLiteral("Simplified Chinese"));
    QCOMPARE(m.getUILanguageDicList().at(1).value("title").toString(), QStringLiteral("繁体中文"));
    QCOMPARE(m.getUILanguageDicList().at(1).value("code").toString(), QStringLiteral("zh-Hant"));
    // The kept key, device and engine names are made anew in each new language, row for row,
    // so the stored indexes name the same choice.
    m.setMKeyIndex(2);
    m.setSearchEngineTag(1);
    QCOMPARE(m.mKeyArray(),
             (QStringList{"Enter", "Backspace", "DPI", "Voice search", "Voice typing"}));
    QCOMPARE(m.searchEngineArray(), (QStringList{"Baidu", "Google", "Yahoo"}));
    QCOMPARE(m.deviceTypeArray(), (QStringList{"Mouse", "Laser pointer"}));
    m.setUiLanguageIndex(13); // ru
    QCOMPARE(m.mKeyArray().at(0), QStringLiteral("Ввод"));
    QCOMPARE(m.mKeyArray().at(int(m.mKeyIndex())), QStringLiteral("DPI"));
    QCOMPARE(m.searchEngineArray().at(int(m.searchEngineTag())), QStringLiteral("Google"));
    QCOMPARE(m.deviceTypeArray(), (QStringList{"Мышь", "Лазерная указка"}));
}

void tst_XVLanguageManager::applicationReadsTheWayTheInterfaceLanguageDoes_data()
{
    QTest::addColumn<uint>("index");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::newRow("zh-Hans") << 0u << Qt::LeftToRight;
    QTest::newRow("ar") << 5u << Qt::RightToLeft;
    QTest::newRow("fa") << 10u << Qt::RightToLeft;
    QTest::newRow("ru") << 13u << Qt::LeftToRight;
}

void tst_XVLanguageManager::applicationReadsTheWayTheInterfaceLanguageDoes()
{
    QFETCH(uint, index);
    QFETCH(Qt::LayoutDirection, direction);
    TestEnvironment env;
    XVLanguageManager *shared = XVLanguageManager::sharedXVLanguageManager();
    const auto restore = qScopeGuard([shared] { shared->setUiLanguageIndex(0); });
    shared->setUiLanguageIndex(index == 0 ? 5 : 0);
    shared->setUiLanguageIndex(index);
    QCOMPARE(QGuiApplication::layoutDirection(), direction);
    // A manager of its own keeps its language to itself.
    XVLanguageManager own(env.defaults());
    own.setUiLanguageIndex(direction == Qt::RightToLeft ? 0u : 5u);
    QCOMPARE(QGuiApplication::layoutDirection(), direction);
}

// The interface language lays out the application's windows.
QTEST_MAIN(tst_XVLanguageManager)
#include "tst_XVLanguageManager.moc"
