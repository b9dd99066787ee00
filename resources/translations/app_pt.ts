<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>Lumora</name>
    <message>
        <source>打开Lumora</source>
        <translation>Abrir o Lumora</translation>
    </message>
    <message>
        <source>退出Lumora</source>
        <translation>Sair do Lumora</translation>
    </message>
    <message>
        <source>智能语音</source>
        <translation>Voz inteligente</translation>
    </message>
    <message>
        <source>语音控制</source>
        <translation>Controle por voz</translation>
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
        <translation>Feedback</translation>
    </message>
    <message>
        <source>关于我们</source>
        <translation>Sobre nós</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>识别语言</source>
        <translation>Idioma de reconhecimento</translation>
    </message>
    <message>
        <source>翻译语言</source>
        <translation>Idioma de tradução</translation>
    </message>
    <message>
        <source>翻译</source>
        <translation>Tradução</translation>
    </message>
    <message>
        <source>翻译原文</source>
        <translation>Traduzir o texto original</translation>
    </message>
    <message>
        <source>划词翻译</source>
        <translation>Tradução da seleção</translation>
    </message>
    <message>
        <source>打字</source>
        <translation>Digitação</translation>
    </message>
    <message>
        <source>系统粘贴指令</source>
        <translation>Comando de colar do sistema</translation>
    </message>
    <message>
        <source>识别带标点符号</source>
        <translation>Reconhecer com pontuação</translation>
    </message>
    <message>
        <source>识别标点语言</source>
        <translation>Idioma de reconhecimento da pontuação</translation>
    </message>
    <message>
        <source>字幕</source>
        <translation>Legendas</translation>
    </message>
    <message>
        <source>字体颜色</source>
        <translation>Cor da fonte</translation>
    </message>
    <message>
        <source>智能搜索</source>
        <translation>Pesquisa inteligente</translation>
    </message>
    <message>
        <source>搜索引擎</source>
        <translation>Mecanismo de pesquisa</translation>
    </message>
    <message>
        <source>智能命令</source>
        <translation>Comandos inteligentes</translation>
    </message>
    <message>
        <source>打开应用</source>
        <translation>Abrir aplicativos</translation>
    </message>
    <message>
        <source>命令词</source>
        <translation>Palavras de comando</translation>
    </message>
    <message>
        <source>路径</source>
        <translation>Caminho</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>内容</source>
        <translation>Conteúdo</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>Ação</translation>
    </message>
    <message>
        <source>文件夹</source>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>程序/文件</source>
        <translation>Programa/Arquivo</translation>
    </message>
    <message>
        <source>网页</source>
        <translation>Página da web</translation>
    </message>
    <message>
        <source>常用应用会自动加入“打开应用”语音命令</source>
        <translation>Os aplicativos usados com frequência são adicionados automaticamente aos comandos de voz "Abrir aplicativos"</translation>
    </message>
    <message>
        <source>基础设置</source>
        <translation>Configurações básicas</translation>
    </message>
    <message>
        <source>灯效开关</source>
        <translation>Efeitos de luz</translation>
    </message>
    <message>
        <source>一键检测</source>
        <translation>Verificar agora</translation>
    </message>
    <message>
        <source>连接状态</source>
        <translation>Status da conexão</translation>
    </message>
    <message>
        <source>USB接收器没有插入</source>
        <translation>O receptor USB não está conectado</translation>
    </message>
    <message>
        <source>网络不可用</source>
        <translation>Rede indisponível</translation>
    </message>
    <message>
        <source>鼠标</source>
        <translation>Mouse</translation>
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
        <translation>Laser digital</translation>
    </message>
    <message>
        <source>不弹出放大镜说明</source>
        <translation>Não mostrar a explicação da lupa</translation>
    </message>
    <message>
        <source>放大倍数</source>
        <translation>Ampliação</translation>
    </message>
    <message>
        <source>通用设置</source>
        <translation>Configurações gerais</translation>
    </message>
    <message>
        <source>软件设置</source>
        <translation>Configurações do software</translation>
    </message>
    <message>
        <source>开机自启动</source>
        <translation>Iniciar ao fazer login</translation>
    </message>
    <message>
        <source>界面语言</source>
        <translation>Idioma da interface</translation>
    </message>
    <message>
        <source>功能选择</source>
        <translation>Função</translation>
    </message>
    <message>
        <source>该功能只支持带M键鼠标使用</source>
        <translation>Esta função é apenas para mouses com tecla M</translation>
    </message>
    <message>
        <source>设备*</source>
        <translation>Dispositivo*</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>内容*</source>
        <translation>Conteúdo*</translation>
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
        <translation>Versão</translation>
    </message>
    <message>
        <source>检查更新</source>
        <translation>Verificar atualizações</translation>
    </message>
    <message>
        <source>技术支持</source>
        <translation>Suporte técnico</translation>
    </message>
    <message>
        <source>售后技术服务：</source>
        <translation>Assistência técnica pós-venda:</translation>
    </message>
    <message>
        <source>如果您在使用过程中遇到任何问题，都可以通过以下方式咨询我们，竭诚为您服务。</source>
        <translation>Se você encontrar qualquer problema durante o uso, entre em contato conosco pelos meios abaixo; teremos prazer em ajudar.</translation>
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
        <translation>Ao enviar, o log desta sessão, que contém o texto reconhecido, é anexado.</translation>
    </message>
</context>
</TS>
