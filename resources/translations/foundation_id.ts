<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id">
<context>
    <name>Lumora</name>
    <message>
        <source>简体中文</source>
        <translation>Tionghoa Sederhana</translation>
    </message>
    <message>
        <source>繁体中文</source>
        <translation>Tionghoa Tradisional</translation>
    </message>
    <message>
        <source>英语</source>
        <translation>Inggris</translation>
    </message>
    <message>
        <source>法语</source>
        <translation>Prancis</translation>
    </message>
    <message>
        <source>日语</source>
        <translation>Jepang</translation>
    </message>
    <message>
        <source>阿拉伯语</source>
        <translation>Arab</translation>
    </message>
    <message>
        <source>德语</source>
        <translation>Jerman</translation>
    </message>
    <message>
        <source>印度尼西亚语</source>
        <translation>Indonesia</translation>
    </message>
    <message>
        <source>意大利语</source>
        <translation>Italia</translation>
    </message>
    <message>
        <source>韩语</source>
        <translation>Korea</translation>
    </message>
    <message>
        <source>波斯语</source>
        <translation>Persia</translation>
    </message>
    <message>
        <source>波兰语</source>
        <translation>Polandia</translation>
    </message>
    <message>
        <source>葡萄牙语</source>
        <translation>Portugis</translation>
    </message>
    <message>
        <source>俄语</source>
        <translation>Rusia</translation>
    </message>
    <message>
        <source>西班牙语</source>
        <translation>Spanyol</translation>
    </message>
    <message>
        <source>泰语</source>
        <translation>Thai</translation>
    </message>
    <message>
        <source>土耳其语</source>
        <translation>Turki</translation>
    </message>
    <message>
        <source>乌克兰语</source>
        <translation>Ukraina</translation>
    </message>
    <message>
        <source>越南语</source>
        <translation>Vietnam</translation>
    </message>
    <message>
        <source>闽南话</source>
        <translation>Minnan</translation>
    </message>
    <message>
        <source>四川话</source>
        <translation>Sichuan</translation>
    </message>
    <message>
        <source>上海话</source>
        <translation>Shanghai</translation>
    </message>
    <message>
        <source>菲律宾语</source>
        <translation>Filipina</translation>
    </message>
    <message>
        <source>希腊语</source>
        <translation>Yunani</translation>
    </message>
    <message>
        <source>荷兰语</source>
        <translation>Belanda</translation>
    </message>
    <message>
        <source>印地语</source>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>粤语</source>
        <translation>Kanton</translation>
    </message>
    <message>
        <source>回车</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>回退</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>语音搜索</source>
        <translation>Pencarian suara</translation>
    </message>
    <message>
        <source>语音打字</source>
        <translation>Pengetikan suara</translation>
    </message>
    <message>
        <source>鼠标</source>
        <translation>Mouse</translation>
    </message>
    <message>
        <source>激光笔</source>
        <translation>Penunjuk laser</translation>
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
        <translation>Mengerti</translation>
    </message>
    <message>
        <source>重新授权</source>
        <translation>Otorisasi ulang</translation>
    </message>
    <message>
        <source>不使用</source>
        <translation>Jangan gunakan</translation>
    </message>
    <message>
        <source>未接入麦克风</source>
        <translation>Mikrofon tidak tersambung</translation>
    </message>
    <message>
        <source>请插入麦克风设备后再试</source>
        <translation>Sambungkan mikrofon lalu coba lagi</translation>
    </message>
    <message>
        <source>抱歉，我们检测到您设备不支持语音识别功能！</source>
        <translation>Maaf, perangkat Anda tidak mendukung pengenalan ucapan!</translation>
    </message>
    <message>
        <source>抱歉，我们检测到您未授权语音识别权限，语言识别功能将不能使用！</source>
        <translation>Maaf, Lumora tidak diizinkan menggunakan pengenalan ucapan, sehingga input suara tidak akan berfungsi!</translation>
    </message>
    <message>
        <source>请您在系统偏好设置-安全性与隐私-语音识别权限中找到Lumora并勾选进行授权</source>
        <translation>Temukan Lumora di Pengaturan Sistem - Keamanan &amp; Privasi - Pengenalan Ucapan, lalu centang untuk memberikan izin</translation>
    </message>
    <message>
        <source>抱歉，我们检测到您未授权麦克风使用权限，语言识别功能将不能使用！</source>
        <translation>Maaf, Lumora tidak diizinkan menggunakan mikrofon, sehingga input suara tidak akan berfungsi!</translation>
    </message>
    <message>
        <source>请您在系统偏好设置-安全性与隐私-麦克风权限中找到Lumora并勾选进行授权</source>
        <translation>Temukan Lumora di Pengaturan Sistem - Keamanan &amp; Privasi - Mikrofon, lalu centang untuk memberikan izin</translation>
    </message>
    <message>
        <source>抱歉，我们检测到您未授权辅助功能权限</source>
        <translation>Maaf, Lumora tidak diizinkan menggunakan fitur aksesibilitas</translation>
    </message>
    <message>
        <source>请您在系统偏好设置-安全性与隐私-辅助功能权限中找到Lumora并勾选进行授权</source>
        <translation>Temukan Lumora di Pengaturan Sistem - Keamanan &amp; Privasi - Aksesibilitas, lalu centang untuk memberikan izin</translation>
    </message>
    <message>
        <source>设置无法保存</source>
        <translation>Pengaturan tidak dapat disimpan</translation>
    </message>
    <message>
        <source>本次更改的设置在应用退出后将会丢失。请检查此文件是否可以写入：%1</source>
        <translation>Perubahan pengaturan akan hilang saat aplikasi ditutup. Periksa apakah file ini dapat ditulisi: %1</translation>
    </message>
</context>
</TS>
