<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Lumora</name>
    <message>
        <source>简体中文</source>
        <translation>Cinese semplificato</translation>
    </message>
    <message>
        <source>繁体中文</source>
        <translation>Cinese tradizionale</translation>
    </message>
    <message>
        <source>英语</source>
        <translation>Inglese</translation>
    </message>
    <message>
        <source>法语</source>
        <translation>Francese</translation>
    </message>
    <message>
        <source>日语</source>
        <translation>Giapponese</translation>
    </message>
    <message>
        <source>阿拉伯语</source>
        <translation>Arabo</translation>
    </message>
    <message>
        <source>德语</source>
        <translation>Tedesco</translation>
    </message>
    <message>
        <source>印度尼西亚语</source>
        <translation>Indonesiano</translation>
    </message>
    <message>
        <source>意大利语</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>韩语</source>
        <translation>Coreano</translation>
    </message>
    <message>
        <source>波斯语</source>
        <translation>Persiano</translation>
    </message>
    <message>
        <source>波兰语</source>
        <translation>Polacco</translation>
    </message>
    <message>
        <source>葡萄牙语</source>
        <translation>Portoghese</translation>
    </message>
    <message>
        <source>俄语</source>
        <translation>Russo</translation>
    </message>
    <message>
        <source>西班牙语</source>
        <translation>Spagnolo</translation>
    </message>
    <message>
        <source>泰语</source>
        <translation>Thailandese</translation>
    </message>
    <message>
        <source>土耳其语</source>
        <translation>Turco</translation>
    </message>
    <message>
        <source>乌克兰语</source>
        <translation>Ucraino</translation>
    </message>
    <message>
        <source>越南语</source>
        <translation>Vietnamita</translation>
    </message>
    <message>
        <source>闽南话</source>
        <translation>Minnan</translation>
    </message>
    <message>
        <source>四川话</source>
        <translation>Sichuanese</translation>
    </message>
    <message>
        <source>上海话</source>
        <translation>Shanghainese</translation>
    </message>
    <message>
        <source>菲律宾语</source>
        <translation>Filippino</translation>
    </message>
    <message>
        <source>希腊语</source>
        <translation>Greco</translation>
    </message>
    <message>
        <source>荷兰语</source>
        <translation>Olandese</translation>
    </message>
    <message>
        <source>印地语</source>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>粤语</source>
        <translation>Cantonese</translation>
    </message>
    <message>
        <source>回车</source>
        <translation>Invio</translation>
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
        <translation>Ricerca vocale</translation>
    </message>
    <message>
        <source>语音打字</source>
        <translation>Digitazione vocale</translation>
    </message>
    <message>
        <source>鼠标</source>
        <translation>Mouse</translation>
    </message>
    <message>
        <source>激光笔</source>
        <translation>Puntatore laser</translation>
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
        <translation>Ho capito</translation>
    </message>
    <message>
        <source>重新授权</source>
        <translation>Autorizza di nuovo</translation>
    </message>
    <message>
        <source>不使用</source>
        <translation>Non usare</translation>
    </message>
    <message>
        <source>未接入麦克风</source>
        <translation>Nessun microfono collegato</translation>
    </message>
    <message>
        <source>请插入麦克风设备后再试</source>
        <translation>Collega un microfono e riprova</translation>
    </message>
    <message>
        <source>抱歉，我们检测到您设备不支持语音识别功能！</source>
        <translation>Spiacenti, il dispositivo non supporta il riconoscimento vocale!</translation>
    </message>
    <message>
        <source>抱歉，我们检测到您未授权语音识别权限，语言识别功能将不能使用！</source>
        <translation>Spiacenti, Lumora non è autorizzato al riconoscimento vocale, quindi l'input vocale non funzionerà!</translation>
    </message>
    <message>
        <source>请您在系统偏好设置-安全性与隐私-语音识别权限中找到Lumora并勾选进行授权</source>
        <translation>Trova Lumora in Impostazioni di Sistema - Sicurezza e privacy - Riconoscimento vocale e selezionalo per autorizzarlo</translation>
    </message>
    <message>
        <source>抱歉，我们检测到您未授权麦克风使用权限，语言识别功能将不能使用！</source>
        <translation>Spiacenti, Lumora non è autorizzato a usare il microfono, quindi l'input vocale non funzionerà!</translation>
    </message>
    <message>
        <source>请您在系统偏好设置-安全性与隐私-麦克风权限中找到Lumora并勾选进行授权</source>
        <translation>Trova Lumora in Impostazioni di Sistema - Sicurezza e privacy - Microfono e selezionalo per autorizzarlo</translation>
    </message>
    <message>
        <source>抱歉，我们检测到您未授权辅助功能权限</source>
        <translation>Spiacenti, Lumora non è autorizzato a usare le funzioni di accessibilità</translation>
    </message>
    <message>
        <source>请您在系统偏好设置-安全性与隐私-辅助功能权限中找到Lumora并勾选进行授权</source>
        <translation>Trova Lumora in Impostazioni di Sistema - Sicurezza e privacy - Accessibilità e selezionalo per autorizzarlo</translation>
    </message>
    <message>
        <source>设置无法保存</source>
        <translation>Impossibile salvare le impostazioni</translation>
    </message>
    <message>
        <source>本次更改的设置在应用退出后将会丢失。请检查此文件是否可以写入：%1</source>
        <translation>Le modifiche alle impostazioni andranno perse alla chiusura dell'app. Verifica che questo file sia scrivibile: %1</translation>
    </message>
</context>
</TS>
