<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Lumora</name>
    <message>
        <source>打开失败</source>
        <translation>Не удалось открыть</translation>
    </message>
</context>
</TS>
