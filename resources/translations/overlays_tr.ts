<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>Lumora</name>
    <message>
        <source>使用放大镜功能请先前往：系统偏好设置 -  辅助功能，进行如下设置</source>
        <translation>Büyüteci kullanmak için önce şuraya gidin: Sistem Tercihleri -  Erişilebilirlik ve aşağıdaki gibi ayarlayın</translation>
    </message>
    <message>
        <source>不再弹出</source>
        <translation>Bir daha gösterme</translation>
    </message>
    <message>
        <source>抱歉，我们检测到您未授权辅助功能权限，放大镜功能将不能使用！</source>
        <translation>Üzgünüz, erişilebilirlik izni verilmemiş; büyüteç çalışmayacak!</translation>
    </message>
</context>
</TS>
