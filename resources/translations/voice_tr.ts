<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>Lumora</name>
    <message>
        <source>请说话······</source>
        <translation>Lütfen konuşun...</translation>
    </message>
    <message>
        <source>处理中...</source>
        <translation>İşleniyor...</translation>
    </message>
    <message>
        <source>点击太快了</source>
        <translation>Çok hızlı tıklandı</translation>
    </message>
    <message>
        <source>打开失败</source>
        <translation>Açılamadı</translation>
    </message>
    <message>
        <source>切换到打字模式</source>
        <translation>Yazma modu</translation>
    </message>
    <message>
        <source>切换到翻译模式</source>
        <translation>Çeviri modu</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>播报</source>
        <translation>Sesli oku</translation>
    </message>
    <message>
        <source>译文</source>
        <translation>Çeviri</translation>
    </message>
</context>
</TS>
