#include "app/XVUsageEvents.h"

namespace XVUsageEvents {

namespace {
XVStatisticalEventModel event(const char *id, const QString &name, const QString &info = {},
                              const QString &info1 = {})
{
    XVStatisticalEventModel model;
    model.eventTypeId = QString::fromLatin1(id);
    model.eventTypeName = name;
    model.eventInfo = info;
    model.eventInfo1 = info1;
    return model;
}
} // namespace

XVStatisticalEventModel softwareStart()
{
    return event("3", QStringLiteral("软件启动"));
}

XVStatisticalEventModel addCustomCommand(const QString &customCmd, const QString &cmdType)
{
    return event("5", QStringLiteral("添加智能命令事件"), customCmd, cmdType);
}

XVStatisticalEventModel recognitionLanguage(const QString &title)
{
    return event("8", QStringLiteral("切换识别语种"), title);
}

XVStatisticalEventModel translationLanguage(const QString &title)
{
    return event("9", QStringLiteral("切换翻译语种"), title);
}

XVStatisticalEventModel mouseDpi(const QString &title)
{
    return event("17", QStringLiteral("切换鼠标DPI"), title);
}

XVStatisticalEventModel interfaceLanguage(const QString &title)
{
    return event("18", QStringLiteral("切换界面显示语言"), title);
}

XVStatisticalEventModel searchEngine(const QString &title)
{
    return event("20", QStringLiteral("切换搜索引擎"), title);
}

XVStatisticalEventModel feedback(bool laserPen, const QString &name, const QString &tel)
{
    XVStatisticalEventModel model = event("25", QStringLiteral("意见反馈"), name, tel);
    model.deviceType = laserPen ? QStringLiteral("Laser pen") : QStringLiteral("Mouse");
    return model;
}

XVStatisticalEventModel usbPlugged()
{
    return event("33", QStringLiteral("usb插入"));
}

XVStatisticalEventModel microphone(const QString &info)
{
    return event("42", QStringLiteral("麦克风统计"), info);
}

} // namespace XVUsageEvents
