<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Lumora</name>
    <message>
        <source>请说话······</source>
        <translation>Parlez...</translation>
    </message>
    <message>
        <source>处理中...</source>
        <translation>Traitement...</translation>
    </message>
    <message>
        <source>点击太快了</source>
        <translation>Trop rapide</translation>
    </message>
    <message>
        <source>打开失败</source>
        <translation>Impossible d'ouvrir</translation>
    </message>
    <message>
        <source>切换到打字模式</source>
        <translation>Mode saisie</translation>
    </message>
    <message>
        <source>切换到翻译模式</source>
        <translation>Mode traduction</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>播报</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>译文</source>
        <translation>Traduction</translation>
    </message>
</context>
</TS>
