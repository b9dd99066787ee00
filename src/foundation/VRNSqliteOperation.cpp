#include "foundation/VRNSqliteOperation.h"

#include "platform/DataFolder.h"
#include "platform/PrivateFiles.h"

#include <QDebug>
#include <QDir>
#include <QMutex>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

const char kDataBaseName[] = "VRNSqliteDataBase";

QMutex &bulkMutex()
{
    static QMutex mutex;
    return mutex;
}

// Values are stored as their text: a number in decimal, a flag as 1 or 0.
QVariant storedValue(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return QVariant(QMetaType::fromType<QString>());
    if (value.typeId() == QMetaType::Bool)
        return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    return value.toString();
}

QString errorText(const QSqlError &error)
{
    const QString text = error.databaseText();
    return text.isEmpty() ? error.text() : text;
}

} // namespace

VRNSqliteOperation::BulkLock::BulkLock()
{
    bulkMutex().lock();
}

VRNSqliteOperation::BulkLock::~BulkLock()
{
    bulkMutex().unlock();
}

VRNSqliteOperation *VRNSqliteOperation::shareOperation()
{
    static auto *instance = new VRNSqliteOperation();
    return instance;
}

VRNSqliteOperation::VRNSqliteOperation(const QString &databasePath)
    : m_path(databasePath)
    , m_connectionName(QStringLiteral("VRNSqliteOperation-%1").arg(quintptr(this), 0, 16))
{}

VRNSqliteOperation::~VRNSqliteOperation()
{
    if (!m_opened)
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_connectionName);
}

QString VRNSqliteOperation::defaultDatabasePath()
{
    const QString folder = DataFolder::path();
    if (folder.isEmpty())
        return {};
    return QDir(folder).filePath(QStringLiteral("%1.sqlite").arg(QLatin1String(kDataBaseName)));
}

QSqlDatabase VRNSqliteOperation::dataBase()
{
    if (m_opened)
        return QSqlDatabase::database(m_connectionName, false);
    m_opened = true;
    if (m_path.isEmpty())
        m_path = defaultDatabasePath();
    qInfo().noquote() << "KDataBasePath ==" << m_path;
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
    if (m_path.isEmpty()) {
        qWarning().noquote() << "No data folder: the command database stays closed";
        return db;
    }
    db.setDatabaseName(m_path);
    // The commands and bookmarked paths are the user's alone. SQLite gives its journal files the
    // mode of the database, and opens an empty file as a new database.
    PrivateFiles::prepareFile(m_path);
    if (!db.open())
        qWarning().noquote() << "The command database cannot be opened:"
                             << errorText(db.lastError());
    return db;
}

QString VRNSqliteOperation::quotedIdentifier(const QString &name)
{
    QString inner = name;
    inner.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + inner + QLatin1Char('"');
}

bool VRNSqliteOperation::run(const QString &statement, const QVariantList &bindValues,
                             QString *error)
{
    QSqlDatabase db = dataBase();
    QSqlQuery query(db);
    bool ok = query.prepare(statement);
    if (ok) {
        for (const QVariant &value : bindValues)
            query.addBindValue(storedValue(value));
        ok = query.exec();
    }
    if (!ok && error)
        *error = errorText(query.lastError());
    return ok;
}

QList<QVariantMap> VRNSqliteOperation::query(const QString &statement,
                                             const QVariantList &bindValues)
{
    QList<QVariantMap> rows;
    QSqlDatabase db = dataBase();
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.prepare(statement))
        return rows;
    for (const QVariant &value : bindValues)
        query.addBindValue(storedValue(value));
    if (!query.exec())
        return rows;
    while (query.next()) {
        const QSqlRecord record = query.record();
        QVariantMap row;
        for (int i = 0; i < record.count(); ++i) {
            const QVariant value = query.value(i);
            if (!value.isNull())
                row.insert(record.fieldName(i), value.toString());
        }
        rows.append(row);
    }
    return rows;
}

bool VRNSqliteOperation::knownColumns(const QString &tableName, const QStringList &columns,
                                      QString *error)
{
    // SQLite reads an unknown double-quoted name as a text literal, so a condition on a column
    // that does not exist would match nothing and still succeed. A missing table is left to the
    // statement, which fails with its own error.
    const QSqlRecord record = dataBase().record(tableName);
    if (record.isEmpty())
        return true;
    for (const QString &column : columns) {
        if (!record.contains(column)) {
            if (error)
                *error = QStringLiteral("no such column: %1").arg(column);
            return false;
        }
    }
    return true;
}

void VRNSqliteOperation::report(const Completion &completed, bool ok, const QString &error)
{
    if (completed)
        completed(ok, ok ? QString() : error);
}

bool VRNSqliteOperation::createTableWithtableName(const QString &tableName,
                                                  const QStringList &columns)
{
    QStringList quoted;
    for (const QString &column : columns)
        quoted << quotedIdentifier(column);
    return run(QStringLiteral("create table if not exists %1(%2)")
                   .arg(quotedIdentifier(tableName), quoted.join(QLatin1Char(','))),
               {}, nullptr);
}

bool VRNSqliteOperation::delectTableWithtableName(const QString &tableName)
{
    return run(QStringLiteral("drop table %1").arg(quotedIdentifier(tableName)), {}, nullptr);
}

bool VRNSqliteOperation::cleanTableWithtableName(const QString &tableName)
{
    return run(QStringLiteral("delete from %1").arg(quotedIdentifier(tableName)), {}, nullptr);
}

void VRNSqliteOperation::insertDataBaseWithtableName(const QString &tableName,
                                                     const QVariantMap &values,
                                                     const Completion &completed)
{
    QStringList columns;
    QStringList marks;
    QVariantList bindValues;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        columns << quotedIdentifier(it.key());
        marks << QStringLiteral("?");
        bindValues << it.value();
    }
    // With no value at all this is "insert into t() values()", which SQLite refuses.
    QString error;
    const bool ok = run(QStringLiteral("insert into %1(%2) values(%3)")
                            .arg(quotedIdentifier(tableName), columns.join(QLatin1Char(',')),
                                 marks.join(QLatin1Char(','))),
                        bindValues, &error);
    report(completed, ok, error);
}

void VRNSqliteOperation::delectDataBaseWithtableName(const QString &tableName,
                                                     const QString &fieldName,
                                                     const QVariant &fieldNameValue,
                                                     const Completion &completed)
{
    QString error;
    const bool ok = knownColumns(tableName, {fieldName}, &error) &&
                    run(QStringLiteral("delete from %1 where %2 = ?")
                            .arg(quotedIdentifier(tableName), quotedIdentifier(fieldName)),
                        {fieldNameValue}, &error);
    report(completed, ok, error);
}

QString VRNSqliteOperation::conditionFor(const QVariantMap &byParameter, qint64 selectType,
                                         QVariantList *bindValues)
{
    if (selectType != 0 && selectType != 1)
        return QStringLiteral("0");
    QStringList parts;
    for (auto it = byParameter.cbegin(); it != byParameter.cend(); ++it) {
        parts << quotedIdentifier(it.key()) + QStringLiteral(" = ?");
        bindValues->append(it.value());
    }
    return parts.join(selectType == 0 ? QStringLiteral(" and ") : QStringLiteral(" or "));
}

void VRNSqliteOperation::delectDataBaseWithtableName(const QString &tableName,
                                                     const QVariantMap &byParameter,
                                                     qint64 selectType, const Completion &completed)
{
    QString error;
    if (!knownColumns(tableName, byParameter.keys(), &error)) {
        report(completed, false, error);
        return;
    }
    QVariantList bindValues;
    const QString condition = conditionFor(byParameter, selectType, &bindValues);
    delectDataBaseWithtableName(tableName, condition, bindValues, completed);
}

void VRNSqliteOperation::delectDataBaseWithtableName(const QString &tableName,
                                                     const QString &sqlStr,
                                                     const QVariantList &bindValues,
                                                     const Completion &completed)
{
    QString error;
    const bool ok =
        run(QStringLiteral("delete from %1 where %2").arg(quotedIdentifier(tableName), sqlStr),
            bindValues, &error);
    report(completed, ok, error);
}

void VRNSqliteOperation::delectAllDataBaseWithtableName(const QString &tableName,
                                                        const Completion &completed)
{
    QString error;
    const bool ok =
        run(QStringLiteral("delete from %1").arg(quotedIdentifier(tableName)), {}, &error);
    report(completed, ok, error);
}

void VRNSqliteOperation::updataTableWithtableName(const QString &tableName,
                                                  const QString &fieldName,
                                                  const QVariantMap &values,
                                                  const Completion &completed)
{
    QStringList assignments;
    QVariantList bindValues;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        assignments << quotedIdentifier(it.key()) + QStringLiteral(" = ?");
        bindValues << it.value();
    }
    bindValues << values.value(fieldName);
    QString error;
    const bool ok = knownColumns(tableName, QStringList(values.keys()) << fieldName, &error) &&
                    run(QStringLiteral("update %1 set %2 where %3 = ?")
                            .arg(quotedIdentifier(tableName), assignments.join(QLatin1Char(',')),
                                 quotedIdentifier(fieldName)),
                        bindValues, &error);
    report(completed, ok, error);
}

QList<QVariantMap> VRNSqliteOperation::selectAllDataBaseWithtableName(const QString &tableName)
{
    return query(QStringLiteral("select * from %1").arg(quotedIdentifier(tableName)), {});
}

QList<QVariantMap> VRNSqliteOperation::selectAllDataBaseWithtableName(
    const QString &tableName, const QVariantMap &byParameter, qint64 selectType)
{
    QString error;
    if (!knownColumns(tableName, byParameter.keys(), &error)) {
        qWarning().noquote() << "Select from" << tableName << "refused:" << error;
        return {};
    }
    QVariantList bindValues;
    const QString condition = conditionFor(byParameter, selectType, &bindValues);
    return query(
        QStringLiteral("select * from %1 where %2").arg(quotedIdentifier(tableName), condition),
        bindValues);
}

QList<QVariantMap>
VRNSqliteOperation::selectAllDataBaseWithtableName(const QString &tableName, const QString &sqlStr,
                                                   const QVariantList &bindValues)
{
    const QString where = sqlStr.isEmpty() ? QString() : QStringLiteral("where ") + sqlStr;
    return query(QStringLiteral("select * from %1 %2").arg(quotedIdentifier(tableName), where),
                 bindValues);
}

void VRNSqliteOperation::addNewPropertyWithtableName(const QString &tableName,
                                                     const QString &propertyName,
                                                     const Completion &completed)
{
    QString error;
    const bool ok = run(QStringLiteral("alter table %1 add %2 integer")
                            .arg(quotedIdentifier(tableName), quotedIdentifier(propertyName)),
                        {}, &error);
    report(completed, ok, error);
}

bool VRNSqliteOperation::inTransaction(const std::function<bool()> &work)
{
    QSqlDatabase db = dataBase();
    if (!db.transaction()) {
        qWarning().noquote() << "Cannot start a database transaction:" << errorText(db.lastError());
        return false;
    }
    if (work && work() && db.commit())
        return true;
    db.rollback();
    return false;
}
