<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>Lumora</name>
    <message>
        <source>请检查网络</source>
        <translation>Sprawdź połączenie sieciowe</translation>
    </message>
    <message>
        <source>系统错误</source>
        <translation>Błąd systemu</translation>
    </message>
</context>
</TS>
