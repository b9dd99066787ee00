<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id">
<context>
    <name>Lumora</name>
    <message>
        <source>使用放大镜功能请先前往：系统偏好设置 -  辅助功能，进行如下设置</source>
        <translation>Untuk memakai kaca pembesar, buka dulu: Preferensi Sistem -  Aksesibilitas, lalu atur seperti berikut</translation>
    </message>
    <message>
        <source>不再弹出</source>
        <translation>Jangan tampilkan lagi</translation>
    </message>
    <message>
        <source>抱歉，我们检测到您未授权辅助功能权限，放大镜功能将不能使用！</source>
        <translation>Maaf, izin aksesibilitas belum diberikan, jadi kaca pembesar tidak dapat digunakan!</translation>
    </message>
</context>
</TS>
