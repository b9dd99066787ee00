<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="zh_CN">
<context>
    <name>Lumora</name>
    <message>
        <source>开机自启动设置失败</source>
        <translation>تعذّر تغيير التشغيل عند تسجيل الدخول</translation>
    </message>
    <message>
        <source>无法更改开机自启动，请稍后再试</source>
        <translation>تعذّر تغيير التشغيل عند تسجيل الدخول. يُرجى المحاولة لاحقًا.</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>فتح</translation>
    </message>
    <message>
        <source>信息不能为空</source>
        <translation>لا يمكن أن تكون المعلومات فارغة</translation>
    </message>
    <message>
        <source>请填写完整后再创建</source>
        <translation>يُرجى ملء جميع الحقول قبل الإنشاء</translation>
    </message>
    <message>
        <source>创建失败</source>
        <translation>فشل الإنشاء</translation>
    </message>
    <message>
        <source>确定要删除语音指令</source>
        <translation>حذف الأمر الصوتي</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>删除后该语音指令将失效！</source>
        <translation>لن يعمل الأمر الصوتي بعد حذفه!</translation>
    </message>
    <message>
        <source>删除失败</source>
        <translation>فشل الحذف</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>ملف</translation>
    </message>
    <message>
        <source>默认麦克风</source>
        <translation>الميكروفون الافتراضي</translation>
    </message>
    <message>
        <source>有鼠标麦克风可选</source>
        <translation>يتوفر ميكروفون الفأرة</translation>
    </message>
    <message>
        <source>麦克风状态</source>
        <translation>حالة الميكروفون</translation>
    </message>
    <message>
        <source>麦克风状态异常</source>
        <translation>الميكروفون لا يعمل</translation>
    </message>
    <message>
        <source>麦克风状态正常</source>
        <translation>الميكروفون يعمل</translation>
    </message>
    <message>
        <source>蓝牙</source>
        <translation>بلوتوث</translation>
    </message>
    <message>
        <source>固件版本号</source>
        <translation>إصدار البرنامج الثابت</translation>
    </message>
    <message>
        <source>请求成功</source>
        <translation>نجح الطلب</translation>
    </message>
    <message>
        <source>请求失败</source>
        <translation>فشل الطلب</translation>
    </message>
    <message>
        <source>发现新版本</source>
        <translation>يتوفر إصدار جديد</translation>
    </message>
    <message>
        <source>忽略此版本</source>
        <translation>تخطي هذا الإصدار</translation>
    </message>
    <message>
        <source>前往更新</source>
        <translation>الانتقال إلى التحديث</translation>
    </message>
    <message>
        <source>App版本：%1</source>
        <translation>إصدار التطبيق: %1</translation>
    </message>
    <message>
        <source>%1：v%2    App版本：%3</source>
        <translation>%1: v%2    إصدار التطبيق: %3</translation>
    </message>
    <message>
        <source>新版本号%1，您当前版本号为%2。</source>
        <translation>الإصدار الجديد %1 متاح. إصدارك الحالي هو %2.</translation>
    </message>
</context>
</TS>
