#pragma once

#include <QMetaObject>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

// Reads and writes the declared properties of plain model types (Q_GADGET with Q_PROPERTY) by
// name, for the SQLite model store. Only the properties a type declares itself count, in
// declaration order; those of a base type do not. Text properties that must keep an empty text
// apart from a null one need a WRITE function: a MEMBER property skips a write that compares
// equal, and an empty text equals a null one.
class VRNSqliteTool
{
public:
    static QStringList allPropertyNamesFieldNameModel(const QMetaObject &metaObject);
    template <class Model> static QStringList allPropertyNamesFieldNameModel(const Model &)
    {
        return allPropertyNamesFieldNameModel(Model::staticMetaObject);
    }

    // Name to value for every declared property that has a value; a null text has none.
    static QVariantMap propertiesApsFieldNameModel(const QMetaObject &metaObject,
                                                   const void *gadget);
    template <class Model> static QVariantMap propertiesApsFieldNameModel(const Model &model)
    {
        return propertiesApsFieldNameModel(Model::staticMetaObject, &model);
    }

    // Builds a model from a row (column name to value). Columns without a property of that name
    // are skipped; a missing or NULL column leaves its property unset.
    template <class Model> static Model modelFromRow(const QVariantMap &row)
    {
        Model model{};
        writeProperties(Model::staticMetaObject, &model, row);
        return model;
    }
    static void writeProperties(const QMetaObject &metaObject, void *gadget,
                                const QVariantMap &row);

    // from + a uniformly random unsigned 32-bit number modulo (to - from + 1), in unsigned 32-bit
    // arithmetic. Needs to >= from.
    static quint32 getRandomNumber(qint32 from, qint32 to);
};
