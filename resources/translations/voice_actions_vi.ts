<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi">
<context>
    <name>Lumora</name>
    <message>
        <source>打开失败</source>
        <translation>Mở thất bại</translation>
    </message>
</context>
</TS>
