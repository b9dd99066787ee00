#include "voice/XVVoiceCommandListItem.h"

#include "foundation/VRNSqliteTool.h"

#include <QVariantList>
#include <QVariantMap>
#include <algorithm>

namespace {
std::optional<XVVoiceCommandListItem> rejected(QString *error, const QString &reason)
{
    if (error)
        *error = reason;
    return std::nullopt;
}
} // namespace

std::optional<XVVoiceCommandListItem>
XVVoiceCommandListItem::mj_objectWithKeyValues(const QVariant &reply, QString *error)
{
    if (reply.typeId() != QMetaType::QVariantMap)
        return rejected(error, QStringLiteral("the reply is not an object"));
    const QVariantMap object = reply.toMap();
    const auto data = object.constFind(QStringLiteral("data"));
    if (data == object.cend())
        return rejected(error, QStringLiteral("the reply has no \"data\""));
    if (data->typeId() != QMetaType::QVariantList)
        return rejected(error, QStringLiteral("\"data\" is not an array"));

    const QStringList fields =
        VRNSqliteTool::allPropertyNamesFieldNameModel(XVVoiceCommandItem::staticMetaObject);
    XVVoiceCommandListItem list;
    const QVariantList elements = data->toList();
    const qsizetype kept = std::min(elements.size(), kMaximumCommands);
    list.dropped = elements.size() - kept;
    list.data.reserve(kept);
    for (qsizetype i = 0; i < kept; ++i) {
        if (elements[i].typeId() != QMetaType::QVariantMap)
            return rejected(error, QStringLiteral("command %1 is not an object").arg(i));
        const QVariantMap element = elements[i].toMap();
        QVariantMap texts;
        for (const QString &field : fields) {
            const QVariant value = element.value(field);
            if (!value.isValid() || value.isNull())
                continue;
            if (value.typeId() != QMetaType::QString) {
                return rejected(
                    error, QStringLiteral("command %1: \"%2\" is not a text").arg(i).arg(field));
            }
            texts.insert(field, value);
        }
        list.data.append(VRNSqliteTool::modelFromRow<XVVoiceCommandItem>(texts));
    }
    return list;
}
