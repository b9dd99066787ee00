<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Lumora</name>
    <message>
        <source>简体中文</source>
        <translation>Simplified Chinese</translation>
    </message>
    <message>
        <source>繁体中文</source>
        <translation>Traditional Chinese</translation>
    </message>
    <message>
        <source>英语</source>
        <translation>English</translation>
    </message>
    <message>
        <source>法语</source>
        <translation>French</translation>
    </message>
    <message>
        <source>日语</source>
        <translation>Japanese</translation>
    </message>
    <message>
        <source>阿拉伯语</source>
        <translation>Arabic</translation>
    </message>
    <message>
        <source>德语</source>
        <translation>German</translation>
    </message>
    <message>
        <source>印度尼西亚语</source>
        <translation>Indonesian</translation>
    </message>
    <message>
        <source>意大利语</source>
        <translation>Italian</translation>
    </message>
    <message>
        <source>韩语</source>
        <translation>Korean</translation>
    </message>
    <message>
        <source>波斯语</source>
        <translation>Persian</translation>
    </message>
    <message>
        <source>波兰语</source>
        <translation>Polish</translation>
    </message>
    <message>
        <source>葡萄牙语</source>
        <translation>Portuguese</translation>
    </message>
    <message>
        <source>俄语</source>
        <translation>Russian</translation>
    </message>
    <message>
        <source>西班牙语</source>
        <translation>Spanish</translation>
    </message>
    <message>
        <source>泰语</source>
        <translation>Thai</translation>
    </message>
    <message>
        <source>土耳其语</source>
        <translation>Turkish</translation>
    </message>
    <message>
        <source>乌克兰语</source>
        <translation>Ukrainian</translation>
    </message>
    <message>
        <source>越南语</source>
        <translation>Vietnamese</translation>
    </message>
    <message>
        <source>闽南话</source>
        <translation>Hokkien</translation>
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
        <translation>Filipino</translation>
    </message>
    <message>
        <source>希腊语</source>
        <translation>Greek</translation>
    </message>
    <message>
        <source>荷兰语</source>
        <translation>Dutch</translation>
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
        <translation>Enter</translation>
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
        <translation>Voice search</translation>
    </message>
    <message>
        <source>语音打字</source>
        <translation>Voice typing</translation>
    </message>
    <message>
        <source>鼠标</source>
        <translation>Mouse</translation>
    </message>
    <message>
        <source>激光笔</source>
        <translation>Laser pointer</translation>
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
        <translation>Got it</translation>
    </message>
    <message>
        <source>重新授权</source>
        <translation>Authorize again</translation>
    </message>
    <message>
        <source>不使用</source>
        <translation>Don't use</translation>
    </message>
    <message>
        <source>未接入麦克风</source>
        <translation>No microphone connected</translation>
    </message>
    <message>
        <source>请插入麦克风设备后再试</source>
        <translation>Please connect a microphone and try again</translation>
    </message>
    <message>
        <source>抱歉，我们检测到您设备不支持语音识别功能！</source>
        <translation>Sorry, your device does not support speech recognition!</translation>
    </message>
    <message>
        <source>抱歉，我们检测到您未授权语音识别权限，语言识别功能将不能使用！</source>
        <translation>Sorry, Lumora is not allowed to use speech recognition, so voice input will not work!</translation>
    </message>
    <message>
        <source>请您在系统偏好设置-安全性与隐私-语音识别权限中找到Lumora并勾选进行授权</source>
        <translation>Please find Lumora under System Settings - Security &amp; Privacy - Speech Recognition and tick it to grant access</translation>
    </message>
    <message>
        <source>抱歉，我们检测到您未授权麦克风使用权限，语言识别功能将不能使用！</source>
        <translation>Sorry, Lumora is not allowed to use the microphone, so voice input will not work!</translation>
    </message>
    <message>
        <source>请您在系统偏好设置-安全性与隐私-麦克风权限中找到Lumora并勾选进行授权</source>
        <translation>Please find Lumora under System Settings - Security &amp; Privacy - Microphone and tick it to grant access</translation>
    </message>
    <message>
        <source>抱歉，我们检测到您未授权辅助功能权限</source>
        <translation>Sorry, Lumora is not allowed to use accessibility features</translation>
    </message>
    <message>
        <source>请您在系统偏好设置-安全性与隐私-辅助功能权限中找到Lumora并勾选进行授权</source>
        <translation>Please find Lumora under System Settings - Security &amp; Privacy - Accessibility and tick it to grant access</translation>
    </message>
    <message>
        <source>设置无法保存</source>
        <translation>Settings cannot be saved</translation>
    </message>
    <message>
        <source>本次更改的设置在应用退出后将会丢失。请检查此文件是否可以写入：%1</source>
        <translation>Changes to the settings will be lost when the app quits. Check that this file can be written: %1</translation>
    </message>
</context>
</TS>
