<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Lumora</name>
    <message>
        <source>识别失败</source>
        <translation>Error de reconocimiento</translation>
    </message>
</context>
</TS>
