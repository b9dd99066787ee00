<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Lumora</name>
    <message>
        <source>请说话······</source>
        <translation>Parla pure...</translation>
    </message>
    <message>
        <source>处理中...</source>
        <translation>Elaborazione...</translation>
    </message>
    <message>
        <source>点击太快了</source>
        <translation>Clic troppo veloce</translation>
    </message>
    <message>
        <source>打开失败</source>
        <translation>Impossibile aprire</translation>
    </message>
    <message>
        <source>切换到打字模式</source>
        <translation>Modalità scrittura</translation>
    </message>
    <message>
        <source>切换到翻译模式</source>
        <translation>Modalità traduzione</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>播报</source>
        <translation>Leggi</translation>
    </message>
    <message>
        <source>译文</source>
        <translation>Traduzione</translation>
    </message>
</context>
</TS>
