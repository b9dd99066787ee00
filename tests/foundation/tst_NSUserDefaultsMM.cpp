#include "foundation/NSUserDefaultsMM.h"
#include "platform/UserDefaults.h"
#include "support/TestEnvironment.h"

#include <QTest>

class tst_NSUserDefaultsMM : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void readAndWrite();
    void readWithDefault_data();
    void readWithDefault();
};

void tst_NSUserDefaultsMM::readAndWrite()
{
    TestEnvironment env;
    QVERIFY(!mm_read(QStringLiteral("configuration_x")).isValid());
    mm_write(QStringLiteral("zh"), QStringLiteral("configuration_x"));
    // Written through to the file at once.
    QCOMPARE(env.reopenDefaults()->stringForKey("configuration_x"), QString("zh"));
    QCOMPARE(mm_read(QStringLiteral("configuration_x")), QVariant(QStringLiteral("zh")));
    QCOMPARE(mm_read<QString>(QStringLiteral("configuration_x"), QStringLiteral("en")),
             QString("zh"));
    QCOMPARE(mm_read<double>(QStringLiteral("configuration_x"), 1.5), 1.5);
    QCOMPARE(mm_read(QStringLiteral("configuration_x")), QVariant(1.5));
}

void tst_NSUserDefaultsMM::readWithDefault_data()
{
    QTest::addColumn<QVariant>("stored"); // invalid: nothing stored
    QTest::addColumn<QVariant>("fallback");
    QTest::addColumn<QVariant>("expected");
    QTest::newRow("missing") << QVariant() << QVariant(QString("en")) << QVariant(QString("en"));
    QTest::newRow("text kept") << QVariant(QString("zh")) << QVariant(QString("en"))
                               << QVariant(QString("zh"));
    QTest::newRow("number where text is asked")
        << QVariant(qint64(3)) << QVariant(QString("en")) << QVariant(QString("en"));
    QTest::newRow("whole double is still a double")
        << QVariant(2.0) << QVariant(1.5) << QVariant(2.0);
    QTest::newRow("bool kept") << QVariant(true) << QVariant(false) << QVariant(true);
    QTest::newRow("text where bool is asked")
        << QVariant(QString("1")) << QVariant(false) << QVariant(false);
    QTest::newRow("list of texts") << QVariant(QStringList{"a", "b"}) << QVariant(QStringList{})
                                   << QVariant(QStringList{"a", "b"});
}

void tst_NSUserDefaultsMM::readWithDefault()
{
    QFETCH(QVariant, stored);
    QFETCH(QVariant, fallback);
    QFETCH(QVariant, expected);
    TestEnvironment env;
    const QString key = QStringLiteral("configuration_value");
    if (stored.isValid())
        mm_write(stored, key);
    env.reopenDefaults(); // values come back as the file keeps them

    const QVariant read = mm_read(key, fallback, fallback.metaType());
    QCOMPARE(read, expected);
    QCOMPARE(read.metaType(), fallback.metaType());
    // A missing or mismatched value is replaced by the default in the store; a match stays.
    QVariant kept = env.reopenDefaults()->objectForKey(key);
    QVERIFY(kept.convert(fallback.metaType()));
    QCOMPARE(kept, expected);
}

QTEST_GUILESS_MAIN(tst_NSUserDefaultsMM)
#include "tst_NSUserDefaultsMM.moc"
