<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi">
<context>
    <name>Lumora</name>
    <message>
        <source>使用放大镜功能请先前往：系统偏好设置 -  辅助功能，进行如下设置</source>
        <translation>Để dùng kính lúp, trước tiên hãy vào: Tùy chọn Hệ thống -  Trợ năng, rồi thiết lập như sau</translation>
    </message>
    <message>
        <source>不再弹出</source>
        <translation>Không hiện lại</translation>
    </message>
    <message>
        <source>抱歉，我们检测到您未授权辅助功能权限，放大镜功能将不能使用！</source>
        <translation>Rất tiếc, quyền trợ năng chưa được cấp nên tính năng kính lúp sẽ không hoạt động!</translation>
    </message>
</context>
</TS>
