<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hant">
<context>
    <name>Lumora</name>
    <message>
        <source>使用放大镜功能请先前往：系统偏好设置 -  辅助功能，进行如下设置</source>
        <translation>使用放大鏡功能請先前往：系統偏好設定 -  輔助使用，進行如下設定</translation>
    </message>
    <message>
        <source>不再弹出</source>
        <translation>不再彈出</translation>
    </message>
    <message>
        <source>抱歉，我们检测到您未授权辅助功能权限，放大镜功能将不能使用！</source>
        <translation>抱歉，我們偵測到您未授權輔助使用權限，放大鏡功能將無法使用！</translation>
    </message>
</context>
</TS>
