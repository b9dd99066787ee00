<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Lumora</name>
    <message>
        <source>打开Lumora</source>
        <translation>Apri Lumora</translation>
    </message>
    <message>
        <source>退出Lumora</source>
        <translation>Esci da Lumora</translation>
    </message>
    <message>
        <source>智能语音</source>
        <translation>Voce intelligente</translation>
    </message>
    <message>
        <source>语音控制</source>
        <translation>Controllo vocale</translation>
    </message>
    <message>
        <source>设备管理</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>M键设置</source>
        <translation>Tasto M</translation>
    </message>
    <message>
        <source>意见反馈</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>关于我们</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>识别语言</source>
        <translation>Lingua di riconoscimento</translation>
    </message>
    <message>
        <source>翻译语言</source>
        <translation>Lingua di traduzione</translation>
    </message>
    <message>
        <source>翻译</source>
        <translation>Traduzione</translation>
    </message>
    <message>
        <source>翻译原文</source>
        <translation>Traduci il testo originale</translation>
    </message>
    <message>
        <source>划词翻译</source>
        <translation>Traduzione della selezione</translation>
    </message>
    <message>
        <source>打字</source>
        <translation>Digitazione</translation>
    </message>
    <message>
        <source>系统粘贴指令</source>
        <translation>Comando Incolla di sistema</translation>
    </message>
    <message>
        <source>识别带标点符号</source>
        <translation>Riconosci con punteggiatura</translation>
    </message>
    <message>
        <source>识别标点语言</source>
        <translation>Lingua di riconoscimento della punteggiatura</translation>
    </message>
    <message>
        <source>字幕</source>
        <translation>Sottotitoli</translation>
    </message>
    <message>
        <source>字体颜色</source>
        <translation>Colore del carattere</translation>
    </message>
    <message>
        <source>智能搜索</source>
        <translation>Ricerca intelligente</translation>
    </message>
    <message>
        <source>搜索引擎</source>
        <translation>Motore di ricerca</translation>
    </message>
    <message>
        <source>智能命令</source>
        <translation>Comandi intelligenti</translation>
    </message>
    <message>
        <source>打开应用</source>
        <translation>Apri applicazioni</translation>
    </message>
    <message>
        <source>命令词</source>
        <translation>Parole di comando</translation>
    </message>
    <message>
        <source>路径</source>
        <translation>Percorso</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>内容</source>
        <translation>Contenuto</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>Azione</translation>
    </message>
    <message>
        <source>文件夹</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>程序/文件</source>
        <translation>Programma/File</translation>
    </message>
    <message>
        <source>网页</source>
        <translation>Pagina web</translation>
    </message>
    <message>
        <source>常用应用会自动加入“打开应用”语音命令</source>
        <translation>Le applicazioni usate di frequente vengono aggiunte automaticamente ai comandi vocali «Apri applicazioni»</translation>
    </message>
    <message>
        <source>基础设置</source>
        <translation>Impostazioni di base</translation>
    </message>
    <message>
        <source>灯效开关</source>
        <translation>Effetti luminosi</translation>
    </message>
    <message>
        <source>一键检测</source>
        <translation>Verifica ora</translation>
    </message>
    <message>
        <source>连接状态</source>
        <translation>Stato della connessione</translation>
    </message>
    <message>
        <source>USB接收器没有插入</source>
        <translation>Il ricevitore USB non è collegato</translation>
    </message>
    <message>
        <source>网络不可用</source>
        <translation>Rete non disponibile</translation>
    </message>
    <message>
        <source>鼠标</source>
        <translation>Mouse</translation>
    </message>
    <message>
        <source>USB接收器</source>
        <translation>Ricevitore USB</translation>
    </message>
    <message>
        <source>Lumora软件</source>
        <translation>Software Lumora</translation>
    </message>
    <message>
        <source>数字激光</source>
        <translation>Laser digitale</translation>
    </message>
    <message>
        <source>不弹出放大镜说明</source>
        <translation>Non mostrare la spiegazione della lente d'ingrandimento</translation>
    </message>
    <message>
        <source>放大倍数</source>
        <translation>Ingrandimento</translation>
    </message>
    <message>
        <source>通用设置</source>
        <translation>Impostazioni generali</translation>
    </message>
    <message>
        <source>软件设置</source>
        <translation>Impostazioni del software</translation>
    </message>
    <message>
        <source>开机自启动</source>
        <translation>Avvia all'accesso</translation>
    </message>
    <message>
        <source>界面语言</source>
        <translation>Lingua dell'interfaccia</translation>
    </message>
    <message>
        <source>功能选择</source>
        <translation>Funzione</translation>
    </message>
    <message>
        <source>该功能只支持带M键鼠标使用</source>
        <translation>Questa funzione è disponibile solo per mouse con tasto M</translation>
    </message>
    <message>
        <source>设备*</source>
        <translation>Dispositivo*</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>内容*</source>
        <translation>Contenuto*</translation>
    </message>
    <message>
        <source>先生</source>
        <translation>Sig.</translation>
    </message>
    <message>
        <source>女士</source>
        <translation>Sig.ra</translation>
    </message>
    <message>
        <source>提交</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>版本信息</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>检查更新</source>
        <translation>Verifica aggiornamenti</translation>
    </message>
    <message>
        <source>技术支持</source>
        <translation>Assistenza tecnica</translation>
    </message>
    <message>
        <source>售后技术服务：</source>
        <translation>Assistenza tecnica post-vendita:</translation>
    </message>
    <message>
        <source>如果您在使用过程中遇到任何问题，都可以通过以下方式咨询我们，竭诚为您服务。</source>
        <translation>Se riscontri problemi durante l'uso, contattaci in uno dei modi indicati di seguito: saremo lieti di aiutarti.</translation>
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
        <translation>All’invio viene allegato il registro di questa sessione, che contiene il testo riconosciuto.</translation>
    </message>
</context>
</TS>
