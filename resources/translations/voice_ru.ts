<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Lumora</name>
    <message>
        <source>请说话······</source>
        <translation>Говорите...</translation>
    </message>
    <message>
        <source>处理中...</source>
        <translation>Обработка...</translation>
    </message>
    <message>
        <source>点击太快了</source>
        <translation>Слишком быстро</translation>
    </message>
    <message>
        <source>打开失败</source>
        <translation>Не удалось открыть</translation>
    </message>
    <message>
        <source>切换到打字模式</source>
        <translation>Режим ввода</translation>
    </message>
    <message>
        <source>切换到翻译模式</source>
        <translation>Режим перевода</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>播报</source>
        <translation>Озвучить</translation>
    </message>
    <message>
        <source>译文</source>
        <translation>Перевод</translation>
    </message>
</context>
</TS>
