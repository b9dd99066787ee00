<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>Lumora</name>
    <message>
        <source>打开失败</source>
        <translation>Falha ao abrir</translation>
    </message>
</context>
</TS>
