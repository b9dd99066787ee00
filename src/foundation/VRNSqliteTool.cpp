#include "foundation/VRNSqliteTool.h"

#include <QMetaProperty>
#include <QRandomGenerator>

namespace {
// No value at all, a null, or a null text.
bool isAbsent(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return true;
    return value.typeId() == QMetaType::QString && value.toString().isNull();
}
} // namespace

QStringList VRNSqliteTool::allPropertyNamesFieldNameModel(const QMetaObject &metaObject)
{
    QStringList names;
    for (int i = metaObject.propertyOffset(); i < metaObject.propertyCount(); ++i)
        names << QString::fromLatin1(metaObject.property(i).name());
    return names;
}

QVariantMap VRNSqliteTool::propertiesApsFieldNameModel(const QMetaObject &metaObject,
                                                       const void *gadget)
{
    QVariantMap values;
    for (int i = metaObject.propertyOffset(); i < metaObject.propertyCount(); ++i) {
        const QMetaProperty property = metaObject.property(i);
        const QVariant value = property.readOnGadget(gadget);
        if (isAbsent(value))
            continue;
        values.insert(QString::fromLatin1(property.name()), value);
    }
    return values;
}

void VRNSqliteTool::writeProperties(const QMetaObject &metaObject, void *gadget,
                                    const QVariantMap &row)
{
    for (auto it = row.cbegin(); it != row.cend(); ++it) {
        const int index = metaObject.indexOfProperty(it.key().toLatin1().constData());
        if (index < metaObject.propertyOffset() || isAbsent(it.value()))
            continue;
        metaObject.property(index).writeOnGadget(gadget, it.value());
    }
}

quint32 VRNSqliteTool::getRandomNumber(qint32 from, qint32 to)
{
    const quint32 span = quint32(to) - quint32(from) + 1u;
    const quint32 random = QRandomGenerator::global()->generate();
    // A span of 0 is the full 32-bit range: every number is possible.
    return quint32(from) + (span == 0 ? random : random % span);
}
