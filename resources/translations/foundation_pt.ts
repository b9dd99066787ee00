<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>Lumora</name>
    <message>
        <source>简体中文</source>
        <translation>Chinês simplificado</translation>
    </message>
    <message>
        <source>繁体中文</source>
        <translation>Chinês tradicional</translation>
    </message>
    <message>
        <source>英语</source>
        <translation>Inglês</translation>
    </message>
    <message>
        <source>法语</source>
        <translation>Francês</translation>
    </message>
    <message>
        <source>日语</source>
        <translation>Japonês</translation>
    </message>
    <message>
        <source>阿拉伯语</source>
        <translation>Árabe</translation>
    </message>
    <message>
        <source>德语</source>
        <translation>Alemão</translation>
    </message>
    <message>
        <source>印度尼西亚语</source>
        <translation>Indonésio</translation>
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
        <translation>Polonês</translation>
    </message>
    <message>
        <source>葡萄牙语</source>
        <translation>Português</translation>
    </message>
    <message>
        <source>俄语</source>
        <translation>Russo</translation>
    </message>
    <message>
        <source>西班牙语</source>
        <translation>Espanhol</translation>
    </message>
    <message>
        <source>泰语</source>
        <translation>Tailandês</translation>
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
        <translation>Sichuanês</translation>
    </message>
    <message>
        <source>上海话</source>
        <translation>Xangainês</translation>
    </message>
    <message>
        <source>菲律宾语</source>
        <translation>Filipino</translation>
    </message>
    <message>
        <source>希腊语</source>
        <translation>Grego</translation>
    </message>
    <message>
        <source>荷兰语</source>
        <translation>Holandês</translation>
    </message>
    <message>
        <source>印地语</source>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>粤语</source>
        <translation>Cantonês</translation>
    </message>
    <message>
        <source>回车</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>回退</source>
        <translation>Retroceder</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>语音搜索</source>
        <translation>Pesquisa por voz</translation>
    </message>
    <message>
        <source>语音打字</source>
        <translation>Digitação por voz</translation>
    </message>
    <message>
        <source>鼠标</source>
        <translation>Mouse</translation>
    </message>
    <message>
        <source>激光笔</source>
        <translation>Apontador laser</translation>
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
        <translation>Entendi</translation>
    </message>
    <message>
        <source>重新授权</source>
        <translation>Autorizar novamente</translation>
    </message>
    <message>
        <source>不使用</source>
        <translation>Não usar</translation>
    </message>
    <message>
        <source>未接入麦克风</source>
        <translation>Nenhum microfone conectado</translation>
    </message>
    <message>
        <source>请插入麦克风设备后再试</source>
        <translation>Conecte um microfone e tente novamente</translation>
    </message>
    <message>
        <source>抱歉，我们检测到您设备不支持语音识别功能！</source>
        <translation>Desculpe, o seu dispositivo não suporta reconhecimento de voz!</translation>
    </message>
    <message>
        <source>抱歉，我们检测到您未授权语音识别权限，语言识别功能将不能使用！</source>
        <translation>Desculpe, o Lumora não tem permissão de reconhecimento de voz, por isso a entrada por voz não funcionará!</translation>
    </message>
    <message>
        <source>请您在系统偏好设置-安全性与隐私-语音识别权限中找到Lumora并勾选进行授权</source>
        <translation>Encontre o Lumora em Ajustes do Sistema - Segurança e Privacidade - Reconhecimento de Voz e marque-o para autorizar</translation>
    </message>
    <message>
        <source>抱歉，我们检测到您未授权麦克风使用权限，语言识别功能将不能使用！</source>
        <translation>Desculpe, o Lumora não tem permissão para usar o microfone, por isso a entrada por voz não funcionará!</translation>
    </message>
    <message>
        <source>请您在系统偏好设置-安全性与隐私-麦克风权限中找到Lumora并勾选进行授权</source>
        <translation>Encontre o Lumora em Ajustes do Sistema - Segurança e Privacidade - Microfone e marque-o para autorizar</translation>
    </message>
    <message>
        <source>抱歉，我们检测到您未授权辅助功能权限</source>
        <translation>Desculpe, o Lumora não tem permissão de acessibilidade</translation>
    </message>
    <message>
        <source>请您在系统偏好设置-安全性与隐私-辅助功能权限中找到Lumora并勾选进行授权</source>
        <translation>Encontre o Lumora em Ajustes do Sistema - Segurança e Privacidade - Acessibilidade e marque-o para autorizar</translation>
    </message>
    <message>
        <source>设置无法保存</source>
        <translation>Não é possível salvar as configurações</translation>
    </message>
    <message>
        <source>本次更改的设置在应用退出后将会丢失。请检查此文件是否可以写入：%1</source>
        <translation>As alterações nas configurações serão perdidas ao fechar o app. Verifique se este arquivo pode ser gravado: %1</translation>
    </message>
</context>
</TS>
