<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>Lumora</name>
    <message>
        <source>开机自启动设置失败</source>
        <translation>Start at login could not be changed</translation>
    </message>
    <message>
        <source>无法更改开机自启动，请稍后再试</source>
        <translation>Start at login could not be changed. Please try again later.</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>信息不能为空</source>
        <translation>Information cannot be empty</translation>
    </message>
    <message>
        <source>请填写完整后再创建</source>
        <translation>Please fill in all fields before creating</translation>
    </message>
    <message>
        <source>创建失败</source>
        <translation>Creation failed</translation>
    </message>
    <message>
        <source>确定要删除语音指令</source>
        <translation>Delete the voice command</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>删除后该语音指令将失效！</source>
        <translation>The voice command will no longer work once deleted!</translation>
    </message>
    <message>
        <source>删除失败</source>
        <translation>Deletion failed</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>File</translation>
    </message>
    <message>
        <source>默认麦克风</source>
        <translation>Default microphone</translation>
    </message>
    <message>
        <source>有鼠标麦克风可选</source>
        <translation>A mouse microphone is available</translation>
    </message>
    <message>
        <source>麦克风状态</source>
        <translation>Microphone status</translation>
    </message>
    <message>
        <source>麦克风状态异常</source>
        <translation>Microphone not working</translation>
    </message>
    <message>
        <source>麦克风状态正常</source>
        <translation>Microphone working</translation>
    </message>
    <message>
        <source>蓝牙</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>固件版本号</source>
        <translation>Firmware version</translation>
    </message>
    <message>
        <source>请求成功</source>
        <translation>Request succeeded</translation>
    </message>
    <message>
        <source>请求失败</source>
        <translation>Request failed</translation>
    </message>
    <message>
        <source>发现新版本</source>
        <translation>New version available</translation>
    </message>
    <message>
        <source>忽略此版本</source>
        <translation>Skip this version</translation>
    </message>
    <message>
        <source>前往更新</source>
        <translation>Go to update</translation>
    </message>
    <message>
        <source>App版本：%1</source>
        <translation>App version: %1</translation>
    </message>
    <message>
        <source>%1：v%2    App版本：%3</source>
        <translation>%1: v%2    App version: %3</translation>
    </message>
    <message>
        <source>新版本号%1，您当前版本号为%2。</source>
        <translation>New version %1 is available. Your current version is %2.</translation>
    </message>
</context>
</TS>
