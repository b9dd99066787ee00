#include "foundation/NSUserDefaultsMM.h"

#include "platform/UserDefaults.h"

#include <QStringList>

namespace {

bool isNumber(int typeId)
{
    switch (typeId) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

bool isListOfTexts(const QVariant &value)
{
    if (value.typeId() == QMetaType::QStringList)
        return true;
    if (value.typeId() != QMetaType::QVariantList)
        return false;
    const QVariantList list = value.toList();
    return std::all_of(list.begin(), list.end(),
                       [](const QVariant &e) { return e.typeId() == QMetaType::QString; });
}

} // namespace

QVariant mm_read(const QString &key)
{
    return UserDefaults::standardUserDefaults()->objectForKey(key);
}

QVariant mm_read(const QString &key, const QVariant &defaultValue, QMetaType type)
{
    const QVariant stored = mm_read(key);
    if (stored.isValid()) {
        const int wanted = type.id();
        if (stored.typeId() == wanted)
            return stored;
        if (isNumber(wanted) && isNumber(stored.typeId())) {
            QVariant converted = stored;
            if (converted.convert(type))
                return converted;
        }
        if (wanted == QMetaType::QStringList && isListOfTexts(stored))
            return stored.toStringList();
    }
    mm_write(defaultValue, key);
    return defaultValue;
}

void mm_write(const QVariant &object, const QString &key)
{
    UserDefaults *defaults = UserDefaults::standardUserDefaults();
    defaults->setObject(object, key);
    defaults->synchronize();
}
