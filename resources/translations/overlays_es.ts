<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Lumora</name>
    <message>
        <source>使用放大镜功能请先前往：系统偏好设置 -  辅助功能，进行如下设置</source>
        <translation>Para usar la lupa, vaya primero a: Preferencias del Sistema -  Accesibilidad, y configure lo siguiente</translation>
    </message>
    <message>
        <source>不再弹出</source>
        <translation>No volver a mostrar</translation>
    </message>
    <message>
        <source>抱歉，我们检测到您未授权辅助功能权限，放大镜功能将不能使用！</source>
        <translation>Lo sentimos, no se ha concedido el permiso de accesibilidad, así que la lupa no funcionará.</translation>
    </message>
</context>
</TS>
