<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>Lumora</name>
    <message>
        <source>请检查网络</source>
        <translation>يرجى التحقق من الشبكة</translation>
    </message>
    <message>
        <source>系统错误</source>
        <translation>خطأ في النظام</translation>
    </message>
</context>
</TS>
