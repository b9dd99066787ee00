<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>Lumora</name>
    <message>
        <source>请说话······</source>
        <translation>Mów teraz...</translation>
    </message>
    <message>
        <source>处理中...</source>
        <translation>Przetwarzanie...</translation>
    </message>
    <message>
        <source>点击太快了</source>
        <translation>Za szybko</translation>
    </message>
    <message>
        <source>打开失败</source>
        <translation>Nie udało się otworzyć</translation>
    </message>
    <message>
        <source>切换到打字模式</source>
        <translation>Tryb pisania</translation>
    </message>
    <message>
        <source>切换到翻译模式</source>
        <translation>Tryb tłumaczenia</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>播报</source>
        <translation>Czytaj</translation>
    </message>
    <message>
        <source>译文</source>
        <translation>Tłumaczenie</translation>
    </message>
</context>
</TS>
