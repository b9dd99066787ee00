<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Lumora</name>
    <message>
        <source>打开Lumora</source>
        <translation>Abrir Lumora</translation>
    </message>
    <message>
        <source>退出Lumora</source>
        <translation>Salir de Lumora</translation>
    </message>
    <message>
        <source>智能语音</source>
        <translation>Voz inteligente</translation>
    </message>
    <message>
        <source>语音控制</source>
        <translation>Control por voz</translation>
    </message>
    <message>
        <source>设备管理</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>M键设置</source>
        <translation>Tecla M</translation>
    </message>
    <message>
        <source>意见反馈</source>
        <translation>Comentarios</translation>
    </message>
    <message>
        <source>关于我们</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>识别语言</source>
        <translation>Idioma de reconocimiento</translation>
    </message>
    <message>
        <source>翻译语言</source>
        <translation>Idioma de traducción</translation>
    </message>
    <message>
        <source>翻译</source>
        <translation>Traducción</translation>
    </message>
    <message>
        <source>翻译原文</source>
        <translation>Traducir el texto original</translation>
    </message>
    <message>
        <source>划词翻译</source>
        <translation>Traducción de la selección</translation>
    </message>
    <message>
        <source>打字</source>
        <translation>Escritura</translation>
    </message>
    <message>
        <source>系统粘贴指令</source>
        <translation>Comando de pegar del sistema</translation>
    </message>
    <message>
        <source>识别带标点符号</source>
        <translation>Reconocer con puntuación</translation>
    </message>
    <message>
        <source>识别标点语言</source>
        <translation>Idioma de reconocimiento de la puntuación</translation>
    </message>
    <message>
        <source>字幕</source>
        <translation>Subtítulos</translation>
    </message>
    <message>
        <source>字体颜色</source>
        <translation>Color de fuente</translation>
    </message>
    <message>
        <source>智能搜索</source>
        <translation>Búsqueda inteligente</translation>
    </message>
    <message>
        <source>搜索引擎</source>
        <translation>Motor de búsqueda</translation>
    </message>
    <message>
        <source>智能命令</source>
        <translation>Comandos inteligentes</translation>
    </message>
    <message>
        <source>打开应用</source>
        <translation>Abrir aplicaciones</translation>
    </message>
    <message>
        <source>命令词</source>
        <translation>Palabras de comando</translation>
    </message>
    <message>
        <source>路径</source>
        <translation>Ruta</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>内容</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>Acción</translation>
    </message>
    <message>
        <source>文件夹</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>程序/文件</source>
        <translation>Programa/Archivo</translation>
    </message>
    <message>
        <source>网页</source>
        <translation>Página web</translation>
    </message>
    <message>
        <source>常用应用会自动加入“打开应用”语音命令</source>
        <translation>Las aplicaciones de uso frecuente se añaden automáticamente a los comandos de voz «Abrir aplicaciones»</translation>
    </message>
    <message>
        <source>基础设置</source>
        <translation>Ajustes básicos</translation>
    </message>
    <message>
        <source>灯效开关</source>
        <translation>Efectos de luz</translation>
    </message>
    <message>
        <source>一键检测</source>
        <translation>Comprobar ahora</translation>
    </message>
    <message>
        <source>连接状态</source>
        <translation>Estado de la conexión</translation>
    </message>
    <message>
        <source>USB接收器没有插入</source>
        <translation>El receptor USB no está conectado</translation>
    </message>
    <message>
        <source>网络不可用</source>
        <translation>Red no disponible</translation>
    </message>
    <message>
        <source>鼠标</source>
        <translation>Ratón</translation>
    </message>
    <message>
        <source>USB接收器</source>
        <translation>Receptor USB</translation>
    </message>
    <message>
        <source>Lumora软件</source>
        <translation>Software Lumora</translation>
    </message>
    <message>
        <source>数字激光</source>
        <translation>Láser digital</translation>
    </message>
    <message>
        <source>不弹出放大镜说明</source>
        <translation>No mostrar la explicación de la lupa</translation>
    </message>
    <message>
        <source>放大倍数</source>
        <translation>Aumento</translation>
    </message>
    <message>
        <source>通用设置</source>
        <translation>Ajustes generales</translation>
    </message>
    <message>
        <source>软件设置</source>
        <translation>Ajustes del software</translation>
    </message>
    <message>
        <source>开机自启动</source>
        <translation>Abrir al iniciar sesión</translation>
    </message>
    <message>
        <source>界面语言</source>
        <translation>Idioma de la interfaz</translation>
    </message>
    <message>
        <source>功能选择</source>
        <translation>Función</translation>
    </message>
    <message>
        <source>该功能只支持带M键鼠标使用</source>
        <translation>Esta función solo está disponible para ratones con tecla M</translation>
    </message>
    <message>
        <source>设备*</source>
        <translation>Dispositivo*</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>内容*</source>
        <translation>Contenido*</translation>
    </message>
    <message>
        <source>先生</source>
        <translation>Sr.</translation>
    </message>
    <message>
        <source>女士</source>
        <translation>Sra.</translation>
    </message>
    <message>
        <source>提交</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>版本信息</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>检查更新</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>技术支持</source>
        <translation>Soporte técnico</translation>
    </message>
    <message>
        <source>售后技术服务：</source>
        <translation>Servicio técnico posventa:</translation>
    </message>
    <message>
        <source>如果您在使用过程中遇到任何问题，都可以通过以下方式咨询我们，竭诚为您服务。</source>
        <translation>Si tiene algún problema durante el uso, póngase en contacto con nosotros por cualquiera de los medios siguientes; estaremos encantados de ayudarle.</translation>
    </message>
    <message>
        <source>eKoraCloud</source>
        <translation>eKoraCloud</translation>
    </message>
    <message>
        <source>Tel*</source>
        <translation>Tel.*</translation>
    </message>
    <message>
        <source>提交时将附上本次运行的日志，其中包含识别出的文字。</source>
        <translation>Al enviar se adjunta el registro de esta sesión, que contiene el texto reconocido.</translation>
    </message>
</context>
</TS>
