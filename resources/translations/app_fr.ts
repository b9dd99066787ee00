<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Lumora</name>
    <message>
        <source>打开Lumora</source>
        <translation>Ouvrir Lumora</translation>
    </message>
    <message>
        <source>退出Lumora</source>
        <translation>Quitter Lumora</translation>
    </message>
    <message>
        <source>智能语音</source>
        <translation>Voix intelligente</translation>
    </message>
    <message>
        <source>语音控制</source>
        <translation>Commande vocale</translation>
    </message>
    <message>
        <source>设备管理</source>
        <translation>Appareil</translation>
    </message>
    <message>
        <source>M键设置</source>
        <translation>Touche M</translation>
    </message>
    <message>
        <source>意见反馈</source>
        <translation>Commentaires</translation>
    </message>
    <message>
        <source>关于我们</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>识别语言</source>
        <translation>Langue de reconnaissance</translation>
    </message>
    <message>
        <source>翻译语言</source>
        <translation>Langue de traduction</translation>
    </message>
    <message>
        <source>翻译</source>
        <translation>Traduction</translation>
    </message>
    <message>
        <source>翻译原文</source>
        <translation>Traduire le texte source</translation>
    </message>
    <message>
        <source>划词翻译</source>
        <translation>Traduction de la sélection</translation>
    </message>
    <message>
        <source>打字</source>
        <translation>Saisie</translation>
    </message>
    <message>
        <source>系统粘贴指令</source>
        <translation>Commande de collage du système</translation>
    </message>
    <message>
        <source>识别带标点符号</source>
        <translation>Reconnaître la ponctuation</translation>
    </message>
    <message>
        <source>识别标点语言</source>
        <translation>Langue de reconnaissance de la ponctuation</translation>
    </message>
    <message>
        <source>字幕</source>
        <translation>Sous-titres</translation>
    </message>
    <message>
        <source>字体颜色</source>
        <translation>Couleur de police</translation>
    </message>
    <message>
        <source>智能搜索</source>
        <translation>Recherche intelligente</translation>
    </message>
    <message>
        <source>搜索引擎</source>
        <translation>Moteur de recherche</translation>
    </message>
    <message>
        <source>智能命令</source>
        <translation>Commandes intelligentes</translation>
    </message>
    <message>
        <source>打开应用</source>
        <translation>Ouvrir des applications</translation>
    </message>
    <message>
        <source>命令词</source>
        <translation>Mots de commande</translation>
    </message>
    <message>
        <source>路径</source>
        <translation>Chemin</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>内容</source>
        <translation>Contenu</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>文件夹</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>程序/文件</source>
        <translation>Programme/Fichier</translation>
    </message>
    <message>
        <source>网页</source>
        <translation>Page web</translation>
    </message>
    <message>
        <source>常用应用会自动加入“打开应用”语音命令</source>
        <translation>Les applications fréquemment utilisées sont ajoutées automatiquement aux commandes vocales « Ouvrir des applications »</translation>
    </message>
    <message>
        <source>基础设置</source>
        <translation>Paramètres de base</translation>
    </message>
    <message>
        <source>灯效开关</source>
        <translation>Effets lumineux</translation>
    </message>
    <message>
        <source>一键检测</source>
        <translation>Vérifier maintenant</translation>
    </message>
    <message>
        <source>连接状态</source>
        <translation>État de la connexion</translation>
    </message>
    <message>
        <source>USB接收器没有插入</source>
        <translation>Le récepteur USB n'est pas branché</translation>
    </message>
    <message>
        <source>网络不可用</source>
        <translation>Réseau indisponible</translation>
    </message>
    <message>
        <source>鼠标</source>
        <translation>Souris</translation>
    </message>
    <message>
        <source>USB接收器</source>
        <translation>Récepteur USB</translation>
    </message>
    <message>
        <source>Lumora软件</source>
        <translation>Logiciel Lumora</translation>
    </message>
    <message>
        <source>数字激光</source>
        <translation>Laser numérique</translation>
    </message>
    <message>
        <source>不弹出放大镜说明</source>
        <translation>Ne pas afficher l'explication de la loupe</translation>
    </message>
    <message>
        <source>放大倍数</source>
        <translation>Grossissement</translation>
    </message>
    <message>
        <source>通用设置</source>
        <translation>Paramètres généraux</translation>
    </message>
    <message>
        <source>软件设置</source>
        <translation>Paramètres du logiciel</translation>
    </message>
    <message>
        <source>开机自启动</source>
        <translation>Lancer à l'ouverture de session</translation>
    </message>
    <message>
        <source>界面语言</source>
        <translation>Langue de l'interface</translation>
    </message>
    <message>
        <source>功能选择</source>
        <translation>Fonction</translation>
    </message>
    <message>
        <source>该功能只支持带M键鼠标使用</source>
        <translation>Cette fonction est réservée aux souris dotées d'une touche M</translation>
    </message>
    <message>
        <source>设备*</source>
        <translation>Appareil*</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>内容*</source>
        <translation>Contenu*</translation>
    </message>
    <message>
        <source>先生</source>
        <translation>M.</translation>
    </message>
    <message>
        <source>女士</source>
        <translation>Mme</translation>
    </message>
    <message>
        <source>提交</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>版本信息</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>检查更新</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>技术支持</source>
        <translation>Assistance technique</translation>
    </message>
    <message>
        <source>售后技术服务：</source>
        <translation>Service technique après-vente :</translation>
    </message>
    <message>
        <source>如果您在使用过程中遇到任何问题，都可以通过以下方式咨询我们，竭诚为您服务。</source>
        <translation>Si vous rencontrez un problème lors de l'utilisation, contactez-nous par l'un des moyens ci-dessous ; nous serons ravis de vous aider.</translation>
    </message>
    <message>
        <source>eKoraCloud</source>
        <translation>eKoraCloud</translation>
    </message>
    <message>
        <source>Tel*</source>
        <translation>Tél.*</translation>
    </message>
    <message>
        <source>提交时将附上本次运行的日志，其中包含识别出的文字。</source>
        <translation>Le journal de cette session, qui contient le texte reconnu, est joint à l’envoi.</translation>
    </message>
</context>
</TS>
