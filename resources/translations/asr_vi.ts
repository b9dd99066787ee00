<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi">
<context>
    <name>Lumora</name>
    <message>
        <source>识别失败</source>
        <translation>Nhận dạng thất bại</translation>
    </message>
</context>
</TS>
