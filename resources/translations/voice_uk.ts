<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>Lumora</name>
    <message>
        <source>请说话······</source>
        <translation>Говоріть...</translation>
    </message>
    <message>
        <source>处理中...</source>
        <translation>Обробка...</translation>
    </message>
    <message>
        <source>点击太快了</source>
        <translation>Занадто швидко</translation>
    </message>
    <message>
        <source>打开失败</source>
        <translation>Не вдалося відкрити</translation>
    </message>
    <message>
        <source>切换到打字模式</source>
        <translation>Режим введення</translation>
    </message>
    <message>
        <source>切换到翻译模式</source>
        <translation>Режим перекладу</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>播报</source>
        <translation>Озвучити</translation>
    </message>
    <message>
        <source>译文</source>
        <translation>Переклад</translation>
    </message>
</context>
</TS>
