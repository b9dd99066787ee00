<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Lumora</name>
    <message>
        <source>请说话······</source>
        <translation>Please speak...</translation>
    </message>
    <message>
        <source>处理中...</source>
        <translation>Processing...</translation>
    </message>
    <message>
        <source>点击太快了</source>
        <translation>Too fast, try again</translation>
    </message>
    <message>
        <source>打开失败</source>
        <translation>Could not open</translation>
    </message>
    <message>
        <source>切换到打字模式</source>
        <translation>Switched to typing mode</translation>
    </message>
    <message>
        <source>切换到翻译模式</source>
        <translation>Switched to translation mode</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>播报</source>
        <translation>Read aloud</translation>
    </message>
    <message>
        <source>译文</source>
        <translation>Translation</translation>
    </message>
</context>
</TS>
