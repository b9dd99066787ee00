<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="zh_CN">
<context>
    <name>Lumora</name>
    <message>
        <source>开机自启动设置失败</source>
        <translation>Não foi possível alterar o início ao iniciar sessão</translation>
    </message>
    <message>
        <source>无法更改开机自启动，请稍后再试</source>
        <translation>Não foi possível alterar o início ao iniciar sessão. Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>信息不能为空</source>
        <translation>As informações não podem estar vazias</translation>
    </message>
    <message>
        <source>请填写完整后再创建</source>
        <translation>Preencha todos os campos antes de criar</translation>
    </message>
    <message>
        <source>创建失败</source>
        <translation>Falha ao criar</translation>
    </message>
    <message>
        <source>确定要删除语音指令</source>
        <translation>Excluir o comando de voz</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>删除后该语音指令将失效！</source>
        <translation>Depois de excluído, o comando de voz deixará de funcionar!</translation>
    </message>
    <message>
        <source>删除失败</source>
        <translation>Falha ao excluir</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>默认麦克风</source>
        <translation>Microfone padrão</translation>
    </message>
    <message>
        <source>有鼠标麦克风可选</source>
        <translation>Há um microfone do mouse disponível</translation>
    </message>
    <message>
        <source>麦克风状态</source>
        <translation>Estado do microfone</translation>
    </message>
    <message>
        <source>麦克风状态异常</source>
        <translation>Microfone com falha</translation>
    </message>
    <message>
        <source>麦克风状态正常</source>
        <translation>Microfone normal</translation>
    </message>
    <message>
        <source>蓝牙</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>固件版本号</source>
        <translation>Versão do firmware</translation>
    </message>
    <message>
        <source>请求成功</source>
        <translation>Solicitação bem-sucedida</translation>
    </message>
    <message>
        <source>请求失败</source>
        <translation>Falha na solicitação</translation>
    </message>
    <message>
        <source>发现新版本</source>
        <translation>Nova versão disponível</translation>
    </message>
    <message>
        <source>忽略此版本</source>
        <translation>Ignorar esta versão</translation>
    </message>
    <message>
        <source>前往更新</source>
        <translation>Ir para a atualização</translation>
    </message>
    <message>
        <source>App版本：%1</source>
        <translation>Versão da app: %1</translation>
    </message>
    <message>
        <source>%1：v%2    App版本：%3</source>
        <translation>%1: v%2    Versão da app: %3</translation>
    </message>
    <message>
        <source>新版本号%1，您当前版本号为%2。</source>
        <translation>Nova versão %1 disponível. A sua versão atual é %2.</translation>
    </message>
</context>
</TS>
