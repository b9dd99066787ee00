<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Lumora</name>
    <message>
        <source>识别失败</source>
        <translation>Riconoscimento non riuscito</translation>
    </message>
</context>
</TS>
