#include "platform/UserDefaults.h"
#include "support/TestEnvironment.h"
#include "translate/Configuration.h"

#include <QTest>

class tst_Configuration : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void freshUserGetsDefaultsWritten();
    void settingsSurviveARestart();
    void wrongTypesAreReplacedByDefaults_data();
    void wrongTypesAreReplacedByDefaults();
    void unusedSwitches();
    void sharedIsOneObject();
};

void tst_Configuration::freshUserGetsDefaultsWritten()
{
    TestEnvironment env;
    Configuration c;
    QCOMPARE(c.autoCopyTranslateResult(), false);
    QCOMPARE(c.translateIdentifier(), std::nullopt);
    QCOMPARE(c.from(), TranslateLanguage(0));
    QCOMPARE(c.to(), TranslateLanguage(0));
    QCOMPARE(c.isPin(), false);
    QCOMPARE(c.isFold(), false);

    UserDefaults *d = env.reopenDefaults();
    QCOMPARE(d->boolValue(Configuration::AutoCopyKey), std::optional<bool>(false));
    QCOMPARE(d->integerValue(Configuration::FromKey), std::optional<qint64>(0));
    QCOMPARE(d->integerValue(Configuration::ToKey), std::optional<qint64>(0));
    QCOMPARE(d->boolValue(Configuration::PinKey), std::optional<bool>(false));
    QCOMPARE(d->boolValue(Configuration::FoldKey), std::optional<bool>(false));
    QVERIFY(!d->contains(Configuration::TranslateIdentifierKey));
}

void tst_Configuration::settingsSurviveARestart()
{
    TestEnvironment env;
    {
        Configuration c;
        c.setFrom(14);
        c.setTo(5);
        c.setIsPin(true);
        c.setIsFold(true);
        c.setAutoCopyTranslateResult(true);
        c.setTranslateIdentifier(QStringLiteral("baidu"));
    }
    env.reopenDefaults();
    Configuration c;
    QCOMPARE(c.from(), TranslateLanguage(14));
    QCOMPARE(c.to(), TranslateLanguage(5));
    QVERIFY(c.isPin());
    QVERIFY(c.isFold());
    QVERIFY(c.autoCopyTranslateResult());
    QCOMPARE(c.translateIdentifier(), std::optional<QString>(QStringLiteral("baidu")));

    c.setTranslateIdentifier(std::nullopt);
    QVERIFY(!env.reopenDefaults()->contains(Configuration::TranslateIdentifierKey));
}

void tst_Configuration::wrongTypesAreReplacedByDefaults_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QVariant>("expected");
    QTest::newRow("to as text") << QString(Configuration::ToKey) << QVariant("5") << QVariant(0);
    QTest::newRow("pin as text") << QString(Configuration::PinKey) << QVariant("yes")
                                 << QVariant(false);
    QTest::newRow("identifier as number")
        << QString(Configuration::TranslateIdentifierKey) << QVariant(3) << QVariant();
}

void tst_Configuration::wrongTypesAreReplacedByDefaults()
{
    QFETCH(QString, key);
    QFETCH(QVariant, stored);
    QFETCH(QVariant, expected);
    TestEnvironment env;
    env.defaults()->setObject(stored, key);
    env.defaults()->synchronize();

    env.reopenDefaults();
    Configuration c;
    const QVariant now = env.reopenDefaults()->objectForKey(key);
    QCOMPARE(now.isValid(), expected.isValid());
    if (expected.isValid())
        QCOMPARE(now.toString(), expected.toString());
    QCOMPARE(c.to(), TranslateLanguage(0));
    QCOMPARE(c.isPin(), false);
    QCOMPARE(c.translateIdentifier(), std::nullopt);
}

void tst_Configuration::unusedSwitches()
{
    TestEnvironment env;
    Configuration c;
    QCOMPARE(c.launchAtStartup(), false);
    c.setLaunchAtStartup(true);
    QCOMPARE(env.reopenDefaults()->boolValue(Configuration::LaunchAtStartupKey),
             std::optional<bool>(true));
    c.setAutomaticallyChecksForUpdates(true);
    QCOMPARE(c.automaticallyChecksForUpdates(), false);
}

void tst_Configuration::sharedIsOneObject()
{
    TestEnvironment env;
    QCOMPARE(Configuration::shared(), Configuration::shared());
}

QTEST_GUILESS_MAIN(tst_Configuration)
#include "tst_Configuration.moc"
