<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="zh_CN">
<context>
    <name>Lumora</name>
    <message>
        <source>开机自启动设置失败</source>
        <translation>Nie udało się zmienić uruchamiania przy logowaniu</translation>
    </message>
    <message>
        <source>无法更改开机自启动，请稍后再试</source>
        <translation>Nie udało się zmienić uruchamiania przy logowaniu. Spróbuj ponownie później.</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>信息不能为空</source>
        <translation>Informacje nie mogą być puste</translation>
    </message>
    <message>
        <source>请填写完整后再创建</source>
        <translation>Wypełnij wszystkie pola przed utworzeniem</translation>
    </message>
    <message>
        <source>创建失败</source>
        <translation>Tworzenie nie powiodło się</translation>
    </message>
    <message>
        <source>确定要删除语音指令</source>
        <translation>Usunąć polecenie głosowe</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>删除后该语音指令将失效！</source>
        <translation>Po usunięciu polecenie głosowe przestanie działać!</translation>
    </message>
    <message>
        <source>删除失败</source>
        <translation>Usuwanie nie powiodło się</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>默认麦克风</source>
        <translation>Domyślny mikrofon</translation>
    </message>
    <message>
        <source>有鼠标麦克风可选</source>
        <translation>Dostępny jest mikrofon myszy</translation>
    </message>
    <message>
        <source>麦克风状态</source>
        <translation>Stan mikrofonu</translation>
    </message>
    <message>
        <source>麦克风状态异常</source>
        <translation>Mikrofon nie działa</translation>
    </message>
    <message>
        <source>麦克风状态正常</source>
        <translation>Mikrofon działa</translation>
    </message>
    <message>
        <source>蓝牙</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>固件版本号</source>
        <translation>Wersja oprogramowania układowego</translation>
    </message>
    <message>
        <source>请求成功</source>
        <translation>Żądanie powiodło się</translation>
    </message>
    <message>
        <source>请求失败</source>
        <translation>Żądanie nie powiodło się</translation>
    </message>
    <message>
        <source>发现新版本</source>
        <translation>Dostępna nowa wersja</translation>
    </message>
    <message>
        <source>忽略此版本</source>
        <translation>Pomiń tę wersję</translation>
    </message>
    <message>
        <source>前往更新</source>
        <translation>Przejdź do aktualizacji</translation>
    </message>
    <message>
        <source>App版本：%1</source>
        <translation>Wersja aplikacji: %1</translation>
    </message>
    <message>
        <source>%1：v%2    App版本：%3</source>
        <translation>%1: v%2    Wersja aplikacji: %3</translation>
    </message>
    <message>
        <source>新版本号%1，您当前版本号为%2。</source>
        <translation>Dostępna jest nowa wersja %1. Twoja obecna wersja to %2.</translation>
    </message>
</context>
</TS>
