#include "foundation/VRNSqliteOperation.h"
#include "support/FileModes.h"
#include "support/TestEnvironment.h"

#include <QFileInfo>
#include <QTest>

namespace {

struct BaseRow
{
    Q_GADGET
    Q_PROPERTY(QString inherited MEMBER inherited)
public:
    QString inherited;
};

// Texts through WRITE functions, so that an empty text read back is not taken for a null one.
struct Row : BaseRow
{
    Q_GADGET
    Q_PROPERTY(QString name READ getName WRITE setName)
    Q_PROPERTY(QString note READ getNote WRITE setNote)
    Q_PROPERTY(int count MEMBER count)
public:
    QString getName() const { return name; }
    void setName(const QString &v) { name = v; }
    QString getNote() const { return note; }
    void setNote(const QString &v) { note = v; }
    QString name;
    QString note;
    int count = 0;
};

// Texts only: a value with every field null has nothing to insert.
struct Pair
{
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString note MEMBER note)
public:
    QString name;
    QString note;
};

Row row(const QString &name, const QString &note = {}, int count = 0)
{
    Row r;
    r.name = name;
    r.note = note;
    r.count = count;
    return r;
}

QStringList namesOf(const QList<QVariantMap> &rows)
{
    QStringList names;
    for (const QVariantMap &r : rows)
        names << r.value(QStringLiteral("name")).toString();
    return names;
}

} // namespace

class tst_VRNSqliteOperation : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void fileLivesInTheDataFolder();
    void onlyTheUserCanReadTheDatabase();
    void columnsAreTheTypesOwnProperties();
    void valuesRoundTripAsPlainText_data();
    void valuesRoundTripAsPlainText();
    void createTwiceKeepsRows();
    void bulkInsertStopsAtFirstFailureAndAlwaysReports();
    void deleteAndSelectByParameter_data();
    void deleteAndSelectByParameter();
    void conditionTextTakesBoundValues();
    void updateOneAndMany();
    void unknownColumnIsRefused_data();
    void unknownColumnIsRefused();
    void failuresReportTheDatabaseError();
    void transactionRollsBackOnFailure();

private:
    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<VRNSqliteOperation> m_db;
};

void tst_VRNSqliteOperation::init()
{
    m_env = std::make_unique<TestEnvironment>();
    m_db = std::make_unique<VRNSqliteOperation>();
}

void tst_VRNSqliteOperation::cleanup()
{
    m_db.reset();
    m_env.reset();
}

void tst_VRNSqliteOperation::fileLivesInTheDataFolder()
{
    QVERIFY(m_db->createTableWithtableName(QStringLiteral("t"), Row{}));
    const QFileInfo file(m_db->databasePath());
    QCOMPARE(file.fileName(), QStringLiteral("VRNSqliteDataBase.sqlite"));
    QCOMPARE(file.absolutePath(), QFileInfo(m_env->dataPath()).absoluteFilePath());
    QVERIFY(file.exists());
}

// The commands and bookmarked paths are the user's alone, whatever the umask, and a database
// an earlier version left readable is narrowed when it is opened, its rows kept.
void tst_VRNSqliteOperation::onlyTheUserCanReadTheDatabase()
{
    const ScopedUmask umask(022);
    QVERIFY(m_db->createTableWithtableName(QStringLiteral("t"), Row{}));
    m_db->insertDataBaseWithtableName(QStringLiteral("t"), row(QStringLiteral("a")));
    const QString path = m_db->databasePath();
    QCOMPARE(fileMode(path), 0600);
    QCOMPARE(fileMode(m_env->dataPath()), 0700);

    m_db.reset();
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                            QFile::ReadOther));
    m_db = std::make_unique<VRNSqliteOperation>();
    QCOMPARE(namesOf(m_db->selectAllDataBaseWithtableName(QStringLiteral("t"))), QStringList{"a"});
    QCOMPARE(fileMode(path), 0600);
}

void tst_VRNSqliteOperation::columnsAreTheTypesOwnProperties()
{
    QCOMPARE(VRNSqliteTool::allPropertyNamesFieldNameModel(Row{}),
             QStringList({"name", "note", "count"}));
    QVERIFY(m_db->createTableWithtableName(QStringLiteral("t"), Row{}));
    // A column the table does not have fails: "inherited" was not created.
    bool ok = true;
    m_db->insertDataBaseWithtableName(QStringLiteral("t"), QVariantMap{{"inherited", "x"}},
                                      [&ok](bool success, const QString &) { ok = success; });
    QVERIFY(!ok);
}

void tst_VRNSqliteOperation::valuesRoundTripAsPlainText_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("note");
    QTest::newRow("plain") << "打开微信"
                           << "x";
    QTest::newRow("quotes and SQL") << "x'); drop table t;--"
                                    << R"(say "hi" ' ; --)";
    QTest::newRow("empty is not NULL") << "" << QString();
    QTest::newRow("NULL stays NULL") << "a" << QString();
    QTest::newRow("percent and placeholders") << "%1 ? :name"
                                              << "\\n";
}

void tst_VRNSqliteOperation::valuesRoundTripAsPlainText()
{
    QFETCH(QString, name);
    QFETCH(QString, note);
    const QString table = QStringLiteral("t");
    QVERIFY(m_db->createTableWithtableName(table, Row{}));
    bool ok = false;
    QString error = QStringLiteral("unset");
    m_db->insertDataBaseWithtableName(table, row(name, note, 7),
                                      [&](bool success, const QString &text) {
                                          ok = success;
                                          error = text;
                                      });
    QVERIFY(ok);
    QVERIFY(error.isNull());

    const QList<Row> rows = m_db->selectAllDataBaseWithtableName<Row>(table);
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows[0].name, name);
    QCOMPARE(rows[0].name.isNull(), name.isNull());
    QCOMPARE(rows[0].note, note);
    QCOMPARE(rows[0].note.isNull(), note.isNull());
    QCOMPARE(rows[0].count, 7);
    // The dictionary form leaves a NULL column out and keeps an empty one.
    const QVariantMap map = m_db->selectAllDataBaseWithtableName(table).value(0);
    QCOMPARE(map.contains(QStringLiteral("note")), !note.isNull());
    QCOMPARE(map.value(QStringLiteral("count")), QVariant(QStringLiteral("7")));

    // The same text finds and deletes exactly that row.
    m_db->insertDataBaseWithtableName(table, row(QStringLiteral("other")));
    m_db->delectDataBaseWithtableName(table, QStringLiteral("name"), name,
                                      [&ok](bool success, const QString &) { ok = success; });
    QVERIFY(ok);
    QCOMPARE(namesOf(m_db->selectAllDataBaseWithtableName(table)), QStringList{"other"});
}

void tst_VRNSqliteOperation::createTwiceKeepsRows()
{
    const QString table = QStringLiteral("we\"ird table");
    QVERIFY(m_db->createTableWithtableName(table, Row{}));
    m_db->insertDataBaseWithtableName(table, row(QStringLiteral("a")));
    QVERIFY(m_db->createTableWithtableName(table, Row{}));
    QCOMPARE(namesOf(m_db->selectAllDataBaseWithtableName(table)), QStringList{"a"});
    QVERIFY(m_db->cleanTableWithtableName(table));
    QVERIFY(m_db->selectAllDataBaseWithtableName(table).isEmpty());
    QVERIFY(m_db->delectTableWithtableName(table));
    QVERIFY(!m_db->delectTableWithtableName(table));
}

void tst_VRNSqliteOperation::bulkInsertStopsAtFirstFailureAndAlwaysReports()
{
    // The middle model has no value at all, so it cannot be inserted.
    const QString table = QStringLiteral("t");
    QVERIFY(m_db->createTableWithtableName(table, Pair{}));
    const QList<Pair> models = {{"first", {}}, {{}, {}}, {"third", {}}};
    std::optional<QList<Pair>> failed;
    m_db->insertsDataBaseWithtableName<Pair>(table, models,
                                             [&failed](const QList<Pair> &f) { failed = f; });
    QVERIFY(failed);
    QCOMPARE(failed->size(), 1);
    QVERIFY(failed->at(0).name.isNull());
    QCOMPARE(namesOf(m_db->selectAllDataBaseWithtableName(table)), QStringList{"first"});

    failed.reset();
    m_db->insertsDataBaseWithtableName<Pair>(table, {},
                                             [&failed](const QList<Pair> &f) { failed = f; });
    QVERIFY(failed && failed->isEmpty());

    // A model without any value is refused on its own, too.
    bool ok = true;
    QString error;
    m_db->insertDataBaseWithtableName(table, QVariantMap{}, [&](bool success, const QString &text) {
        ok = success;
        error = text;
    });
    QVERIFY(!ok);
    QVERIFY(!error.isEmpty());
}

void tst_VRNSqliteOperation::deleteAndSelectByParameter_data()
{
    QTest::addColumn<qint64>("selectType");
    QTest::addColumn<QStringList>("selected");
    QTest::newRow("and") << qint64(0) << QStringList{"a"};
    QTest::newRow("or") << qint64(1) << QStringList{"a", "b", "c"};
    QTest::newRow("other type matches nothing") << qint64(2) << QStringList{};
}

void tst_VRNSqliteOperation::deleteAndSelectByParameter()
{
    QFETCH(qint64, selectType);
    QFETCH(QStringList, selected);
    const QString table = QStringLiteral("t");
    QVERIFY(m_db->createTableWithtableName(table, Row{}));
    for (const Row &r : {row("a", "n'1"), row("b", "n2"), row("c", "n'1"), row("d", "n3")})
        m_db->insertDataBaseWithtableName(table, r);
    const QVariantMap byParameter{{"note", "n'1"}, {"name", "a"}};
    if (selectType == 1)
        QCOMPARE(namesOf(m_db->selectAllDataBaseWithtableName(
                     table, QVariantMap{{"note", "n'1"}, {"name", "b"}}, selectType)),
                 selected);
    else
        QCOMPARE(namesOf(m_db->selectAllDataBaseWithtableName(table, byParameter, selectType)),
                 selected);

    bool ok = false;
    m_db->delectDataBaseWithtableName(table, byParameter, selectType,
                                      [&ok](bool success, const QString &) { ok = success; });
    QVERIFY(ok);
    const QStringList left = namesOf(m_db->selectAllDataBaseWithtableName(table));
    QCOMPARE(left.size(), selectType == 2 ? 4 : selectType == 0 ? 3 : 2);
}

void tst_VRNSqliteOperation::conditionTextTakesBoundValues()
{
    const QString table = QStringLiteral("t");
    QVERIFY(m_db->createTableWithtableName(table, Row{}));
    m_db->insertDataBaseWithtableName(table, row("a"));
    m_db->insertDataBaseWithtableName(table, row("b"));
    QCOMPARE(namesOf(m_db->selectAllDataBaseWithtableName(table, QString(), {})).size(), 2);
    QCOMPARE(namesOf(m_db->selectAllDataBaseWithtableName(table, QStringLiteral("name = ?"),
                                                          {"' or 1=1 --"})),
             QStringList{});
    bool ok = false;
    m_db->delectDataBaseWithtableName(table, QStringLiteral("name = ?"), QVariantList{"b"},
                                      [&ok](bool success, const QString &) { ok = success; });
    QVERIFY(ok);
    QCOMPARE(namesOf(m_db->selectAllDataBaseWithtableName(table)), QStringList{"a"});
    m_db->delectAllDataBaseWithtableName(table);
    QVERIFY(m_db->selectAllDataBaseWithtableName(table).isEmpty());
}

void tst_VRNSqliteOperation::updateOneAndMany()
{
    const QString table = QStringLiteral("t");
    QVERIFY(m_db->createTableWithtableName(table, Row{}));
    m_db->insertDataBaseWithtableName(table, row("a", "old"));
    m_db->insertDataBaseWithtableName(table, row("b", "old"));
    bool ok = false;
    m_db->updataTableWithtableName(table, QStringLiteral("name"), row("a", "it's new", 3),
                                   [&ok](bool success, const QString &) { ok = success; });
    QVERIFY(ok);
    std::optional<QList<Row>> failed;
    QString error = QStringLiteral("unset");
    m_db->updataTableWithtableName<Row>(table, QStringLiteral("name"), {row("b", "newer")},
                                        [&](const QList<Row> &f, const QString &e) {
                                            failed = f;
                                            error = e;
                                        });
    QVERIFY(failed && failed->isEmpty());
    QVERIFY(error.isNull());
    const QList<Row> rows = m_db->selectAllDataBaseWithtableName<Row>(table);
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows[0].note, QStringLiteral("it's new"));
    QCOMPARE(rows[0].count, 3);
    QCOMPARE(rows[1].note, QStringLiteral("newer"));

    m_db->updataTableWithtableName<Row>(QStringLiteral("missing"), QStringLiteral("name"),
                                        {row("a"), row("b")},
                                        [&](const QList<Row> &f, const QString &e) {
                                            failed = f;
                                            error = e;
                                        });
    QCOMPARE(failed->size(), 1);
    QVERIFY(error.contains(QStringLiteral("missing")));
}

void tst_VRNSqliteOperation::unknownColumnIsRefused_data()
{
    QTest::addColumn<int>("operation"); // 0 delete by field, 1 by parameters, 2 update, 3 select
    QTest::newRow("delete by field") << 0;
    QTest::newRow("delete by parameters") << 1;
    QTest::newRow("update") << 2;
    QTest::newRow("select by parameters") << 3;
}

void tst_VRNSqliteOperation::unknownColumnIsRefused()
{
    QFETCH(int, operation);
    const QString table = QStringLiteral("t");
    QVERIFY(m_db->createTableWithtableName(table, Row{}));
    m_db->insertDataBaseWithtableName(table, row("a", "nosuch"));
    m_db->insertDataBaseWithtableName(table, row("b", "nosuch"));
    // SQLite would read "nosuch" as the text 'nosuch': equal to the value, so every row matches.
    const QString column = QStringLiteral("nosuch");
    bool ok = true;
    QString error;
    const auto done = [&](bool success, const QString &text) {
        ok = success;
        error = text;
    };
    switch (operation) {
    case 0:
        m_db->delectDataBaseWithtableName(table, column, QVariant(column), done);
        break;
    case 1:
        m_db->delectDataBaseWithtableName(table, QVariantMap{{column, column}}, 0, done);
        break;
    case 2:
        m_db->updataTableWithtableName(table, column, QVariantMap{{"note", "x"}}, done);
        break;
    case 3:
        QVERIFY(m_db->selectAllDataBaseWithtableName(table, QVariantMap{{column, column}}, 0)
                    .isEmpty());
        error = QStringLiteral("no such column");
        ok = false;
        break;
    }
    QVERIFY(!ok);
    QVERIFY2(error.contains(QStringLiteral("no such column")), qPrintable(error));
    const QList<Row> rows = m_db->selectAllDataBaseWithtableName<Row>(table);
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows[1].note, QStringLiteral("nosuch"));
}

void tst_VRNSqliteOperation::failuresReportTheDatabaseError()
{
    QVERIFY(m_db->selectAllDataBaseWithtableName(QStringLiteral("nowhere")).isEmpty());
    bool ok = true;
    QString error;
    m_db->insertDataBaseWithtableName(QStringLiteral("nowhere"), row("a"),
                                      [&](bool success, const QString &text) {
                                          ok = success;
                                          error = text;
                                      });
    QVERIFY(!ok);
    QVERIFY2(error.contains(QStringLiteral("no such table")), qPrintable(error));

    QVERIFY(m_db->createTableWithtableName(QStringLiteral("t"), Row{}));
    m_db->addNewPropertyWithtableName(QStringLiteral("t"), QStringLiteral("extra"),
                                      [&ok](bool success, const QString &) { ok = success; });
    QVERIFY(ok);
    m_db->addNewPropertyWithtableName(QStringLiteral("t"), QStringLiteral("extra"),
                                      [&ok](bool success, const QString &) { ok = success; });
    QVERIFY(!ok);
}

void tst_VRNSqliteOperation::transactionRollsBackOnFailure()
{
    const QString table = QStringLiteral("t");
    QVERIFY(m_db->createTableWithtableName(table, Row{}));
    m_db->insertDataBaseWithtableName(table, row("kept"));
    QVERIFY(!m_db->inTransaction([&] {
        m_db->delectAllDataBaseWithtableName(table);
        m_db->insertDataBaseWithtableName(table, row("lost"));
        return false;
    }));
    QCOMPARE(namesOf(m_db->selectAllDataBaseWithtableName(table)), QStringList{"kept"});
    QVERIFY(m_db->inTransaction([&] {
        m_db->delectAllDataBaseWithtableName(table);
        m_db->insertDataBaseWithtableName(table, row("new"));
        return true;
    }));
    QCOMPARE(namesOf(m_db->selectAllDataBaseWithtableName(table)), QStringList{"new"});
}

QTEST_GUILESS_MAIN(tst_VRNSqliteOperation)
#include "tst_VRNSqliteOperation.moc"
