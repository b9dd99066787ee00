<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>Lumora</name>
    <message>
        <source>使用放大镜功能请先前往：系统偏好设置 -  辅助功能，进行如下设置</source>
        <translation>Щоб користуватися лупою, спершу відкрийте: Системні параметри -  Спеціальні можливості та налаштуйте, як показано нижче</translation>
    </message>
    <message>
        <source>不再弹出</source>
        <translation>Більше не показувати</translation>
    </message>
    <message>
        <source>抱歉，我们检测到您未授权辅助功能权限，放大镜功能将不能使用！</source>
        <translation>На жаль, дозвіл на спеціальні можливості не надано, тому лупа не працюватиме!</translation>
    </message>
</context>
</TS>
