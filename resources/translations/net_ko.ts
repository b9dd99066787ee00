<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>Lumora</name>
    <message>
        <source>请检查网络</source>
        <translation>네트워크를 확인하세요</translation>
    </message>
    <message>
        <source>系统错误</source>
        <translation>시스템 오류</translation>
    </message>
</context>
</TS>
