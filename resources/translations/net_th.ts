<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th">
<context>
    <name>Lumora</name>
    <message>
        <source>请检查网络</source>
        <translation>โปรดตรวจสอบเครือข่าย</translation>
    </message>
    <message>
        <source>系统错误</source>
        <translation>ข้อผิดพลาดของระบบ</translation>
    </message>
</context>
</TS>
