<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id">
<context>
    <name>Lumora</name>
    <message>
        <source>请说话······</source>
        <translation>Silakan bicara...</translation>
    </message>
    <message>
        <source>处理中...</source>
        <translation>Memproses...</translation>
    </message>
    <message>
        <source>点击太快了</source>
        <translation>Klik terlalu cepat</translation>
    </message>
    <message>
        <source>打开失败</source>
        <translation>Gagal membuka</translation>
    </message>
    <message>
        <source>切换到打字模式</source>
        <translation>Mode mengetik</translation>
    </message>
    <message>
        <source>切换到翻译模式</source>
        <translation>Mode terjemahan</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Salin</translation>
    </message>
    <message>
        <source>播报</source>
        <translation>Bacakan</translation>
    </message>
    <message>
        <source>译文</source>
        <translation>Terjemahan</translation>
    </message>
</context>
</TS>
