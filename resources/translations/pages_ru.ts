<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_CN">
<context>
    <name>Lumora</name>
    <message>
        <source>开机自启动设置失败</source>
        <translation>Не удалось изменить автозапуск при входе</translation>
    </message>
    <message>
        <source>无法更改开机自启动，请稍后再试</source>
        <translation>Не удалось изменить автозапуск при входе. Повторите попытку позже.</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>信息不能为空</source>
        <translation>Поля не могут быть пустыми</translation>
    </message>
    <message>
        <source>请填写完整后再创建</source>
        <translation>Заполните все поля перед созданием</translation>
    </message>
    <message>
        <source>创建失败</source>
        <translation>Не удалось создать</translation>
    </message>
    <message>
        <source>确定要删除语音指令</source>
        <translation>Удалить голосовую команду</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>删除后该语音指令将失效！</source>
        <translation>После удаления голосовая команда перестанет работать!</translation>
    </message>
    <message>
        <source>删除失败</source>
        <translation>Не удалось удалить</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>默认麦克风</source>
        <translation>Микрофон по умолчанию</translation>
    </message>
    <message>
        <source>有鼠标麦克风可选</source>
        <translation>Доступен микрофон мыши</translation>
    </message>
    <message>
        <source>麦克风状态</source>
        <translation>Состояние микрофона</translation>
    </message>
    <message>
        <source>麦克风状态异常</source>
        <translation>Микрофон неисправен</translation>
    </message>
    <message>
        <source>麦克风状态正常</source>
        <translation>Микрофон в порядке</translation>
    </message>
    <message>
        <source>蓝牙</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>固件版本号</source>
        <translation>Версия прошивки</translation>
    </message>
    <message>
        <source>请求成功</source>
        <translation>Запрос выполнен</translation>
    </message>
    <message>
        <source>请求失败</source>
        <translation>Запрос не выполнен</translation>
    </message>
    <message>
        <source>发现新版本</source>
        <translation>Доступна новая версия</translation>
    </message>
    <message>
        <source>忽略此版本</source>
        <translation>Пропустить эту версию</translation>
    </message>
    <message>
        <source>前往更新</source>
        <translation>Перейти к обновлению</translation>
    </message>
    <message>
        <source>App版本：%1</source>
        <translation>Версия приложения: %1</translation>
    </message>
    <message>
        <source>%1：v%2    App版本：%3</source>
        <translation>%1: v%2    Версия приложения: %3</translation>
    </message>
    <message>
        <source>新版本号%1，您当前版本号为%2。</source>
        <translation>Доступна новая версия %1. Ваша текущая версия — %2.</translation>
    </message>
</context>
</TS>
