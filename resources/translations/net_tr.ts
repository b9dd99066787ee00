<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>Lumora</name>
    <message>
        <source>请检查网络</source>
        <translation>Lütfen ağı kontrol edin</translation>
    </message>
    <message>
        <source>系统错误</source>
        <translation>Sistem hatası</translation>
    </message>
</context>
</TS>
