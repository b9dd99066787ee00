<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Lumora</name>
    <message>
        <source>使用放大镜功能请先前往：系统偏好设置 -  辅助功能，进行如下设置</source>
        <translation>拡大鏡を使うには、まず「システム環境設定 -  アクセシビリティ」で次のように設定してください</translation>
    </message>
    <message>
        <source>不再弹出</source>
        <translation>今後表示しない</translation>
    </message>
    <message>
        <source>抱歉，我们检测到您未授权辅助功能权限，放大镜功能将不能使用！</source>
        <translation>申し訳ありません。アクセシビリティの権限が許可されていないため、拡大鏡は使用できません！</translation>
    </message>
</context>
</TS>
