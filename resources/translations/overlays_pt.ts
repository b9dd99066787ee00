<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>Lumora</name>
    <message>
        <source>使用放大镜功能请先前往：系统偏好设置 -  辅助功能，进行如下设置</source>
        <translation>Para usar a lupa, vá primeiro a: Preferências do Sistema -  Acessibilidade, e configure como abaixo</translation>
    </message>
    <message>
        <source>不再弹出</source>
        <translation>Não mostrar novamente</translation>
    </message>
    <message>
        <source>抱歉，我们检测到您未授权辅助功能权限，放大镜功能将不能使用！</source>
        <translation>Desculpe, a permissão de acessibilidade não foi concedida, por isso a lupa não funcionará!</translation>
    </message>
</context>
</TS>
