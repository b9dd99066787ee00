<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa">
<context>
    <name>Lumora</name>
    <message>
        <source>使用放大镜功能请先前往：系统偏好设置 -  辅助功能，进行如下设置</source>
        <translation>برای استفاده از ذره‌بین، ابتدا به این بخش بروید: تنظیمات سیستم -  دسترس‌پذیری، و تنظیمات زیر را انجام دهید</translation>
    </message>
    <message>
        <source>不再弹出</source>
        <translation>دیگر نشان داده نشود</translation>
    </message>
    <message>
        <source>抱歉，我们检测到您未授权辅助功能权限，放大镜功能将不能使用！</source>
        <translation>متأسفیم، مجوز دسترس‌پذیری داده نشده است، بنابراین ذره‌بین کار نخواهد کرد!</translation>
    </message>
</context>
</TS>
