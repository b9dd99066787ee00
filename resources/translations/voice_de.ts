<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Lumora</name>
    <message>
        <source>请说话······</source>
        <translation>Bitte sprechen...</translation>
    </message>
    <message>
        <source>处理中...</source>
        <translation>Wird verarbeitet...</translation>
    </message>
    <message>
        <source>点击太快了</source>
        <translation>Zu schnell geklickt</translation>
    </message>
    <message>
        <source>打开失败</source>
        <translation>Öffnen fehlgeschlagen</translation>
    </message>
    <message>
        <source>切换到打字模式</source>
        <translation>Tippmodus</translation>
    </message>
    <message>
        <source>切换到翻译模式</source>
        <translation>Übersetzungsmodus</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>播报</source>
        <translation>Vorlesen</translation>
    </message>
    <message>
        <source>译文</source>
        <translation>Übersetzung</translation>
    </message>
</context>
</TS>
