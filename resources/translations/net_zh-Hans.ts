<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hans">
<context>
    <name>Lumora</name>
    <message>
        <source>请检查网络</source>
        <translation>请检查网络</translation>
    </message>
    <message>
        <source>系统错误</source>
        <translation>系统错误</translation>
    </message>
</context>
</TS>
