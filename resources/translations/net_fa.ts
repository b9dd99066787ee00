<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa">
<context>
    <name>Lumora</name>
    <message>
        <source>请检查网络</source>
        <translation>لطفاً شبکه را بررسی کنید</translation>
    </message>
    <message>
        <source>系统错误</source>
        <translation>خطای سیستم</translation>
    </message>
</context>
</TS>
