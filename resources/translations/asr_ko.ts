<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>Lumora</name>
    <message>
        <source>识别失败</source>
        <translation>인식 실패</translation>
    </message>
</context>
</TS>
