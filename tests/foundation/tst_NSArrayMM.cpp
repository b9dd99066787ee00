#include "foundation/NSArrayMM.h"
#include "foundation/NSDictionaryMM.h"

#include <QString>
#include <QStringList>
#include <QTest>

class tst_NSArrayMM : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void map();
    void whereAndCombine();
    void findStopsAtFirstResult();
    void objectToIndex();
    void reverseDictionary();
};

void tst_NSArrayMM::map()
{
    const QList<QString> empty;
    QVERIFY(mm_map(empty, [](const QString &s) { return s.size(); }).isEmpty());

    const QStringList codes = {"en", "", "zh", "jp"};
    // Empty results are skipped; stop ends the walk after the current element.
    const QList<QString> upper =
        mm_map(codes, [](const QString &s, qsizetype, bool *stop) -> std::optional<QString> {
            *stop = (s == "zh");
            return s.isEmpty() ? std::nullopt : std::optional<QString>(s.toUpper());
        });
    QCOMPARE(upper, QStringList({"EN", "ZH"}));
    const QList<qsizetype> positions =
        mm_map(codes, [](const QString &, qsizetype i, bool *) { return i; });
    QCOMPARE(positions, QList<qsizetype>({0, 1, 2, 3}));
}

void tst_NSArrayMM::whereAndCombine()
{
    const QStringList words = {"a", "bb", "ccc", "dd"};
    QCOMPARE(mm_where(words, [](const QString &s) { return s.size() == 2; }),
             QStringList({"bb", "dd"}));
    QCOMPARE(mm_where(words,
                      [](const QString &, qsizetype i, bool *stop) {
                          *stop = i == 1;
                          return true;
                      }),
             QStringList({"a", "bb"}));
    const QStringList combined =
        mm_combine(words, [](const QString &s) -> std::optional<QStringList> {
            if (s.size() == 1)
                return std::nullopt;
            return QStringList({s, s.left(1)});
        });
    QCOMPARE(combined, QStringList({"bb", "b", "ccc", "c", "dd", "d"}));
}

void tst_NSArrayMM::findStopsAtFirstResult()
{
    QStringList called;
    const auto found = mm_find(QStringList({"a", "b", "c"}), [&](const QString &s) {
        called << s;
        return s == "b" ? std::optional<QString>(s) : std::nullopt;
    });
    QCOMPARE(found, std::optional<QString>("b"));
    QCOMPARE(called, QStringList({"a", "b"}));
    // The result is the callback's, not the element.
    QCOMPARE(mm_find(QList<int>({3, 4}),
                     [](int v) { return v % 2 ? std::nullopt : std::optional<int>(v * 10); }),
             std::optional<int>(40));
    QVERIFY(!mm_find(QList<int>({1, 3}), [](int) { return std::optional<int>(); }));
}

void tst_NSArrayMM::objectToIndex()
{
    const auto index = mm_objectToIndexDictionary(QStringList({"x", "y", "x"}));
    QCOMPARE(index, (QHash<QString, qsizetype>{{"x", 2}, {"y", 1}}));
}

void tst_NSArrayMM::reverseDictionary()
{
    QCOMPARE(mm_reverseKeysAndObjectsDictionary(QHash<QString, QString>{{"en", "a"}, {"zh", "b"}}),
             (std::optional<QHash<QString, QString>>({{"a", "en"}, {"b", "zh"}})));
    QVERIFY(!mm_reverseKeysAndObjectsDictionary(QHash<QString, QString>{{"en", "a"}, {"us", "a"}}));
    QCOMPARE(mm_reverseKeysAndObjectsDictionary(QMap<QString, int>{{"en", 1}}),
             (std::optional<QMap<int, QString>>({{1, "en"}})));
    QVERIFY(!mm_reverseKeysAndObjectsDictionary(QMap<QString, int>{{"en", 1}, {"us", 1}}));
}

QTEST_GUILESS_MAIN(tst_NSArrayMM)
#include "tst_NSArrayMM.moc"
