<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa">
<context>
    <name>Lumora</name>
    <message>
        <source>打开Lumora</source>
        <translation>باز کردن Lumora</translation>
    </message>
    <message>
        <source>退出Lumora</source>
        <translation>خروج از Lumora</translation>
    </message>
    <message>
        <source>智能语音</source>
        <translation>صدای هوشمند</translation>
    </message>
    <message>
        <source>语音控制</source>
        <translation>کنترل صوتی</translation>
    </message>
    <message>
        <source>设备管理</source>
        <translation>دستگاه</translation>
    </message>
    <message>
        <source>M键设置</source>
        <translation>کلید M</translation>
    </message>
    <message>
        <source>意见反馈</source>
        <translation>بازخورد</translation>
    </message>
    <message>
        <source>关于我们</source>
        <translation>درباره ما</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>زبان</translation>
    </message>
    <message>
        <source>识别语言</source>
        <translation>زبان تشخیص</translation>
    </message>
    <message>
        <source>翻译语言</source>
        <translation>زبان ترجمه</translation>
    </message>
    <message>
        <source>翻译</source>
        <translation>ترجمه</translation>
    </message>
    <message>
        <source>翻译原文</source>
        <translation>ترجمه متن اصلی</translation>
    </message>
    <message>
        <source>划词翻译</source>
        <translation>ترجمه متن انتخاب‌شده</translation>
    </message>
    <message>
        <source>打字</source>
        <translation>تایپ</translation>
    </message>
    <message>
        <source>系统粘贴指令</source>
        <translation>فرمان چسباندن سیستم</translation>
    </message>
    <message>
        <source>识别带标点符号</source>
        <translation>تشخیص همراه با علائم نگارشی</translation>
    </message>
    <message>
        <source>识别标点语言</source>
        <translation>زبان تشخیص علائم نگارشی</translation>
    </message>
    <message>
        <source>字幕</source>
        <translation>زیرنویس</translation>
    </message>
    <message>
        <source>字体颜色</source>
        <translation>رنگ قلم</translation>
    </message>
    <message>
        <source>智能搜索</source>
        <translation>جستجوی هوشمند</translation>
    </message>
    <message>
        <source>搜索引擎</source>
        <translation>موتور جستجو</translation>
    </message>
    <message>
        <source>智能命令</source>
        <translation>فرمان‌های هوشمند</translation>
    </message>
    <message>
        <source>打开应用</source>
        <translation>باز کردن برنامه‌ها</translation>
    </message>
    <message>
        <source>命令词</source>
        <translation>کلمات فرمان</translation>
    </message>
    <message>
        <source>路径</source>
        <translation>مسیر</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>افزودن</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>نوع</translation>
    </message>
    <message>
        <source>内容</source>
        <translation>محتوا</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>عملیات</translation>
    </message>
    <message>
        <source>文件夹</source>
        <translation>پوشه</translation>
    </message>
    <message>
        <source>程序/文件</source>
        <translation>برنامه/فایل</translation>
    </message>
    <message>
        <source>网页</source>
        <translation>صفحه وب</translation>
    </message>
    <message>
        <source>常用应用会自动加入“打开应用”语音命令</source>
        <translation>برنامه‌های پرکاربرد به‌طور خودکار به فرمان‌های صوتی «باز کردن برنامه‌ها» افزوده می‌شوند</translation>
    </message>
    <message>
        <source>基础设置</source>
        <translation>تنظیمات پایه</translation>
    </message>
    <message>
        <source>灯效开关</source>
        <translation>جلوه‌های نوری</translation>
    </message>
    <message>
        <source>一键检测</source>
        <translation>بررسی با یک کلیک</translation>
    </message>
    <message>
        <source>连接状态</source>
        <translation>وضعیت اتصال</translation>
    </message>
    <message>
        <source>USB接收器没有插入</source>
        <translation>گیرنده USB وصل نشده است</translation>
    </message>
    <message>
        <source>网络不可用</source>
        <translation>شبکه در دسترس نیست</translation>
    </message>
    <message>
        <source>鼠标</source>
        <translation>ماوس</translation>
    </message>
    <message>
        <source>USB接收器</source>
        <translation>گیرنده USB</translation>
    </message>
    <message>
        <source>Lumora软件</source>
        <translation>نرم‌افزار Lumora</translation>
    </message>
    <message>
        <source>数字激光</source>
        <translation>لیزر دیجیتال</translation>
    </message>
    <message>
        <source>不弹出放大镜说明</source>
        <translation>توضیح ذره‌بین نمایش داده نشود</translation>
    </message>
    <message>
        <source>放大倍数</source>
        <translation>میزان بزرگ‌نمایی</translation>
    </message>
    <message>
        <source>通用设置</source>
        <translation>تنظیمات عمومی</translation>
    </message>
    <message>
        <source>软件设置</source>
        <translation>تنظیمات نرم‌افزار</translation>
    </message>
    <message>
        <source>开机自启动</source>
        <translation>اجرا هنگام ورود به سیستم</translation>
    </message>
    <message>
        <source>界面语言</source>
        <translation>زبان رابط کاربری</translation>
    </message>
    <message>
        <source>功能选择</source>
        <translation>انتخاب عملکرد</translation>
    </message>
    <message>
        <source>该功能只支持带M键鼠标使用</source>
        <translation>این عملکرد فقط برای ماوس‌های دارای کلید M است</translation>
    </message>
    <message>
        <source>设备*</source>
        <translation>دستگاه*</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>نام</translation>
    </message>
    <message>
        <source>内容*</source>
        <translation>محتوا*</translation>
    </message>
    <message>
        <source>先生</source>
        <translation>آقا</translation>
    </message>
    <message>
        <source>女士</source>
        <translation>خانم</translation>
    </message>
    <message>
        <source>提交</source>
        <translation>ارسال</translation>
    </message>
    <message>
        <source>版本信息</source>
        <translation>اطلاعات نسخه</translation>
    </message>
    <message>
        <source>检查更新</source>
        <translation>بررسی به‌روزرسانی</translation>
    </message>
    <message>
        <source>技术支持</source>
        <translation>پشتیبانی فنی</translation>
    </message>
    <message>
        <source>售后技术服务：</source>
        <translation>خدمات فنی پس از فروش:</translation>
    </message>
    <message>
        <source>如果您在使用过程中遇到任何问题，都可以通过以下方式咨询我们，竭诚为您服务。</source>
        <translation>اگر هنگام استفاده با مشکلی روبه‌رو شدید، از راه‌های زیر با ما در تماس باشید؛ با کمال میل به شما کمک می‌کنیم.</translation>
    </message>
    <message>
        <source>eKoraCloud</source>
        <translation>eKoraCloud</translation>
    </message>
    <message>
        <source>Tel*</source>
        <translation>تلفن*</translation>
    </message>
    <message>
        <source>提交时将附上本次运行的日志，其中包含识别出的文字。</source>
        <translation>هنگام ارسال، گزارش این نشست که متن تشخیص‌داده‌شده را در بر دارد پیوست می‌شود.</translation>
    </message>
</context>
</TS>
