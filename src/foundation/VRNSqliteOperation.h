#pragma once

#include "foundation/VRNSqliteTool.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <functional>

// A small model store over one SQLite file ("VRNSqliteDataBase.sqlite" in the data folder). A
// table has one untyped column per declared property of a model type (see VRNSqliteTool); values
// are stored as text and read back as text, a NULL column as a null text.
//
// Every value travels as a bound parameter and every table and column name is quoted, so no text
// can change what a statement does. A delete, update or select that names a column the table does
// not have fails (a select gives no rows). Completions run before the operation returns. Main
// thread only (one connection per instance, opened on first use and kept open).
class VRNSqliteOperation
{
public:
    // ok, and on failure the database's error text (null on success).
    using Completion = std::function<void(bool ok, const QString &error)>;
    template <class Model> using ModelsCompletion = std::function<void(const QList<Model> &failed)>;
    template <class Model>
    using UpdateManyCompletion =
        std::function<void(const QList<Model> &failed, const QString &error)>;

    static VRNSqliteOperation *shareOperation();

    // An empty path means the standard file in the data folder.
    explicit VRNSqliteOperation(const QString &databasePath = {});
    ~VRNSqliteOperation();
    VRNSqliteOperation(const VRNSqliteOperation &) = delete;
    VRNSqliteOperation &operator=(const VRNSqliteOperation &) = delete;

    static QString defaultDatabasePath();
    QString databasePath() const { return m_path; }
    // The open connection (opened on the first call).
    QSqlDatabase dataBase();

    // "create table if not exists" with the given columns, untyped, in order.
    bool createTableWithtableName(const QString &tableName, const QStringList &columns);
    template <class Model>
    bool createTableWithtableName(const QString &tableName, const Model &fieldNameModel)
    {
        return createTableWithtableName(
            tableName, VRNSqliteTool::allPropertyNamesFieldNameModel(fieldNameModel));
    }
    bool delectTableWithtableName(const QString &tableName);
    bool cleanTableWithtableName(const QString &tableName);

    // One row from column name to value; a model with no value at all fails.
    void insertDataBaseWithtableName(const QString &tableName, const QVariantMap &values,
                                     const Completion &completed = {});
    template <class Model>
    void insertDataBaseWithtableName(const QString &tableName, const Model &model,
                                     const Completion &completed = {})
    {
        insertDataBaseWithtableName(tableName, VRNSqliteTool::propertiesApsFieldNameModel(model),
                                    completed);
    }
    // Inserts the models in order and stops at the first failure; the models after it are not
    // tried. The completion always runs, with the failed model (or nothing).
    template <class Model>
    void insertsDataBaseWithtableName(const QString &tableName, const QList<Model> &modelArr,
                                      const ModelsCompletion<Model> &completed = {})
    {
        QList<Model> failed;
        {
            BulkLock lock;
            for (const Model &model : modelArr) {
                bool ok = false;
                insertDataBaseWithtableName(tableName, model,
                                            [&ok](bool success, const QString &) { ok = success; });
                if (!ok) {
                    failed.append(model);
                    break;
                }
            }
        }
        if (completed)
            completed(failed);
    }

    void delectDataBaseWithtableName(const QString &tableName, const QString &fieldName,
                                     const QVariant &fieldNameValue,
                                     const Completion &completed = {});
    // Rows whose columns equal all (selectType 0) or any (1) of the given values; any other
    // select type matches no row.
    void delectDataBaseWithtableName(const QString &tableName, const QVariantMap &byParameter,
                                     qint64 selectType, const Completion &completed = {});
    // A condition written by the program, with "?" for each value of `bindValues`. Never put
    // outside text into `condition`.
    void delectDataBaseWithtableName(const QString &tableName, const QString &sqlStr,
                                     const QVariantList &bindValues,
                                     const Completion &completed = {});
    void delectAllDataBaseWithtableName(const QString &tableName, const Completion &completed = {});

    // Sets every given column of the rows whose `fieldName` column equals values[fieldName].
    void updataTableWithtableName(const QString &tableName, const QString &fieldName,
                                  const QVariantMap &values, const Completion &completed = {});
    template <class Model>
    void updataTableWithtableName(const QString &tableName, const QString &fieldName,
                                  const Model &model, const Completion &completed = {})
    {
        updataTableWithtableName(tableName, fieldName,
                                 VRNSqliteTool::propertiesApsFieldNameModel(model), completed);
    }
    // Updates the models in order and stops at the first failure. The completion always runs,
    // with the failed model (or nothing) and then the error text (null when nothing failed).
    template <class Model>
    void updataTableWithtableName(const QString &tableName, const QString &fieldName,
                                  const QList<Model> &modelArr,
                                  const UpdateManyCompletion<Model> &completed = {})
    {
        QList<Model> failed;
        QString error;
        {
            BulkLock lock;
            for (const Model &model : modelArr) {
                bool ok = false;
                updataTableWithtableName(tableName, fieldName, model,
                                         [&](bool success, const QString &text) {
                                             ok = success;
                                             error = text;
                                         });
                if (!ok) {
                    failed.append(model);
                    break;
                }
            }
        }
        if (completed)
            completed(failed, failed.isEmpty() ? QString() : error);
    }

    // Every row, in the order the database returns them; a NULL column is left out. A query
    // that cannot run (missing table) gives an empty list.
    QList<QVariantMap> selectAllDataBaseWithtableName(const QString &tableName);
    template <class Model> QList<Model> selectAllDataBaseWithtableName(const QString &tableName)
    {
        QList<Model> models;
        const QList<QVariantMap> rows = selectAllDataBaseWithtableName(tableName);
        models.reserve(rows.size());
        for (const QVariantMap &row : rows)
            models.append(VRNSqliteTool::modelFromRow<Model>(row));
        return models;
    }
    QList<QVariantMap> selectAllDataBaseWithtableName(const QString &tableName,
                                                      const QVariantMap &byParameter,
                                                      qint64 selectType);
    // An empty condition selects every row. The same rule as for delete: "?" for each value.
    QList<QVariantMap> selectAllDataBaseWithtableName(const QString &tableName,
                                                      const QString &sqlStr,
                                                      const QVariantList &bindValues);

    void addNewPropertyWithtableName(const QString &tableName, const QString &propertyName,
                                     const Completion &completed = {});

    // Runs `work` in one transaction: committed when it returns true, rolled back otherwise (or
    // when the commit fails). Returns whether the work was committed.
    bool inTransaction(const std::function<bool()> &work);

    // "name" with inner quotes doubled.
    static QString quotedIdentifier(const QString &name);

private:
    // Serialises the bulk operations of every instance against each other.
    class BulkLock
    {
    public:
        BulkLock();
        ~BulkLock();
        BulkLock(const BulkLock &) = delete;
        BulkLock &operator=(const BulkLock &) = delete;
    };

    // False (with the error text) when the table exists and lacks one of the columns.
    bool knownColumns(const QString &tableName, const QStringList &columns, QString *error);
    bool run(const QString &statement, const QVariantList &bindValues, QString *error);
    QList<QVariantMap> query(const QString &statement, const QVariantList &bindValues);
    // The "a = ? and b = ?" condition of a parameter dictionary, with its values.
    static QString conditionFor(const QVariantMap &byParameter, qint64 selectType,
                                QVariantList *bindValues);
    static void report(const Completion &completed, bool ok, const QString &error);

    QString m_path;
    QString m_connectionName;
    bool m_opened = false;
};
