<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
<context>
    <name>Lumora</name>
    <message>
        <source>开机自启动设置失败</source>
        <translation>Impossible de modifier le démarrage à l'ouverture de session</translation>
    </message>
    <message>
        <source>无法更改开机自启动，请稍后再试</source>
        <translation>Impossible de modifier le démarrage à l'ouverture de session. Veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>信息不能为空</source>
        <translation>Les informations ne peuvent pas être vides</translation>
    </message>
    <message>
        <source>请填写完整后再创建</source>
        <translation>Veuillez tout remplir avant de créer</translation>
    </message>
    <message>
        <source>创建失败</source>
        <translation>Échec de la création</translation>
    </message>
    <message>
        <source>确定要删除语音指令</source>
        <translation>Supprimer la commande vocale</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>删除后该语音指令将失效！</source>
        <translation>Une fois supprimée, la commande vocale ne fonctionnera plus !</translation>
    </message>
    <message>
        <source>删除失败</source>
        <translation>Échec de la suppression</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>默认麦克风</source>
        <translation>Microphone par défaut</translation>
    </message>
    <message>
        <source>有鼠标麦克风可选</source>
        <translation>Un microphone de souris est disponible</translation>
    </message>
    <message>
        <source>麦克风状态</source>
        <translation>État du microphone</translation>
    </message>
    <message>
        <source>麦克风状态异常</source>
        <translation>Microphone défaillant</translation>
    </message>
    <message>
        <source>麦克风状态正常</source>
        <translation>Microphone opérationnel</translation>
    </message>
    <message>
        <source>蓝牙</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>固件版本号</source>
        <translation>Version du micrologiciel</translation>
    </message>
    <message>
        <source>请求成功</source>
        <translation>Requête réussie</translation>
    </message>
    <message>
        <source>请求失败</source>
        <translation>Échec de la requête</translation>
    </message>
    <message>
        <source>发现新版本</source>
        <translation>Nouvelle version disponible</translation>
    </message>
    <message>
        <source>忽略此版本</source>
        <translation>Ignorer cette version</translation>
    </message>
    <message>
        <source>前往更新</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>App版本：%1</source>
        <translation>Version de l'app : %1</translation>
    </message>
    <message>
        <source>%1：v%2    App版本：%3</source>
        <translation>%1 : v%2    Version de l'app : %3</translation>
    </message>
    <message>
        <source>新版本号%1，您当前版本号为%2。</source>
        <translation>Nouvelle version %1 disponible. Votre version actuelle est %2.</translation>
    </message>
</context>
</TS>
