<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>Lumora</name>
    <message>
        <source>请说话······</source>
        <translation>Fale agora...</translation>
    </message>
    <message>
        <source>处理中...</source>
        <translation>Processando...</translation>
    </message>
    <message>
        <source>点击太快了</source>
        <translation>Clique rápido demais</translation>
    </message>
    <message>
        <source>打开失败</source>
        <translation>Falha ao abrir</translation>
    </message>
    <message>
        <source>切换到打字模式</source>
        <translation>Modo de digitação</translation>
    </message>
    <message>
        <source>切换到翻译模式</source>
        <translation>Modo de tradução</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>播报</source>
        <translation>Ler em voz alta</translation>
    </message>
    <message>
        <source>译文</source>
        <translation>Tradução</translation>
    </message>
</context>
</TS>
