<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_CN">
<context>
    <name>Lumora</name>
    <message>
        <source>开机自启动设置失败</source>
        <translation>Autostart bei der Anmeldung konnte nicht geändert werden</translation>
    </message>
    <message>
        <source>无法更改开机自启动，请稍后再试</source>
        <translation>Autostart bei der Anmeldung konnte nicht geändert werden. Bitte später erneut versuchen.</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>信息不能为空</source>
        <translation>Die Angaben dürfen nicht leer sein</translation>
    </message>
    <message>
        <source>请填写完整后再创建</source>
        <translation>Bitte vor dem Erstellen alles ausfüllen</translation>
    </message>
    <message>
        <source>创建失败</source>
        <translation>Erstellen fehlgeschlagen</translation>
    </message>
    <message>
        <source>确定要删除语音指令</source>
        <translation>Sprachbefehl löschen</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>删除后该语音指令将失效！</source>
        <translation>Nach dem Löschen funktioniert der Sprachbefehl nicht mehr!</translation>
    </message>
    <message>
        <source>删除失败</source>
        <translation>Löschen fehlgeschlagen</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>默认麦克风</source>
        <translation>Standardmikrofon</translation>
    </message>
    <message>
        <source>有鼠标麦克风可选</source>
        <translation>Ein Mausmikrofon ist verfügbar</translation>
    </message>
    <message>
        <source>麦克风状态</source>
        <translation>Mikrofonstatus</translation>
    </message>
    <message>
        <source>麦克风状态异常</source>
        <translation>Mikrofon gestört</translation>
    </message>
    <message>
        <source>麦克风状态正常</source>
        <translation>Mikrofon in Ordnung</translation>
    </message>
    <message>
        <source>蓝牙</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>固件版本号</source>
        <translation>Firmware-Version</translation>
    </message>
    <message>
        <source>请求成功</source>
        <translation>Anfrage erfolgreich</translation>
    </message>
    <message>
        <source>请求失败</source>
        <translation>Anfrage fehlgeschlagen</translation>
    </message>
    <message>
        <source>发现新版本</source>
        <translation>Neue Version verfügbar</translation>
    </message>
    <message>
        <source>忽略此版本</source>
        <translation>Diese Version überspringen</translation>
    </message>
    <message>
        <source>前往更新</source>
        <translation>Zum Update</translation>
    </message>
    <message>
        <source>App版本：%1</source>
        <translation>App-Version: %1</translation>
    </message>
    <message>
        <source>%1：v%2    App版本：%3</source>
        <translation>%1: v%2    App-Version: %3</translation>
    </message>
    <message>
        <source>新版本号%1，您当前版本号为%2。</source>
        <translation>Neue Version %1 verfügbar. Ihre aktuelle Version ist %2.</translation>
    </message>
</context>
</TS>
