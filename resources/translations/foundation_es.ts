<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Lumora</name>
    <message>
        <source>简体中文</source>
        <translation>Chino simplificado</translation>
    </message>
    <message>
        <source>繁体中文</source>
        <translation>Chino tradicional</translation>
    </message>
    <message>
        <source>英语</source>
        <translation>Inglés</translation>
    </message>
    <message>
        <source>法语</source>
        <translation>Francés</translation>
    </message>
    <message>
        <source>日语</source>
        <translation>Japonés</translation>
    </message>
    <message>
        <source>阿拉伯语</source>
        <translation>Árabe</translation>
    </message>
    <message>
        <source>德语</source>
        <translation>Alemán</translation>
    </message>
    <message>
        <source>印度尼西亚语</source>
        <translation>Indonesio</translation>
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
        <translation>Persa</translation>
    </message>
    <message>
        <source>波兰语</source>
        <translation>Polaco</translation>
    </message>
    <message>
        <source>葡萄牙语</source>
        <translation>Portugués</translation>
    </message>
    <message>
        <source>俄语</source>
        <translation>Ruso</translation>
    </message>
    <message>
        <source>西班牙语</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>泰语</source>
        <translation>Tailandés</translation>
    </message>
    <message>
        <source>土耳其语</source>
        <translation>Turco</translation>
    </message>
    <message>
        <source>乌克兰语</source>
        <translation>Ucraniano</translation>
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
        <translation>Sichuanés</translation>
    </message>
    <message>
        <source>上海话</source>
        <translation>Shanghainés</translation>
    </message>
    <message>
        <source>菲律宾语</source>
        <translation>Filipino</translation>
    </message>
    <message>
        <source>希腊语</source>
        <translation>Griego</translation>
    </message>
    <message>
        <source>荷兰语</source>
        <translation>Neerlandés</translation>
    </message>
    <message>
        <source>印地语</source>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>粤语</source>
        <translation>Cantonés</translation>
    </message>
    <message>
        <source>回车</source>
        <translation>Intro</translation>
    </message>
    <message>
        <source>回退</source>
        <translation>Retroceso</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>语音搜索</source>
        <translation>Búsqueda por voz</translation>
    </message>
    <message>
        <source>语音打字</source>
        <translation>Escritura por voz</translation>
    </message>
    <message>
        <source>鼠标</source>
        <translation>Ratón</translation>
    </message>
    <message>
        <source>激光笔</source>
        <translation>Puntero láser</translation>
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
        <translation>Entendido</translation>
    </message>
    <message>
        <source>重新授权</source>
        <translation>Volver a autorizar</translation>
    </message>
    <message>
        <source>不使用</source>
        <translation>No usar</translation>
    </message>
    <message>
        <source>未接入麦克风</source>
        <translation>No hay micrófono conectado</translation>
    </message>
    <message>
        <source>请插入麦克风设备后再试</source>
        <translation>Conecte un micrófono e inténtelo de nuevo</translation>
    </message>
    <message>
        <source>抱歉，我们检测到您设备不支持语音识别功能！</source>
        <translation>Lo sentimos, su dispositivo no admite el reconocimiento de voz.</translation>
    </message>
    <message>
        <source>抱歉，我们检测到您未授权语音识别权限，语言识别功能将不能使用！</source>
        <translation>Lo sentimos, Lumora no tiene permiso de reconocimiento de voz, por lo que la entrada por voz no funcionará.</translation>
    </message>
    <message>
        <source>请您在系统偏好设置-安全性与隐私-语音识别权限中找到Lumora并勾选进行授权</source>
        <translation>Busque Lumora en Ajustes del Sistema - Seguridad y privacidad - Reconocimiento de voz y márquelo para darle permiso</translation>
    </message>
    <message>
        <source>抱歉，我们检测到您未授权麦克风使用权限，语言识别功能将不能使用！</source>
        <translation>Lo sentimos, Lumora no tiene permiso para usar el micrófono, por lo que la entrada por voz no funcionará.</translation>
    </message>
    <message>
        <source>请您在系统偏好设置-安全性与隐私-麦克风权限中找到Lumora并勾选进行授权</source>
        <translation>Busque Lumora en Ajustes del Sistema - Seguridad y privacidad - Micrófono y márquelo para darle permiso</translation>
    </message>
    <message>
        <source>抱歉，我们检测到您未授权辅助功能权限</source>
        <translation>Lo sentimos, Lumora no tiene permiso de accesibilidad</translation>
    </message>
    <message>
        <source>请您在系统偏好设置-安全性与隐私-辅助功能权限中找到Lumora并勾选进行授权</source>
        <translation>Busque Lumora en Ajustes del Sistema - Seguridad y privacidad - Accesibilidad y márquelo para darle permiso</translation>
    </message>
    <message>
        <source>设置无法保存</source>
        <translation>No se pueden guardar los ajustes</translation>
    </message>
    <message>
        <source>本次更改的设置在应用退出后将会丢失。请检查此文件是否可以写入：%1</source>
        <translation>Los cambios en los ajustes se perderán al cerrar la app. Comprueba que se puede escribir en este archivo: %1</translation>
    </message>
</context>
</TS>
