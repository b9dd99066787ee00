<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Lumora</name>
    <message>
        <source>使用放大镜功能请先前往：系统偏好设置 -  辅助功能，进行如下设置</source>
        <translation>To use the magnifier, first go to: System Preferences -  Accessibility, and set it up as shown below</translation>
    </message>
    <message>
        <source>不再弹出</source>
        <translation>Don't show again</translation>
    </message>
    <message>
        <source>抱歉，我们检测到您未授权辅助功能权限，放大镜功能将不能使用！</source>
        <translation>Sorry, we detected that accessibility permission has not been granted, so the magnifier will not work!</translation>
    </message>
</context>
</TS>
