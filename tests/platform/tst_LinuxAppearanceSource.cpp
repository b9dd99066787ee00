#include "platform/appearance/linux/LinuxAppearanceSource.h"

#include <QDBusVariant>
#include <QTest>

class tst_LinuxAppearanceSource : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void colorScheme_data();
    void colorScheme();
};

void tst_LinuxAppearanceSource::colorScheme_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("dark"); // -1 unreadable
    auto wrap = [](const QVariant &v) { return QVariant::fromValue(QDBusVariant(v)); };
    QTest::newRow("prefer dark") << QVariant(1u) << 1;
    QTest::newRow("no preference") << QVariant(0u) << 0;
    QTest::newRow("prefer light") << QVariant(2u) << 0;
    QTest::newRow("wrapped once") << wrap(1u) << 1;
    QTest::newRow("wrapped twice") << wrap(wrap(1u)) << 1;
    QTest::newRow("text") << QVariant("dark") << -1;
    QTest::newRow("missing") << QVariant() << -1;
}

void tst_LinuxAppearanceSource::colorScheme()
{
    QFETCH(QVariant, value);
    QFETCH(int, dark);
    const auto result = LinuxAppearanceSource::darkFromColorScheme(value);
    if (dark < 0)
        QVERIFY(!result);
    else
        QCOMPARE(result, std::optional<bool>(dark == 1));
}

QTEST_GUILESS_MAIN(tst_LinuxAppearanceSource)
#include "tst_LinuxAppearanceSource.moc"
