<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="zh_CN">
<context>
    <name>Lumora</name>
    <message>
        <source>开机自启动设置失败</source>
        <translation>Не вдалося змінити автозапуск під час входу</translation>
    </message>
    <message>
        <source>无法更改开机自启动，请稍后再试</source>
        <translation>Не вдалося змінити автозапуск під час входу. Спробуйте пізніше.</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Відкрити</translation>
    </message>
    <message>
        <source>信息不能为空</source>
        <translation>Поля не можуть бути порожніми</translation>
    </message>
    <message>
        <source>请填写完整后再创建</source>
        <translation>Заповніть усі поля перед створенням</translation>
    </message>
    <message>
        <source>创建失败</source>
        <translation>Не вдалося створити</translation>
    </message>
    <message>
        <source>确定要删除语音指令</source>
        <translation>Видалити голосову команду</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>删除后该语音指令将失效！</source>
        <translation>Після видалення голосова команда перестане працювати!</translation>
    </message>
    <message>
        <source>删除失败</source>
        <translation>Не вдалося видалити</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>默认麦克风</source>
        <translation>Мікрофон за замовчуванням</translation>
    </message>
    <message>
        <source>有鼠标麦克风可选</source>
        <translation>Доступний мікрофон миші</translation>
    </message>
    <message>
        <source>麦克风状态</source>
        <translation>Стан мікрофона</translation>
    </message>
    <message>
        <source>麦克风状态异常</source>
        <translation>Мікрофон несправний</translation>
    </message>
    <message>
        <source>麦克风状态正常</source>
        <translation>Мікрофон справний</translation>
    </message>
    <message>
        <source>蓝牙</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>固件版本号</source>
        <translation>Версія мікропрограми</translation>
    </message>
    <message>
        <source>请求成功</source>
        <translation>Запит виконано</translation>
    </message>
    <message>
        <source>请求失败</source>
        <translation>Запит не виконано</translation>
    </message>
    <message>
        <source>发现新版本</source>
        <translation>Доступна нова версія</translation>
    </message>
    <message>
        <source>忽略此版本</source>
        <translation>Пропустити цю версію</translation>
    </message>
    <message>
        <source>前往更新</source>
        <translation>Перейти до оновлення</translation>
    </message>
    <message>
        <source>App版本：%1</source>
        <translation>Версія застосунку: %1</translation>
    </message>
    <message>
        <source>%1：v%2    App版本：%3</source>
        <translation>%1: v%2    Версія застосунку: %3</translation>
    </message>
    <message>
        <source>新版本号%1，您当前版本号为%2。</source>
        <translation>Доступна нова версія %1. Ваша поточна версія — %2.</translation>
    </message>
</context>
</TS>
