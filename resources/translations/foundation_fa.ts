<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa">
<context>
    <name>Lumora</name>
    <message>
        <source>简体中文</source>
        <translation>چینی ساده‌شده</translation>
    </message>
    <message>
        <source>繁体中文</source>
        <translation>چینی سنتی</translation>
    </message>
    <message>
        <source>英语</source>
        <translation>انگلیسی</translation>
    </message>
    <message>
        <source>法语</source>
        <translation>فرانسوی</translation>
    </message>
    <message>
        <source>日语</source>
        <translation>ژاپنی</translation>
    </message>
    <message>
        <source>阿拉伯语</source>
        <translation>عربی</translation>
    </message>
    <message>
        <source>德语</source>
        <translation>آلمانی</translation>
    </message>
    <message>
        <source>印度尼西亚语</source>
        <translation>اندونزیایی</translation>
    </message>
    <message>
        <source>意大利语</source>
        <translation>ایتالیایی</translation>
    </message>
    <message>
        <source>韩语</source>
        <translation>کره‌ای</translation>
    </message>
    <message>
        <source>波斯语</source>
        <translation>فارسی</translation>
    </message>
    <message>
        <source>波兰语</source>
        <translation>لهستانی</translation>
    </message>
    <message>
        <source>葡萄牙语</source>
        <translation>پرتغالی</translation>
    </message>
    <message>
        <source>俄语</source>
        <translation>روسی</translation>
    </message>
    <message>
        <source>西班牙语</source>
        <translation>اسپانیایی</translation>
    </message>
    <message>
        <source>泰语</source>
        <translation>تایلندی</translation>
    </message>
    <message>
        <source>土耳其语</source>
        <translation>ترکی</translation>
    </message>
    <message>
        <source>乌克兰语</source>
        <translation>اوکراینی</translation>
    </message>
    <message>
        <source>越南语</source>
        <translation>ویتنامی</translation>
    </message>
    <message>
        <source>闽南话</source>
        <translation>مین‌نان</translation>
    </message>
    <message>
        <source>四川话</source>
        <translation>سیچوانی</translation>
    </message>
    <message>
        <source>上海话</source>
        <translation>شانگهایی</translation>
    </message>
    <message>
        <source>菲律宾语</source>
        <translation>فیلیپینی</translation>
    </message>
    <message>
        <source>希腊语</source>
        <translation>یونانی</translation>
    </message>
    <message>
        <source>荷兰语</source>
        <translation>هلندی</translation>
    </message>
    <message>
        <source>印地语</source>
        <translation>هندی</translation>
    </message>
    <message>
        <source>粤语</source>
        <translation>کانتونی</translation>
    </message>
    <message>
        <source>回车</source>
        <translation>اینتر</translation>
    </message>
    <message>
        <source>回退</source>
        <translation>بک‌اسپیس</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>语音搜索</source>
        <translation>جستجوی صوتی</translation>
    </message>
    <message>
        <source>语音打字</source>
        <translation>تایپ صوتی</translation>
    </message>
    <message>
        <source>鼠标</source>
        <translation>ماوس</translation>
    </message>
    <message>
        <source>激光笔</source>
        <translation>اشاره‌گر لیزری</translation>
    </message>
    <message>
        <source>百度</source>
        <translation>بایدو</translation>
    </message>
    <message>
        <source>谷歌</source>
        <translation>گوگل</translation>
    </message>
    <message>
        <source>雅虎</source>
        <translation>یاهو</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>متوجه شدم</translation>
    </message>
    <message>
        <source>重新授权</source>
        <translation>مجوز دوباره</translation>
    </message>
    <message>
        <source>不使用</source>
        <translation>استفاده نکن</translation>
    </message>
    <message>
        <source>未接入麦克风</source>
        <translation>میکروفونی وصل نیست</translation>
    </message>
    <message>
        <source>请插入麦克风设备后再试</source>
        <translation>لطفاً یک میکروفون وصل کنید و دوباره امتحان کنید</translation>
    </message>
    <message>
        <source>抱歉，我们检测到您设备不支持语音识别功能！</source>
        <translation>متأسفیم، دستگاه شما از تشخیص گفتار پشتیبانی نمی‌کند!</translation>
    </message>
    <message>
        <source>抱歉，我们检测到您未授权语音识别权限，语言识别功能将不能使用！</source>
        <translation>متأسفیم، Lumora اجازهٔ استفاده از تشخیص گفتار را ندارد، بنابراین ورودی صوتی کار نخواهد کرد!</translation>
    </message>
    <message>
        <source>请您在系统偏好设置-安全性与隐私-语音识别权限中找到Lumora并勾选进行授权</source>
        <translation>لطفاً Lumora را در تنظیمات سیستم - امنیت و حریم خصوصی - تشخیص گفتار پیدا کنید و برای اعطای دسترسی آن را تیک بزنید</translation>
    </message>
    <message>
        <source>抱歉，我们检测到您未授权麦克风使用权限，语言识别功能将不能使用！</source>
        <translation>متأسفیم، Lumora اجازهٔ استفاده از میکروفون را ندارد، بنابراین ورودی صوتی کار نخواهد کرد!</translation>
    </message>
    <message>
        <source>请您在系统偏好设置-安全性与隐私-麦克风权限中找到Lumora并勾选进行授权</source>
        <translation>لطفاً Lumora را در تنظیمات سیستم - امنیت و حریم خصوصی - میکروفون پیدا کنید و برای اعطای دسترسی آن را تیک بزنید</translation>
    </message>
    <message>
        <source>抱歉，我们检测到您未授权辅助功能权限</source>
        <translation>متأسفیم، Lumora اجازهٔ استفاده از قابلیت‌های دسترس‌پذیری را ندارد</translation>
    </message>
    <message>
        <source>请您在系统偏好设置-安全性与隐私-辅助功能权限中找到Lumora并勾选进行授权</source>
        <translation>لطفاً Lumora را در تنظیمات سیستم - امنیت و حریم خصوصی - دسترس‌پذیری پیدا کنید و برای اعطای دسترسی آن را تیک بزنید</translation>
    </message>
    <message>
        <source>设置无法保存</source>
        <translation>ذخیرهٔ تنظیمات ممکن نیست</translation>
    </message>
    <message>
        <source>本次更改的设置在应用退出后将会丢失。请检查此文件是否可以写入：%1</source>
        <translation>تغییرات تنظیمات با بستن برنامه از بین می‌رود. بررسی کنید که این فایل قابل نوشتن باشد: %1</translation>
    </message>
</context>
</TS>
