<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>Lumora</name>
    <message>
        <source>打开Lumora</source>
        <translation>Lumora'yı aç</translation>
    </message>
    <message>
        <source>退出Lumora</source>
        <translation>Lumora'dan çık</translation>
    </message>
    <message>
        <source>智能语音</source>
        <translation>Akıllı Ses</translation>
    </message>
    <message>
        <source>语音控制</source>
        <translation>Sesli Kontrol</translation>
    </message>
    <message>
        <source>设备管理</source>
        <translation>Cihaz</translation>
    </message>
    <message>
        <source>M键设置</source>
        <translation>M Tuşu</translation>
    </message>
    <message>
        <source>意见反馈</source>
        <translation>Geri Bildirim</translation>
    </message>
    <message>
        <source>关于我们</source>
        <translation>Hakkımızda</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>识别语言</source>
        <translation>Tanıma dili</translation>
    </message>
    <message>
        <source>翻译语言</source>
        <translation>Çeviri dili</translation>
    </message>
    <message>
        <source>翻译</source>
        <translation>Çeviri</translation>
    </message>
    <message>
        <source>翻译原文</source>
        <translation>Orijinal metni çevir</translation>
    </message>
    <message>
        <source>划词翻译</source>
        <translation>Seçili metni çevirme</translation>
    </message>
    <message>
        <source>打字</source>
        <translation>Yazma</translation>
    </message>
    <message>
        <source>系统粘贴指令</source>
        <translation>Sistem yapıştırma komutu</translation>
    </message>
    <message>
        <source>识别带标点符号</source>
        <translation>Noktalama işaretleriyle tanı</translation>
    </message>
    <message>
        <source>识别标点语言</source>
        <translation>Noktalama tanıma dili</translation>
    </message>
    <message>
        <source>字幕</source>
        <translation>Altyazı</translation>
    </message>
    <message>
        <source>字体颜色</source>
        <translation>Yazı tipi rengi</translation>
    </message>
    <message>
        <source>智能搜索</source>
        <translation>Akıllı Arama</translation>
    </message>
    <message>
        <source>搜索引擎</source>
        <translation>Arama motoru</translation>
    </message>
    <message>
        <source>智能命令</source>
        <translation>Akıllı Komutlar</translation>
    </message>
    <message>
        <source>打开应用</source>
        <translation>Uygulama Aç</translation>
    </message>
    <message>
        <source>命令词</source>
        <translation>Komut sözcükleri</translation>
    </message>
    <message>
        <source>路径</source>
        <translation>Yol</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Tür</translation>
    </message>
    <message>
        <source>内容</source>
        <translation>İçerik</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>İşlem</translation>
    </message>
    <message>
        <source>文件夹</source>
        <translation>Klasör</translation>
    </message>
    <message>
        <source>程序/文件</source>
        <translation>Program/Dosya</translation>
    </message>
    <message>
        <source>网页</source>
        <translation>Web sayfası</translation>
    </message>
    <message>
        <source>常用应用会自动加入“打开应用”语音命令</source>
        <translation>Sık kullanılan uygulamalar "Uygulama Aç" sesli komutlarına otomatik olarak eklenir</translation>
    </message>
    <message>
        <source>基础设置</source>
        <translation>Temel Ayarlar</translation>
    </message>
    <message>
        <source>灯效开关</source>
        <translation>Işık efekti</translation>
    </message>
    <message>
        <source>一键检测</source>
        <translation>Şimdi denetle</translation>
    </message>
    <message>
        <source>连接状态</source>
        <translation>Bağlantı Durumu</translation>
    </message>
    <message>
        <source>USB接收器没有插入</source>
        <translation>USB alıcı takılı değil</translation>
    </message>
    <message>
        <source>网络不可用</source>
        <translation>Ağ kullanılamıyor</translation>
    </message>
    <message>
        <source>鼠标</source>
        <translation>Fare</translation>
    </message>
    <message>
        <source>USB接收器</source>
        <translation>USB alıcı</translation>
    </message>
    <message>
        <source>Lumora软件</source>
        <translation>Lumora yazılımı</translation>
    </message>
    <message>
        <source>数字激光</source>
        <translation>Dijital lazer</translation>
    </message>
    <message>
        <source>不弹出放大镜说明</source>
        <translation>Büyüteç açıklamasını gösterme</translation>
    </message>
    <message>
        <source>放大倍数</source>
        <translation>Büyütme oranı</translation>
    </message>
    <message>
        <source>通用设置</source>
        <translation>Genel Ayarlar</translation>
    </message>
    <message>
        <source>软件设置</source>
        <translation>Yazılım Ayarları</translation>
    </message>
    <message>
        <source>开机自启动</source>
        <translation>Oturum açıldığında başlat</translation>
    </message>
    <message>
        <source>界面语言</source>
        <translation>Arayüz dili</translation>
    </message>
    <message>
        <source>功能选择</source>
        <translation>İşlev seçimi</translation>
    </message>
    <message>
        <source>该功能只支持带M键鼠标使用</source>
        <translation>Bu işlev yalnızca M tuşlu fareler içindir</translation>
    </message>
    <message>
        <source>设备*</source>
        <translation>Cihaz*</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Ad Soyad</translation>
    </message>
    <message>
        <source>内容*</source>
        <translation>İçerik*</translation>
    </message>
    <message>
        <source>先生</source>
        <translation>Bay</translation>
    </message>
    <message>
        <source>女士</source>
        <translation>Bayan</translation>
    </message>
    <message>
        <source>提交</source>
        <translation>Gönder</translation>
    </message>
    <message>
        <source>版本信息</source>
        <translation>Sürüm bilgisi</translation>
    </message>
    <message>
        <source>检查更新</source>
        <translation>Güncellemeleri denetle</translation>
    </message>
    <message>
        <source>技术支持</source>
        <translation>Teknik Destek</translation>
    </message>
    <message>
        <source>售后技术服务：</source>
        <translation>Satış sonrası teknik hizmet:</translation>
    </message>
    <message>
        <source>如果您在使用过程中遇到任何问题，都可以通过以下方式咨询我们，竭诚为您服务。</source>
        <translation>Kullanım sırasında herhangi bir sorunla karşılaşırsanız aşağıdaki yollarla bize ulaşabilirsiniz; size yardımcı olmaktan memnuniyet duyarız.</translation>
    </message>
    <message>
        <source>eKoraCloud</source>
        <translation>eKoraCloud</translation>
    </message>
    <message>
        <source>Tel*</source>
        <translation>Tel.*</translation>
    </message>
    <message>
        <source>提交时将附上本次运行的日志，其中包含识别出的文字。</source>
        <translation>Gönderdiğinizde, tanınan metni içeren bu oturumun günlüğü eklenir.</translation>
    </message>
</context>
</TS>
