<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi">
<context>
    <name>Lumora</name>
    <message>
        <source>请说话······</source>
        <translation>Mời bạn nói...</translation>
    </message>
    <message>
        <source>处理中...</source>
        <translation>Đang xử lý...</translation>
    </message>
    <message>
        <source>点击太快了</source>
        <translation>Nhấn quá nhanh</translation>
    </message>
    <message>
        <source>打开失败</source>
        <translation>Không mở được</translation>
    </message>
    <message>
        <source>切换到打字模式</source>
        <translation>Chế độ gõ</translation>
    </message>
    <message>
        <source>切换到翻译模式</source>
        <translation>Chế độ dịch</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Sao chép</translation>
    </message>
    <message>
        <source>播报</source>
        <translation>Đọc</translation>
    </message>
    <message>
        <source>译文</source>
        <translation>Bản dịch</translation>
    </message>
</context>
</TS>
