<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hant">
<context>
    <name>Lumora</name>
    <message>
        <source>识别失败</source>
        <translation>識別失敗</translation>
    </message>
</context>
</TS>
