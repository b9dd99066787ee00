<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>Lumora</name>
    <message>
        <source>使用放大镜功能请先前往：系统偏好设置 -  辅助功能，进行如下设置</source>
        <translation>Aby używać lupy, przejdź najpierw do: Preferencje systemowe -  Dostępność i ustaw jak poniżej</translation>
    </message>
    <message>
        <source>不再弹出</source>
        <translation>Nie pokazuj ponownie</translation>
    </message>
    <message>
        <source>抱歉，我们检测到您未授权辅助功能权限，放大镜功能将不能使用！</source>
        <translation>Niestety nie przyznano uprawnień dostępności, więc lupa nie będzie działać!</translation>
    </message>
</context>
</TS>
