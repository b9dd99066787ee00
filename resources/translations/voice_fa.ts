<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa">
<context>
    <name>Lumora</name>
    <message>
        <source>请说话······</source>
        <translation>لطفاً صحبت کنید...</translation>
    </message>
    <message>
        <source>处理中...</source>
        <translation>در حال پردازش...</translation>
    </message>
    <message>
        <source>点击太快了</source>
        <translation>کلیک خیلی سریع است</translation>
    </message>
    <message>
        <source>打开失败</source>
        <translation>باز نشد</translation>
    </message>
    <message>
        <source>切换到打字模式</source>
        <translation>حالت تایپ</translation>
    </message>
    <message>
        <source>切换到翻译模式</source>
        <translation>حالت ترجمه</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>کپی</translation>
    </message>
    <message>
        <source>播报</source>
        <translation>خواندن</translation>
    </message>
    <message>
        <source>译文</source>
        <translation>ترجمه</translation>
    </message>
</context>
</TS>
