<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Lumora</name>
    <message>
        <source>请检查网络</source>
        <translation>ネットワークを確認してください</translation>
    </message>
    <message>
        <source>系统错误</source>
        <translation>システムエラー</translation>
    </message>
</context>
</TS>
