<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>Lumora</name>
    <message>
        <source>打开Lumora</source>
        <translation>فتح Lumora</translation>
    </message>
    <message>
        <source>退出Lumora</source>
        <translation>إنهاء Lumora</translation>
    </message>
    <message>
        <source>智能语音</source>
        <translation>الصوت الذكي</translation>
    </message>
    <message>
        <source>语音控制</source>
        <translation>التحكم الصوتي</translation>
    </message>
    <message>
        <source>设备管理</source>
        <translation>الجهاز</translation>
    </message>
    <message>
        <source>M键设置</source>
        <translation>المفتاح M</translation>
    </message>
    <message>
        <source>意见反馈</source>
        <translation>الملاحظات</translation>
    </message>
    <message>
        <source>关于我们</source>
        <translation>حول</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>识别语言</source>
        <translation>لغة التعرّف</translation>
    </message>
    <message>
        <source>翻译语言</source>
        <translation>لغة الترجمة</translation>
    </message>
    <message>
        <source>翻译</source>
        <translation>الترجمة</translation>
    </message>
    <message>
        <source>翻译原文</source>
        <translation>ترجمة النص الأصلي</translation>
    </message>
    <message>
        <source>划词翻译</source>
        <translation>ترجمة النص المحدد</translation>
    </message>
    <message>
        <source>打字</source>
        <translation>الكتابة</translation>
    </message>
    <message>
        <source>系统粘贴指令</source>
        <translation>أمر اللصق في النظام</translation>
    </message>
    <message>
        <source>识别带标点符号</source>
        <translation>التعرّف مع علامات الترقيم</translation>
    </message>
    <message>
        <source>识别标点语言</source>
        <translation>لغة التعرّف على علامات الترقيم</translation>
    </message>
    <message>
        <source>字幕</source>
        <translation>التسميات التوضيحية</translation>
    </message>
    <message>
        <source>字体颜色</source>
        <translation>لون الخط</translation>
    </message>
    <message>
        <source>智能搜索</source>
        <translation>البحث الذكي</translation>
    </message>
    <message>
        <source>搜索引擎</source>
        <translation>محرك البحث</translation>
    </message>
    <message>
        <source>智能命令</source>
        <translation>الأوامر الذكية</translation>
    </message>
    <message>
        <source>打开应用</source>
        <translation>فتح التطبيقات</translation>
    </message>
    <message>
        <source>命令词</source>
        <translation>كلمات الأوامر</translation>
    </message>
    <message>
        <source>路径</source>
        <translation>المسار</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>النوع</translation>
    </message>
    <message>
        <source>内容</source>
        <translation>المحتوى</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>الإجراء</translation>
    </message>
    <message>
        <source>文件夹</source>
        <translation>مجلد</translation>
    </message>
    <message>
        <source>程序/文件</source>
        <translation>برنامج/ملف</translation>
    </message>
    <message>
        <source>网页</source>
        <translation>صفحة ويب</translation>
    </message>
    <message>
        <source>常用应用会自动加入“打开应用”语音命令</source>
        <translation>تُضاف التطبيقات كثيرة الاستخدام تلقائيًا إلى الأوامر الصوتية «فتح التطبيقات»</translation>
    </message>
    <message>
        <source>基础设置</source>
        <translation>الإعدادات الأساسية</translation>
    </message>
    <message>
        <source>灯效开关</source>
        <translation>تأثيرات الإضاءة</translation>
    </message>
    <message>
        <source>一键检测</source>
        <translation>فحص بنقرة واحدة</translation>
    </message>
    <message>
        <source>连接状态</source>
        <translation>حالة الاتصال</translation>
    </message>
    <message>
        <source>USB接收器没有插入</source>
        <translation>جهاز الاستقبال USB غير موصول</translation>
    </message>
    <message>
        <source>网络不可用</source>
        <translation>الشبكة غير متاحة</translation>
    </message>
    <message>
        <source>鼠标</source>
        <translation>الماوس</translation>
    </message>
    <message>
        <source>USB接收器</source>
        <translation>جهاز الاستقبال USB</translation>
    </message>
    <message>
        <source>Lumora软件</source>
        <translation>برنامج Lumora</translation>
    </message>
    <message>
        <source>数字激光</source>
        <translation>الليزر الرقمي</translation>
    </message>
    <message>
        <source>不弹出放大镜说明</source>
        <translation>عدم عرض شرح المكبّر</translation>
    </message>
    <message>
        <source>放大倍数</source>
        <translation>نسبة التكبير</translation>
    </message>
    <message>
        <source>通用设置</source>
        <translation>الإعدادات العامة</translation>
    </message>
    <message>
        <source>软件设置</source>
        <translation>إعدادات البرنامج</translation>
    </message>
    <message>
        <source>开机自启动</source>
        <translation>التشغيل عند تسجيل الدخول</translation>
    </message>
    <message>
        <source>界面语言</source>
        <translation>لغة الواجهة</translation>
    </message>
    <message>
        <source>功能选择</source>
        <translation>اختيار الوظيفة</translation>
    </message>
    <message>
        <source>该功能只支持带M键鼠标使用</source>
        <translation>هذه الوظيفة متاحة فقط للماوس المزوّد بالمفتاح M</translation>
    </message>
    <message>
        <source>设备*</source>
        <translation>الجهاز*</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>内容*</source>
        <translation>المحتوى*</translation>
    </message>
    <message>
        <source>先生</source>
        <translation>السيد</translation>
    </message>
    <message>
        <source>女士</source>
        <translation>السيدة</translation>
    </message>
    <message>
        <source>提交</source>
        <translation>إرسال</translation>
    </message>
    <message>
        <source>版本信息</source>
        <translation>معلومات الإصدار</translation>
    </message>
    <message>
        <source>检查更新</source>
        <translation>التحقق من التحديثات</translation>
    </message>
    <message>
        <source>技术支持</source>
        <translation>الدعم الفني</translation>
    </message>
    <message>
        <source>售后技术服务：</source>
        <translation>الخدمة الفنية لما بعد البيع:</translation>
    </message>
    <message>
        <source>如果您在使用过程中遇到任何问题，都可以通过以下方式咨询我们，竭诚为您服务。</source>
        <translation>إذا واجهت أي مشكلة أثناء الاستخدام، يمكنك التواصل معنا بالطرق التالية، ويسعدنا خدمتك.</translation>
    </message>
    <message>
        <source>eKoraCloud</source>
        <translation>eKoraCloud</translation>
    </message>
    <message>
        <source>Tel*</source>
        <translation>الهاتف*</translation>
    </message>
    <message>
        <source>提交时将附上本次运行的日志，其中包含识别出的文字。</source>
        <translation>عند الإرسال يُرفق سجل هذه الجلسة، وهو يتضمن النص الذي تم التعرّف عليه.</translation>
    </message>
</context>
</TS>
