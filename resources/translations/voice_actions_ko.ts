<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>Lumora</name>
    <message>
        <source>打开失败</source>
        <translation>열기 실패</translation>
    </message>
</context>
</TS>
