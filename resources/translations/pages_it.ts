<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="zh_CN">
<context>
    <name>Lumora</name>
    <message>
        <source>开机自启动设置失败</source>
        <translation>Impossibile modificare l'avvio all'accesso</translation>
    </message>
    <message>
        <source>无法更改开机自启动，请稍后再试</source>
        <translation>Impossibile modificare l'avvio all'accesso. Riprova più tardi.</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>信息不能为空</source>
        <translation>Le informazioni non possono essere vuote</translation>
    </message>
    <message>
        <source>请填写完整后再创建</source>
        <translation>Compila tutti i campi prima di creare</translation>
    </message>
    <message>
        <source>创建失败</source>
        <translation>Creazione non riuscita</translation>
    </message>
    <message>
        <source>确定要删除语音指令</source>
        <translation>Eliminare il comando vocale</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>删除后该语音指令将失效！</source>
        <translation>Una volta eliminato, il comando vocale non funzionerà più!</translation>
    </message>
    <message>
        <source>删除失败</source>
        <translation>Eliminazione non riuscita</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>File</translation>
    </message>
    <message>
        <source>默认麦克风</source>
        <translation>Microfono predefinito</translation>
    </message>
    <message>
        <source>有鼠标麦克风可选</source>
        <translation>È disponibile un microfono del mouse</translation>
    </message>
    <message>
        <source>麦克风状态</source>
        <translation>Stato del microfono</translation>
    </message>
    <message>
        <source>麦克风状态异常</source>
        <translation>Microfono non funzionante</translation>
    </message>
    <message>
        <source>麦克风状态正常</source>
        <translation>Microfono funzionante</translation>
    </message>
    <message>
        <source>蓝牙</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>固件版本号</source>
        <translation>Versione firmware</translation>
    </message>
    <message>
        <source>请求成功</source>
        <translation>Richiesta riuscita</translation>
    </message>
    <message>
        <source>请求失败</source>
        <translation>Richiesta non riuscita</translation>
    </message>
    <message>
        <source>发现新版本</source>
        <translation>Nuova versione disponibile</translation>
    </message>
    <message>
        <source>忽略此版本</source>
        <translation>Ignora questa versione</translation>
    </message>
    <message>
        <source>前往更新</source>
        <translation>Vai all'aggiornamento</translation>
    </message>
    <message>
        <source>App版本：%1</source>
        <translation>Versione app: %1</translation>
    </message>
    <message>
        <source>%1：v%2    App版本：%3</source>
        <translation>%1: v%2    Versione app: %3</translation>
    </message>
    <message>
        <source>新版本号%1，您当前版本号为%2。</source>
        <translation>Nuova versione %1 disponibile. La tua versione attuale è %2.</translation>
    </message>
</context>
</TS>
