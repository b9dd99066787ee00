<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Lumora</name>
    <message>
        <source>识别失败</source>
        <translation>Erkennung fehlgeschlagen</translation>
    </message>
</context>
</TS>
