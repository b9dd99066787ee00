<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi">
<context>
    <name>Lumora</name>
    <message>
        <source>请检查网络</source>
        <translation>Vui lòng kiểm tra mạng</translation>
    </message>
    <message>
        <source>系统错误</source>
        <translation>Lỗi hệ thống</translation>
    </message>
</context>
</TS>
