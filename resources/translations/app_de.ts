<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Lumora</name>
    <message>
        <source>打开Lumora</source>
        <translation>Lumora öffnen</translation>
    </message>
    <message>
        <source>退出Lumora</source>
        <translation>Lumora beenden</translation>
    </message>
    <message>
        <source>智能语音</source>
        <translation>Intelligente Sprache</translation>
    </message>
    <message>
        <source>语音控制</source>
        <translation>Sprachbefehle</translation>
    </message>
    <message>
        <source>设备管理</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>M键设置</source>
        <translation>M-Taste</translation>
    </message>
    <message>
        <source>意见反馈</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>关于我们</source>
        <translation>Über uns</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>识别语言</source>
        <translation>Erkennungssprache</translation>
    </message>
    <message>
        <source>翻译语言</source>
        <translation>Übersetzungssprache</translation>
    </message>
    <message>
        <source>翻译</source>
        <translation>Übersetzung</translation>
    </message>
    <message>
        <source>翻译原文</source>
        <translation>Originaltext übersetzen</translation>
    </message>
    <message>
        <source>划词翻译</source>
        <translation>Markierten Text übersetzen</translation>
    </message>
    <message>
        <source>打字</source>
        <translation>Texteingabe</translation>
    </message>
    <message>
        <source>系统粘贴指令</source>
        <translation>Einfügebefehl des Systems</translation>
    </message>
    <message>
        <source>识别带标点符号</source>
        <translation>Mit Satzzeichen erkennen</translation>
    </message>
    <message>
        <source>识别标点语言</source>
        <translation>Sprache der Satzzeichenerkennung</translation>
    </message>
    <message>
        <source>字幕</source>
        <translation>Untertitel</translation>
    </message>
    <message>
        <source>字体颜色</source>
        <translation>Schriftfarbe</translation>
    </message>
    <message>
        <source>智能搜索</source>
        <translation>Intelligente Suche</translation>
    </message>
    <message>
        <source>搜索引擎</source>
        <translation>Suchmaschine</translation>
    </message>
    <message>
        <source>智能命令</source>
        <translation>Intelligente Befehle</translation>
    </message>
    <message>
        <source>打开应用</source>
        <translation>Apps öffnen</translation>
    </message>
    <message>
        <source>命令词</source>
        <translation>Befehlswörter</translation>
    </message>
    <message>
        <source>路径</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>内容</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>文件夹</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>程序/文件</source>
        <translation>Programm/Datei</translation>
    </message>
    <message>
        <source>网页</source>
        <translation>Webseite</translation>
    </message>
    <message>
        <source>常用应用会自动加入“打开应用”语音命令</source>
        <translation>Häufig verwendete Apps werden automatisch zu den Sprachbefehlen „Apps öffnen“ hinzugefügt</translation>
    </message>
    <message>
        <source>基础设置</source>
        <translation>Grundeinstellungen</translation>
    </message>
    <message>
        <source>灯效开关</source>
        <translation>Lichteffekte</translation>
    </message>
    <message>
        <source>一键检测</source>
        <translation>Jetzt prüfen</translation>
    </message>
    <message>
        <source>连接状态</source>
        <translation>Verbindungsstatus</translation>
    </message>
    <message>
        <source>USB接收器没有插入</source>
        <translation>Der USB-Empfänger ist nicht eingesteckt</translation>
    </message>
    <message>
        <source>网络不可用</source>
        <translation>Netzwerk nicht verfügbar</translation>
    </message>
    <message>
        <source>鼠标</source>
        <translation>Maus</translation>
    </message>
    <message>
        <source>USB接收器</source>
        <translation>USB-Empfänger</translation>
    </message>
    <message>
        <source>Lumora软件</source>
        <translation>Lumora-Software</translation>
    </message>
    <message>
        <source>数字激光</source>
        <translation>Digitaler Laser</translation>
    </message>
    <message>
        <source>不弹出放大镜说明</source>
        <translation>Erklärung zur Lupe nicht anzeigen</translation>
    </message>
    <message>
        <source>放大倍数</source>
        <translation>Vergrößerung</translation>
    </message>
    <message>
        <source>通用设置</source>
        <translation>Allgemeine Einstellungen</translation>
    </message>
    <message>
        <source>软件设置</source>
        <translation>Softwareeinstellungen</translation>
    </message>
    <message>
        <source>开机自启动</source>
        <translation>Beim Anmelden starten</translation>
    </message>
    <message>
        <source>界面语言</source>
        <translation>Sprache der Oberfläche</translation>
    </message>
    <message>
        <source>功能选择</source>
        <translation>Funktion</translation>
    </message>
    <message>
        <source>该功能只支持带M键鼠标使用</source>
        <translation>Diese Funktion gibt es nur für Mäuse mit M-Taste</translation>
    </message>
    <message>
        <source>设备*</source>
        <translation>Gerät*</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>内容*</source>
        <translation>Inhalt*</translation>
    </message>
    <message>
        <source>先生</source>
        <translation>Herr</translation>
    </message>
    <message>
        <source>女士</source>
        <translation>Frau</translation>
    </message>
    <message>
        <source>提交</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>版本信息</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>检查更新</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>技术支持</source>
        <translation>Technischer Support</translation>
    </message>
    <message>
        <source>售后技术服务：</source>
        <translation>Technischer Kundendienst:</translation>
    </message>
    <message>
        <source>如果您在使用过程中遇到任何问题，都可以通过以下方式咨询我们，竭诚为您服务。</source>
        <translation>Wenn bei der Nutzung Probleme auftreten, wenden Sie sich auf einem der folgenden Wege an uns – wir helfen Ihnen gern.</translation>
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
        <translation>Beim Senden wird das Protokoll dieser Sitzung angehängt; es enthält den erkannten Text.</translation>
    </message>
</context>
</TS>
