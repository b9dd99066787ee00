<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>Lumora</name>
    <message>
        <source>请说话······</source>
        <translation>تحدث الآن...</translation>
    </message>
    <message>
        <source>处理中...</source>
        <translation>جارٍ المعالجة...</translation>
    </message>
    <message>
        <source>点击太快了</source>
        <translation>النقر سريع جدًا</translation>
    </message>
    <message>
        <source>打开失败</source>
        <translation>تعذّر الفتح</translation>
    </message>
    <message>
        <source>切换到打字模式</source>
        <translation>وضع الكتابة</translation>
    </message>
    <message>
        <source>切换到翻译模式</source>
        <translation>وضع الترجمة</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>播报</source>
        <translation>قراءة</translation>
    </message>
    <message>
        <source>译文</source>
        <translation>الترجمة</translation>
    </message>
</context>
</TS>
