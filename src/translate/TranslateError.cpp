#include "translate/TranslateError.h"

QString TranslateError::typeText(uint type)
{
    switch (type) {
    case TranslateErrorTypeParam:
        return QStringLiteral("参数异常");
    case TranslateErrorTypeRequest:
        return QStringLiteral("请求异常");
    case TranslateErrorTypeApi:
        return QStringLiteral("接口异常");
    case TranslateErrorTypeUnsupportLanguage:
        return QStringLiteral("不支持的语言");
    case TranslateErrorTypeUnsupportedOperation:
        return QStringLiteral(
            "实现接口请求相关代码已删除，如需使用，请自行根据各大服务商开发平台的API文档实"
            "现。\n\n实现取词、截图、自动更新、开机自启动、全局快捷键、窗口悬浮、菜单栏"
            "图标等等功能的代码都是正常保留的，可在工程中查阅。");
    default:
        return {};
    }
}

TranslateError TranslateError::errorWithType(uint type, const QString &message,
                                             const std::optional<QVariant> &request)
{
    QString description = typeText(type);
    if (!message.isEmpty())
        description =
            description.isEmpty() ? message : QStringLiteral("%1: %2").arg(description, message);
    if (description.isEmpty())
        description = QStringLiteral("未知错误");

    TranslateError error;
    error.m_code = type;
    error.m_description = description;
    error.m_request = request;
    return error;
}
