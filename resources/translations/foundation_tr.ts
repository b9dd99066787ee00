<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>Lumora</name>
    <message>
        <source>简体中文</source>
        <translation>Basitleştirilmiş Çince</translation>
    </message>
    <message>
        <source>繁体中文</source>
        <translation>Geleneksel Çince</translation>
    </message>
    <message>
        <source>英语</source>
        <translation>İngilizce</translation>
    </message>
    <message>
        <source>法语</source>
        <translation>Fransızca</translation>
    </message>
    <message>
        <source>日语</source>
        <translation>Japonca</translation>
    </message>
    <message>
        <source>阿拉伯语</source>
        <translation>Arapça</translation>
    </message>
    <message>
        <source>德语</source>
        <translation>Almanca</translation>
    </message>
    <message>
        <source>印度尼西亚语</source>
        <translation>Endonezce</translation>
    </message>
    <message>
        <source>意大利语</source>
        <translation>İtalyanca</translation>
    </message>
    <message>
        <source>韩语</source>
        <translation>Korece</translation>
    </message>
    <message>
        <source>波斯语</source>
        <translation>Farsça</translation>
    </message>
    <message>
        <source>波兰语</source>
        <translation>Lehçe</translation>
    </message>
    <message>
        <source>葡萄牙语</source>
        <translation>Portekizce</translation>
    </message>
    <message>
        <source>俄语</source>
        <translation>Rusça</translation>
    </message>
    <message>
        <source>西班牙语</source>
        <translation>İspanyolca</translation>
    </message>
    <message>
        <source>泰语</source>
        <translation>Tayca</translation>
    </message>
    <message>
        <source>土耳其语</source>
        <translation>Türkçe</translation>
    </message>
    <message>
        <source>乌克兰语</source>
        <translation>Ukraynaca</translation>
    </message>
    <message>
        <source>越南语</source>
        <translation>Vietnamca</translation>
    </message>
    <message>
        <source>闽南话</source>
        <translation>Minnan</translation>
    </message>
    <message>
        <source>四川话</source>
        <translation>Siçuan dili</translation>
    </message>
    <message>
        <source>上海话</source>
        <translation>Şanghay dili</translation>
    </message>
    <message>
        <source>菲律宾语</source>
        <translation>Filipince</translation>
    </message>
    <message>
        <source>希腊语</source>
        <translation>Yunanca</translation>
    </message>
    <message>
        <source>荷兰语</source>
        <translation>Felemenkçe</translation>
    </message>
    <message>
        <source>印地语</source>
        <translation>Hintçe</translation>
    </message>
    <message>
        <source>粤语</source>
        <translation>Kantonca</translation>
    </message>
    <message>
        <source>回车</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>回退</source>
        <translation>Geri Sil</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>语音搜索</source>
        <translation>Sesli arama</translation>
    </message>
    <message>
        <source>语音打字</source>
        <translation>Sesle yazma</translation>
    </message>
    <message>
        <source>鼠标</source>
        <translation>Fare</translation>
    </message>
    <message>
        <source>激光笔</source>
        <translation>Lazer işaretçi</translation>
    </message>
    <message>
        <source>百度</source>
        <translation>Baidu</translation>
    </message>
    <message>
        <source>谷歌</source>
        <translation>Google</translation>
    </message>
    <message>
        <source>雅虎</source>
        <translation>Yahoo</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>Anladım</translation>
    </message>
    <message>
        <source>重新授权</source>
        <translation>Yeniden yetkilendir</translation>
    </message>
    <message>
        <source>不使用</source>
        <translation>Kullanma</translation>
    </message>
    <message>
        <source>未接入麦克风</source>
        <translation>Mikrofon bağlı değil</translation>
    </message>
    <message>
        <source>请插入麦克风设备后再试</source>
        <translation>Lütfen bir mikrofon bağlayıp yeniden deneyin</translation>
    </message>
    <message>
        <source>抱歉，我们检测到您设备不支持语音识别功能！</source>
        <translation>Üzgünüz, cihazınız konuşma tanımayı desteklemiyor!</translation>
    </message>
    <message>
        <source>抱歉，我们检测到您未授权语音识别权限，语言识别功能将不能使用！</source>
        <translation>Üzgünüz, Lumora'nın konuşma tanımayı kullanma izni yok; bu nedenle sesle giriş çalışmayacak!</translation>
    </message>
    <message>
        <source>请您在系统偏好设置-安全性与隐私-语音识别权限中找到Lumora并勾选进行授权</source>
        <translation>Lütfen Sistem Ayarları - Güvenlik ve Gizlilik - Konuşma Tanıma bölümünde Lumora'yı bulup işaretleyerek izin verin</translation>
    </message>
    <message>
        <source>抱歉，我们检测到您未授权麦克风使用权限，语言识别功能将不能使用！</source>
        <translation>Üzgünüz, Lumora'nın mikrofonu kullanma izni yok; bu nedenle sesle giriş çalışmayacak!</translation>
    </message>
    <message>
        <source>请您在系统偏好设置-安全性与隐私-麦克风权限中找到Lumora并勾选进行授权</source>
        <translation>Lütfen Sistem Ayarları - Güvenlik ve Gizlilik - Mikrofon bölümünde Lumora'yı bulup işaretleyerek izin verin</translation>
    </message>
    <message>
        <source>抱歉，我们检测到您未授权辅助功能权限</source>
        <translation>Üzgünüz, Lumora'nın erişilebilirlik özelliklerini kullanma izni yok</translation>
    </message>
    <message>
        <source>请您在系统偏好设置-安全性与隐私-辅助功能权限中找到Lumora并勾选进行授权</source>
        <translation>Lütfen Sistem Ayarları - Güvenlik ve Gizlilik - Erişilebilirlik bölümünde Lumora'yı bulup işaretleyerek izin verin</translation>
    </message>
    <message>
        <source>设置无法保存</source>
        <translation>Ayarlar kaydedilemiyor</translation>
    </message>
    <message>
        <source>本次更改的设置在应用退出后将会丢失。请检查此文件是否可以写入：%1</source>
        <translation>Ayarlarda yapılan değişiklikler uygulama kapatıldığında kaybolacak. Bu dosyanın yazılabilir olduğunu kontrol edin: %1</translation>
    </message>
</context>
</TS>
