<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id">
<context>
    <name>Lumora</name>
    <message>
        <source>打开Lumora</source>
        <translation>Buka Lumora</translation>
    </message>
    <message>
        <source>退出Lumora</source>
        <translation>Keluar dari Lumora</translation>
    </message>
    <message>
        <source>智能语音</source>
        <translation>Suara Cerdas</translation>
    </message>
    <message>
        <source>语音控制</source>
        <translation>Kontrol Suara</translation>
    </message>
    <message>
        <source>设备管理</source>
        <translation>Perangkat</translation>
    </message>
    <message>
        <source>M键设置</source>
        <translation>Tombol M</translation>
    </message>
    <message>
        <source>意见反馈</source>
        <translation>Masukan</translation>
    </message>
    <message>
        <source>关于我们</source>
        <translation>Tentang Kami</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Bahasa</translation>
    </message>
    <message>
        <source>识别语言</source>
        <translation>Bahasa pengenalan</translation>
    </message>
    <message>
        <source>翻译语言</source>
        <translation>Bahasa terjemahan</translation>
    </message>
    <message>
        <source>翻译</source>
        <translation>Terjemahan</translation>
    </message>
    <message>
        <source>翻译原文</source>
        <translation>Terjemahkan teks asli</translation>
    </message>
    <message>
        <source>划词翻译</source>
        <translation>Terjemahan teks terpilih</translation>
    </message>
    <message>
        <source>打字</source>
        <translation>Mengetik</translation>
    </message>
    <message>
        <source>系统粘贴指令</source>
        <translation>Perintah tempel sistem</translation>
    </message>
    <message>
        <source>识别带标点符号</source>
        <translation>Kenali dengan tanda baca</translation>
    </message>
    <message>
        <source>识别标点语言</source>
        <translation>Bahasa pengenalan tanda baca</translation>
    </message>
    <message>
        <source>字幕</source>
        <translation>Subtitel</translation>
    </message>
    <message>
        <source>字体颜色</source>
        <translation>Warna font</translation>
    </message>
    <message>
        <source>智能搜索</source>
        <translation>Pencarian Cerdas</translation>
    </message>
    <message>
        <source>搜索引擎</source>
        <translation>Mesin pencari</translation>
    </message>
    <message>
        <source>智能命令</source>
        <translation>Perintah Cerdas</translation>
    </message>
    <message>
        <source>打开应用</source>
        <translation>Buka Aplikasi</translation>
    </message>
    <message>
        <source>命令词</source>
        <translation>Kata perintah</translation>
    </message>
    <message>
        <source>路径</source>
        <translation>Jalur</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Tambah</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Jenis</translation>
    </message>
    <message>
        <source>内容</source>
        <translation>Isi</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>Tindakan</translation>
    </message>
    <message>
        <source>文件夹</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>程序/文件</source>
        <translation>Program/File</translation>
    </message>
    <message>
        <source>网页</source>
        <translation>Halaman web</translation>
    </message>
    <message>
        <source>常用应用会自动加入“打开应用”语音命令</source>
        <translation>Aplikasi yang sering digunakan otomatis ditambahkan ke perintah suara "Buka Aplikasi"</translation>
    </message>
    <message>
        <source>基础设置</source>
        <translation>Pengaturan Dasar</translation>
    </message>
    <message>
        <source>灯效开关</source>
        <translation>Efek lampu</translation>
    </message>
    <message>
        <source>一键检测</source>
        <translation>Periksa sekarang</translation>
    </message>
    <message>
        <source>连接状态</source>
        <translation>Status Koneksi</translation>
    </message>
    <message>
        <source>USB接收器没有插入</source>
        <translation>Penerima USB tidak terpasang</translation>
    </message>
    <message>
        <source>网络不可用</source>
        <translation>Jaringan tidak tersedia</translation>
    </message>
    <message>
        <source>鼠标</source>
        <translation>Mouse</translation>
    </message>
    <message>
        <source>USB接收器</source>
        <translation>Penerima USB</translation>
    </message>
    <message>
        <source>Lumora软件</source>
        <translation>Perangkat lunak Lumora</translation>
    </message>
    <message>
        <source>数字激光</source>
        <translation>Laser digital</translation>
    </message>
    <message>
        <source>不弹出放大镜说明</source>
        <translation>Jangan tampilkan penjelasan kaca pembesar</translation>
    </message>
    <message>
        <source>放大倍数</source>
        <translation>Perbesaran</translation>
    </message>
    <message>
        <source>通用设置</source>
        <translation>Pengaturan Umum</translation>
    </message>
    <message>
        <source>软件设置</source>
        <translation>Pengaturan Perangkat Lunak</translation>
    </message>
    <message>
        <source>开机自启动</source>
        <translation>Jalankan saat masuk</translation>
    </message>
    <message>
        <source>界面语言</source>
        <translation>Bahasa antarmuka</translation>
    </message>
    <message>
        <source>功能选择</source>
        <translation>Fungsi</translation>
    </message>
    <message>
        <source>该功能只支持带M键鼠标使用</source>
        <translation>Fungsi ini hanya untuk mouse yang memiliki tombol M</translation>
    </message>
    <message>
        <source>设备*</source>
        <translation>Perangkat*</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Nama</translation>
    </message>
    <message>
        <source>内容*</source>
        <translation>Isi*</translation>
    </message>
    <message>
        <source>先生</source>
        <translation>Bapak</translation>
    </message>
    <message>
        <source>女士</source>
        <translation>Ibu</translation>
    </message>
    <message>
        <source>提交</source>
        <translation>Kirim</translation>
    </message>
    <message>
        <source>版本信息</source>
        <translation>Versi</translation>
    </message>
    <message>
        <source>检查更新</source>
        <translation>Periksa pembaruan</translation>
    </message>
    <message>
        <source>技术支持</source>
        <translation>Dukungan Teknis</translation>
    </message>
    <message>
        <source>售后技术服务：</source>
        <translation>Layanan teknis purnajual:</translation>
    </message>
    <message>
        <source>如果您在使用过程中遇到任何问题，都可以通过以下方式咨询我们，竭诚为您服务。</source>
        <translation>Jika Anda mengalami masalah saat menggunakan aplikasi, hubungi kami melalui cara berikut; kami siap membantu Anda.</translation>
    </message>
    <message>
        <source>eKoraCloud</source>
        <translation>eKoraCloud</translation>
    </message>
    <message>
        <source>Tel*</source>
        <translation>Telp.*</translation>
    </message>
    <message>
        <source>提交时将附上本次运行的日志，其中包含识别出的文字。</source>
        <translation>Saat dikirim, log sesi ini dilampirkan; log tersebut berisi teks yang dikenali.</translation>
    </message>
</context>
</TS>
