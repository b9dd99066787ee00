<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_CN">
<context>
    <name>Lumora</name>
    <message>
        <source>开机自启动设置失败</source>
        <translation>No se pudo cambiar el inicio al iniciar sesión</translation>
    </message>
    <message>
        <source>无法更改开机自启动，请稍后再试</source>
        <translation>No se pudo cambiar el inicio al iniciar sesión. Inténtalo de nuevo más tarde.</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>信息不能为空</source>
        <translation>La información no puede estar vacía</translation>
    </message>
    <message>
        <source>请填写完整后再创建</source>
        <translation>Rellena todos los campos antes de crear</translation>
    </message>
    <message>
        <source>创建失败</source>
        <translation>Error al crear</translation>
    </message>
    <message>
        <source>确定要删除语音指令</source>
        <translation>Eliminar el comando de voz</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>删除后该语音指令将失效！</source>
        <translation>¡Una vez eliminado, el comando de voz dejará de funcionar!</translation>
    </message>
    <message>
        <source>删除失败</source>
        <translation>Error al eliminar</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>默认麦克风</source>
        <translation>Micrófono predeterminado</translation>
    </message>
    <message>
        <source>有鼠标麦克风可选</source>
        <translation>Hay un micrófono del ratón disponible</translation>
    </message>
    <message>
        <source>麦克风状态</source>
        <translation>Estado del micrófono</translation>
    </message>
    <message>
        <source>麦克风状态异常</source>
        <translation>Micrófono con fallos</translation>
    </message>
    <message>
        <source>麦克风状态正常</source>
        <translation>Micrófono correcto</translation>
    </message>
    <message>
        <source>蓝牙</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>固件版本号</source>
        <translation>Versión del firmware</translation>
    </message>
    <message>
        <source>请求成功</source>
        <translation>Solicitud correcta</translation>
    </message>
    <message>
        <source>请求失败</source>
        <translation>Error en la solicitud</translation>
    </message>
    <message>
        <source>发现新版本</source>
        <translation>Nueva versión disponible</translation>
    </message>
    <message>
        <source>忽略此版本</source>
        <translation>Omitir esta versión</translation>
    </message>
    <message>
        <source>前往更新</source>
        <translation>Ir a la actualización</translation>
    </message>
    <message>
        <source>App版本：%1</source>
        <translation>Versión de la app: %1</translation>
    </message>
    <message>
        <source>%1：v%2    App版本：%3</source>
        <translation>%1: v%2    Versión de la app: %3</translation>
    </message>
    <message>
        <source>新版本号%1，您当前版本号为%2。</source>
        <translation>Nueva versión %1 disponible. Su versión actual es %2.</translation>
    </message>
</context>
</TS>
