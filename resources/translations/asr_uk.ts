<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>Lumora</name>
    <message>
        <source>识别失败</source>
        <translation>Помилка розпізнавання</translation>
    </message>
</context>
</TS>
