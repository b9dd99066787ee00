<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Lumora</name>
    <message>
        <source>请说话······</source>
        <translation>Hable ahora...</translation>
    </message>
    <message>
        <source>处理中...</source>
        <translation>Procesando...</translation>
    </message>
    <message>
        <source>点击太快了</source>
        <translation>Clic demasiado rápido</translation>
    </message>
    <message>
        <source>打开失败</source>
        <translation>No se pudo abrir</translation>
    </message>
    <message>
        <source>切换到打字模式</source>
        <translation>Modo escritura</translation>
    </message>
    <message>
        <source>切换到翻译模式</source>
        <translation>Modo traducción</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>播报</source>
        <translation>Leer en voz alta</translation>
    </message>
    <message>
        <source>译文</source>
        <translation>Traducción</translation>
    </message>
</context>
</TS>
