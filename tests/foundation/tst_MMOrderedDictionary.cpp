#include "foundation/MMOrderedDictionary.h"

#include <QTest>

using Dict = MMOrderedDictionary<QString, QString>;

class tst_MMOrderedDictionary : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void updateKeepsOrMovesKey_data();
    void updateKeepsOrMovesKey();
    void positionsAndRemoval();
    void initialisers();
    void copies();
    void enumeration();
    void description();
};

void tst_MMOrderedDictionary::updateKeepsOrMovesKey_data()
{
    QTest::addColumn<bool>("moveToLast");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("flag off") << false << QStringList{"b", "a"};
    QTest::newRow("flag on") << true << QStringList{"a", "b"};
}

void tst_MMOrderedDictionary::updateKeepsOrMovesKey()
{
    QFETCH(bool, moveToLast);
    QFETCH(QStringList, order);
    Dict d;
    d.setMoveToLastWhenUpdateValue(moveToLast);
    d.setObject("1", "b");
    d.setObject("2", "a");
    d.setObject("3", "b");
    QCOMPARE(d.sortedKeys(), order);
    QCOMPARE(d.count(), 2);
    QCOMPARE(d.objectForKey("b"), QString("3"));
}

void tst_MMOrderedDictionary::positionsAndRemoval()
{
    Dict d;
    for (const QString k : {"en", "zh", "jp", "fr"})
        d.setObject(k.toUpper(), k);
    d.insertObject("ZH!", "zh", 0); // an existing key moves to the front
    QCOMPARE(d.sortedKeys(), QStringList({"zh", "en", "jp", "fr"}));
    QCOMPARE(d.objectAtIndex(0), QString("ZH!"));
    d.insertObject("DE", "de", 4); // at the end
    d.setObjectAtIndex("Jp", 2);
    QCOMPARE(d.objectForKey("jp"), QString("Jp"));
    QCOMPARE(d.keyAtIndex(4), QString("de"));
    QCOMPARE(d.reverseSortedKeys(), QStringList({"de", "fr", "jp", "en", "zh"}));
    QCOMPARE(d.sortedValues(), QStringList({"ZH!", "EN", "Jp", "FR", "DE"}));
    QCOMPARE(d.reverseSortedValues(), QStringList({"DE", "FR", "Jp", "EN", "ZH!"}));

    d.removeObjectAtIndex(1);
    d.removeObjectForKey("fr");
    QCOMPARE(d.sortedKeys(), QStringList({"zh", "jp", "de"}));
    QVERIFY(!d.contains("en"));
    QCOMPARE(d.keysAndObjects().size(), 3);

    // Positions outside the order change nothing and give empty values.
    d.removeObjectAtIndex(3);
    d.setObjectAtIndex("x", -1);
    QCOMPARE(d.keyAtIndex(7), QString());
    QCOMPARE(d.objectAtIndex(-1), QString());
    QCOMPARE(d.count(), 3);

    d.removeAllObjects();
    QCOMPARE(d.count(), 0);
    QVERIFY(d.keysAndObjects().isEmpty());
}

void tst_MMOrderedDictionary::initialisers()
{
    const auto made = Dict::initWithKeysAndObjects({{"b", "1"}, {"a", "2"}});
    QVERIFY(made);
    QCOMPARE(made->sortedKeys(), QStringList({"b", "a"}));
    QVERIFY(!Dict::initWithKeysAndObjects({{"a", "1"}, {"a", "2"}}));

    const QHash<QString, QString> contents = {{"x", "1"}, {"y", "2"}};
    const auto sorted = Dict::initWithSortedKeys({"y", "x"}, contents);
    QVERIFY(sorted);
    QCOMPARE(sorted->sortedValues(), QStringList({"2", "1"}));
    // Same count is not enough: the keys must be the dictionary's keys, each once.
    QVERIFY(!Dict::initWithSortedKeys({"y", "z"}, contents));
    QVERIFY(!Dict::initWithSortedKeys({"y", "y"}, contents));
    QVERIFY(!Dict::initWithSortedKeys({"y"}, contents));
}

void tst_MMOrderedDictionary::copies()
{
    Dict d;
    d.setMoveToLastWhenUpdateValue(true);
    d.setObject("1", "b");
    d.setObject("2", "a");
    QVERIFY_THROWS_EXCEPTION(std::logic_error, d.copy());

    Dict copy = d.mutableCopy();
    QVERIFY(copy.moveToLastWhenUpdateValue());
    copy.setObject("3", "b");
    copy.setObject("4", "c");
    QCOMPARE(copy.sortedKeys(), QStringList({"a", "b", "c"}));
    QCOMPARE(d.sortedKeys(), QStringList({"b", "a"}));
    QCOMPARE(d.objectForKey("b"), QString("1"));
}

void tst_MMOrderedDictionary::enumeration()
{
    Dict d;
    for (const QString k : {"a", "b", "c"})
        d.setObject(k.toUpper(), k);
    QStringList seen;
    d.enumerateKeysAndObjectsUsingBlock(
        [&](const QString &k, const QString &v, qsizetype i, bool *stop) {
            seen << QStringLiteral("%1%2%3").arg(i).arg(k, v);
            *stop = (k == "b");
        });
    QCOMPARE(seen, QStringList({"0aA", "1bB"}));
    seen.clear();
    d.reverseEnumerateKeysAndObjectsUsingBlock([&](const QString &k, const QString &, qsizetype i,
                                                   bool *) { seen << QString::number(i) + k; });
    QCOMPARE(seen, QStringList({"2c", "1b", "0a"}));
    QCOMPARE(d.keyEnumerator(), QStringList({"a", "b", "c"}));
    QCOMPARE(d.reverseKeyEnumerator(), QStringList({"c", "b", "a"}));
}

void tst_MMOrderedDictionary::description()
{
    MMOrderedDictionary<QString, int> inner;
    inner.setObject(1, "one");
    Dict outer;
    outer.setObject("英语", "en");
    QCOMPARE(outer.description(), QString("{\n\t[0] en = 英语;\n}"));
    QCOMPARE(inner.descriptionWithLocale(1), QString("\t{\n\t\t[0] one = 1;\n\t}"));
    QCOMPARE(Dict().description(), QString("{\n}"));
}

QTEST_GUILESS_MAIN(tst_MMOrderedDictionary)
#include "tst_MMOrderedDictionary.moc"
