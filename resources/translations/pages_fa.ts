<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa" sourcelanguage="zh_CN">
<context>
    <name>Lumora</name>
    <message>
        <source>开机自启动设置失败</source>
        <translation>اجرای خودکار هنگام ورود تغییر نکرد</translation>
    </message>
    <message>
        <source>无法更改开机自启动，请稍后再试</source>
        <translation>اجرای خودکار هنگام ورود تغییر نکرد. لطفاً بعداً دوباره تلاش کنید.</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>باز کردن</translation>
    </message>
    <message>
        <source>信息不能为空</source>
        <translation>اطلاعات نمی‌تواند خالی باشد</translation>
    </message>
    <message>
        <source>请填写完整后再创建</source>
        <translation>لطفاً پیش از ایجاد همه موارد را پر کنید</translation>
    </message>
    <message>
        <source>创建失败</source>
        <translation>ایجاد ناموفق بود</translation>
    </message>
    <message>
        <source>确定要删除语音指令</source>
        <translation>حذف فرمان صوتی</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>لغو</translation>
    </message>
    <message>
        <source>删除后该语音指令将失效！</source>
        <translation>پس از حذف، این فرمان صوتی دیگر کار نمی‌کند!</translation>
    </message>
    <message>
        <source>删除失败</source>
        <translation>حذف ناموفق بود</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>فایل</translation>
    </message>
    <message>
        <source>默认麦克风</source>
        <translation>میکروفون پیش‌فرض</translation>
    </message>
    <message>
        <source>有鼠标麦克风可选</source>
        <translation>میکروفون ماوس در دسترس است</translation>
    </message>
    <message>
        <source>麦克风状态</source>
        <translation>وضعیت میکروفون</translation>
    </message>
    <message>
        <source>麦克风状态异常</source>
        <translation>میکروفون مشکل دارد</translation>
    </message>
    <message>
        <source>麦克风状态正常</source>
        <translation>میکروفون سالم است</translation>
    </message>
    <message>
        <source>蓝牙</source>
        <translation>بلوتوث</translation>
    </message>
    <message>
        <source>固件版本号</source>
        <translation>نسخه میان‌افزار</translation>
    </message>
    <message>
        <source>请求成功</source>
        <translation>درخواست موفق بود</translation>
    </message>
    <message>
        <source>请求失败</source>
        <translation>درخواست ناموفق بود</translation>
    </message>
    <message>
        <source>发现新版本</source>
        <translation>نسخه جدید موجود است</translation>
    </message>
    <message>
        <source>忽略此版本</source>
        <translation>رد کردن این نسخه</translation>
    </message>
    <message>
        <source>前往更新</source>
        <translation>رفتن به به‌روزرسانی</translation>
    </message>
    <message>
        <source>App版本：%1</source>
        <translation>نسخه برنامه: %1</translation>
    </message>
    <message>
        <source>%1：v%2    App版本：%3</source>
        <translation>%1: v%2    نسخه برنامه: %3</translation>
    </message>
    <message>
        <source>新版本号%1，您当前版本号为%2。</source>
        <translation>نسخه جدید %1 موجود است. نسخه فعلی شما %2 است.</translation>
    </message>
</context>
</TS>
