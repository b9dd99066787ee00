<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Lumora</name>
    <message>
        <source>使用放大镜功能请先前往：系统偏好设置 -  辅助功能，进行如下设置</source>
        <translation>Pour utiliser la loupe, allez d'abord dans : Préférences Système -  Accessibilité, et réglez comme suit</translation>
    </message>
    <message>
        <source>不再弹出</source>
        <translation>Ne plus afficher</translation>
    </message>
    <message>
        <source>抱歉，我们检测到您未授权辅助功能权限，放大镜功能将不能使用！</source>
        <translation>Désolé, l'autorisation d'accessibilité n'a pas été accordée : la loupe ne fonctionnera pas !</translation>
    </message>
</context>
</TS>
