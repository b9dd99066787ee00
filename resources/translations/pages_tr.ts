<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="zh_CN">
<context>
    <name>Lumora</name>
    <message>
        <source>开机自启动设置失败</source>
        <translation>Oturum açılışında başlatma değiştirilemedi</translation>
    </message>
    <message>
        <source>无法更改开机自启动，请稍后再试</source>
        <translation>Oturum açılışında başlatma değiştirilemedi. Lütfen daha sonra yeniden deneyin.</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>信息不能为空</source>
        <translation>Bilgiler boş olamaz</translation>
    </message>
    <message>
        <source>请填写完整后再创建</source>
        <translation>Oluşturmadan önce lütfen tüm alanları doldurun</translation>
    </message>
    <message>
        <source>创建失败</source>
        <translation>Oluşturma başarısız</translation>
    </message>
    <message>
        <source>确定要删除语音指令</source>
        <translation>Sesli komut silinsin mi</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>删除后该语音指令将失效！</source>
        <translation>Silindikten sonra bu sesli komut artık çalışmaz!</translation>
    </message>
    <message>
        <source>删除失败</source>
        <translation>Silme başarısız</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>Dosya</translation>
    </message>
    <message>
        <source>默认麦克风</source>
        <translation>Varsayılan mikrofon</translation>
    </message>
    <message>
        <source>有鼠标麦克风可选</source>
        <translation>Bir fare mikrofonu kullanılabilir</translation>
    </message>
    <message>
        <source>麦克风状态</source>
        <translation>Mikrofon durumu</translation>
    </message>
    <message>
        <source>麦克风状态异常</source>
        <translation>Mikrofon arızalı</translation>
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
        <translation>Donanım yazılımı sürümü</translation>
    </message>
    <message>
        <source>请求成功</source>
        <translation>İstek başarılı</translation>
    </message>
    <message>
        <source>请求失败</source>
        <translation>İstek başarısız</translation>
    </message>
    <message>
        <source>发现新版本</source>
        <translation>Yeni sürüm mevcut</translation>
    </message>
    <message>
        <source>忽略此版本</source>
        <translation>Bu sürümü atla</translation>
    </message>
    <message>
        <source>前往更新</source>
        <translation>Güncellemeye git</translation>
    </message>
    <message>
        <source>App版本：%1</source>
        <translation>Uygulama sürümü: %1</translation>
    </message>
    <message>
        <source>%1：v%2    App版本：%3</source>
        <translation>%1: v%2    Uygulama sürümü: %3</translation>
    </message>
    <message>
        <source>新版本号%1，您当前版本号为%2。</source>
        <translation>Yeni sürüm %1 mevcut. Şu anki sürümünüz %2.</translation>
    </message>
</context>
</TS>
