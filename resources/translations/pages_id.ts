<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id" sourcelanguage="zh_CN">
<context>
    <name>Lumora</name>
    <message>
        <source>开机自启动设置失败</source>
        <translation>Mulai saat masuk tidak dapat diubah</translation>
    </message>
    <message>
        <source>无法更改开机自启动，请稍后再试</source>
        <translation>Mulai saat masuk tidak dapat diubah. Silakan coba lagi nanti.</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Buka</translation>
    </message>
    <message>
        <source>信息不能为空</source>
        <translation>Informasi tidak boleh kosong</translation>
    </message>
    <message>
        <source>请填写完整后再创建</source>
        <translation>Harap lengkapi semua isian sebelum membuat</translation>
    </message>
    <message>
        <source>创建失败</source>
        <translation>Gagal membuat</translation>
    </message>
    <message>
        <source>确定要删除语音指令</source>
        <translation>Hapus perintah suara</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>删除后该语音指令将失效！</source>
        <translation>Setelah dihapus, perintah suara ini tidak akan berfungsi lagi!</translation>
    </message>
    <message>
        <source>删除失败</source>
        <translation>Gagal menghapus</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>File</translation>
    </message>
    <message>
        <source>默认麦克风</source>
        <translation>Mikrofon default</translation>
    </message>
    <message>
        <source>有鼠标麦克风可选</source>
        <translation>Mikrofon mouse tersedia</translation>
    </message>
    <message>
        <source>麦克风状态</source>
        <translation>Status mikrofon</translation>
    </message>
    <message>
        <source>麦克风状态异常</source>
        <translation>Mikrofon bermasalah</translation>
    </message>
    <message>
        <source>麦克风状态正常</source>
        <translation>Mikrofon normal</translation>
    </message>
    <message>
        <source>蓝牙</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>固件版本号</source>
        <translation>Versi firmware</translation>
    </message>
    <message>
        <source>请求成功</source>
        <translation>Permintaan berhasil</translation>
    </message>
    <message>
        <source>请求失败</source>
        <translation>Permintaan gagal</translation>
    </message>
    <message>
        <source>发现新版本</source>
        <translation>Versi baru tersedia</translation>
    </message>
    <message>
        <source>忽略此版本</source>
        <translation>Lewati versi ini</translation>
    </message>
    <message>
        <source>前往更新</source>
        <translation>Ke pembaruan</translation>
    </message>
    <message>
        <source>App版本：%1</source>
        <translation>Versi aplikasi: %1</translation>
    </message>
    <message>
        <source>%1：v%2    App版本：%3</source>
        <translation>%1: v%2    Versi aplikasi: %3</translation>
    </message>
    <message>
        <source>新版本号%1，您当前版本号为%2。</source>
        <translation>Versi baru %1 tersedia. Versi Anda saat ini adalah %2.</translation>
    </message>
</context>
</TS>
