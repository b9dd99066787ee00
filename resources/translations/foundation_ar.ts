<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>Lumora</name>
    <message>
        <source>简体中文</source>
        <translation>الصينية المبسطة</translation>
    </message>
    <message>
        <source>繁体中文</source>
        <translation>الصينية التقليدية</translation>
    </message>
    <message>
        <source>英语</source>
        <translation>الإنجليزية</translation>
    </message>
    <message>
        <source>法语</source>
        <translation>الفرنسية</translation>
    </message>
    <message>
        <source>日语</source>
        <translation>اليابانية</translation>
    </message>
    <message>
        <source>阿拉伯语</source>
        <translation>العربية</translation>
    </message>
    <message>
        <source>德语</source>
        <translation>الألمانية</translation>
    </message>
    <message>
        <source>印度尼西亚语</source>
        <translation>الإندونيسية</translation>
    </message>
    <message>
        <source>意大利语</source>
        <translation>الإيطالية</translation>
    </message>
    <message>
        <source>韩语</source>
        <translation>الكورية</translation>
    </message>
    <message>
        <source>波斯语</source>
        <translation>الفارسية</translation>
    </message>
    <message>
        <source>波兰语</source>
        <translation>البولندية</translation>
    </message>
    <message>
        <source>葡萄牙语</source>
        <translation>البرتغالية</translation>
    </message>
    <message>
        <source>俄语</source>
        <translation>الروسية</translation>
    </message>
    <message>
        <source>西班牙语</source>
        <translation>الإسبانية</translation>
    </message>
    <message>
        <source>泰语</source>
        <translation>التايلاندية</translation>
    </message>
    <message>
        <source>土耳其语</source>
        <translation>التركية</translation>
    </message>
    <message>
        <source>乌克兰语</source>
        <translation>الأوكرانية</translation>
    </message>
    <message>
        <source>越南语</source>
        <translation>الفيتنامية</translation>
    </message>
    <message>
        <source>闽南话</source>
        <translation>المينانية</translation>
    </message>
    <message>
        <source>四川话</source>
        <translation>السيتشوانية</translation>
    </message>
    <message>
        <source>上海话</source>
        <translation>الشنغهاية</translation>
    </message>
    <message>
        <source>菲律宾语</source>
        <translation>الفلبينية</translation>
    </message>
    <message>
        <source>希腊语</source>
        <translation>اليونانية</translation>
    </message>
    <message>
        <source>荷兰语</source>
        <translation>الهولندية</translation>
    </message>
    <message>
        <source>印地语</source>
        <translation>الهندية</translation>
    </message>
    <message>
        <source>粤语</source>
        <translation>الكانتونية</translation>
    </message>
    <message>
        <source>回车</source>
        <translation>إدخال</translation>
    </message>
    <message>
        <source>回退</source>
        <translation>مسافة للخلف</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>语音搜索</source>
        <translation>البحث الصوتي</translation>
    </message>
    <message>
        <source>语音打字</source>
        <translation>الكتابة الصوتية</translation>
    </message>
    <message>
        <source>鼠标</source>
        <translation>الماوس</translation>
    </message>
    <message>
        <source>激光笔</source>
        <translation>مؤشر الليزر</translation>
    </message>
    <message>
        <source>百度</source>
        <translation>بايدو</translation>
    </message>
    <message>
        <source>谷歌</source>
        <translation>جوجل</translation>
    </message>
    <message>
        <source>雅虎</source>
        <translation>ياهو</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>重新授权</source>
        <translation>إعادة التفويض</translation>
    </message>
    <message>
        <source>不使用</source>
        <translation>عدم الاستخدام</translation>
    </message>
    <message>
        <source>未接入麦克风</source>
        <translation>لا يوجد ميكروفون متصل</translation>
    </message>
    <message>
        <source>请插入麦克风设备后再试</source>
        <translation>يرجى توصيل ميكروفون ثم المحاولة مرة أخرى</translation>
    </message>
    <message>
        <source>抱歉，我们检测到您设备不支持语音识别功能！</source>
        <translation>عذرًا، جهازك لا يدعم التعرّف على الكلام!</translation>
    </message>
    <message>
        <source>抱歉，我们检测到您未授权语音识别权限，语言识别功能将不能使用！</source>
        <translation>عذرًا، لا يُسمح لـ Lumora باستخدام التعرّف على الكلام، لذا لن يعمل الإدخال الصوتي!</translation>
    </message>
    <message>
        <source>请您在系统偏好设置-安全性与隐私-语音识别权限中找到Lumora并勾选进行授权</source>
        <translation>يُرجى العثور على Lumora ضمن إعدادات النظام - الأمان والخصوصية - التعرّف على الكلام وتحديده لمنح الإذن</translation>
    </message>
    <message>
        <source>抱歉，我们检测到您未授权麦克风使用权限，语言识别功能将不能使用！</source>
        <translation>عذرًا، لا يُسمح لـ Lumora باستخدام الميكروفون، لذا لن يعمل الإدخال الصوتي!</translation>
    </message>
    <message>
        <source>请您在系统偏好设置-安全性与隐私-麦克风权限中找到Lumora并勾选进行授权</source>
        <translation>يُرجى العثور على Lumora ضمن إعدادات النظام - الأمان والخصوصية - الميكروفون وتحديده لمنح الإذن</translation>
    </message>
    <message>
        <source>抱歉，我们检测到您未授权辅助功能权限</source>
        <translation>عذرًا، لا يُسمح لـ Lumora باستخدام ميزات تسهيلات الاستخدام</translation>
    </message>
    <message>
        <source>请您在系统偏好设置-安全性与隐私-辅助功能权限中找到Lumora并勾选进行授权</source>
        <translation>يُرجى العثور على Lumora ضمن إعدادات النظام - الأمان والخصوصية - تسهيلات الاستخدام وتحديده لمنح الإذن</translation>
    </message>
    <message>
        <source>设置无法保存</source>
        <translation>تعذّر حفظ الإعدادات</translation>
    </message>
    <message>
        <source>本次更改的设置在应用退出后将会丢失。请检查此文件是否可以写入：%1</source>
        <translation>ستضيع التغييرات على الإعدادات عند إغلاق التطبيق. تحقّق من إمكانية الكتابة في هذا الملف: %1</translation>
    </message>
</context>
</TS>
