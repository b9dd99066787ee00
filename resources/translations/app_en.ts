<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>Lumora</name>
    <message>
        <source>打开Lumora</source>
        <translation>Open Lumora</translation>
    </message>
    <message>
        <source>退出Lumora</source>
        <translation>Quit Lumora</translation>
    </message>
    <message>
        <source>智能语音</source>
        <translation>Smart Voice</translation>
    </message>
    <message>
        <source>语音控制</source>
        <translation>Voice Control</translation>
    </message>
    <message>
        <source>设备管理</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>M键设置</source>
        <translation>M Key</translation>
    </message>
    <message>
        <source>意见反馈</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>关于我们</source>
        <translation>About Us</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>识别语言</source>
        <translation>Recognition language</translation>
    </message>
    <message>
        <source>翻译语言</source>
        <translation>Translation language</translation>
    </message>
    <message>
        <source>翻译</source>
        <translation>Translation</translation>
    </message>
    <message>
        <source>翻译原文</source>
        <translation>Translate the source text</translation>
    </message>
    <message>
        <source>划词翻译</source>
        <translation>Selection translation</translation>
    </message>
    <message>
        <source>打字</source>
        <translation>Typing</translation>
    </message>
    <message>
        <source>系统粘贴指令</source>
        <translation>System paste command</translation>
    </message>
    <message>
        <source>识别带标点符号</source>
        <translation>Recognise with punctuation</translation>
    </message>
    <message>
        <source>识别标点语言</source>
        <translation>Punctuation recognition language</translation>
    </message>
    <message>
        <source>字幕</source>
        <translation>Captions</translation>
    </message>
    <message>
        <source>字体颜色</source>
        <translation>Font colour</translation>
    </message>
    <message>
        <source>智能搜索</source>
        <translation>Smart Search</translation>
    </message>
    <message>
        <source>搜索引擎</source>
        <translation>Search engine</translation>
    </message>
    <message>
        <source>智能命令</source>
        <translation>Smart Commands</translation>
    </message>
    <message>
        <source>打开应用</source>
        <translation>Open Applications</translation>
    </message>
    <message>
        <source>命令词</source>
        <translation>Command words</translation>
    </message>
    <message>
        <source>路径</source>
        <translation>Path</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>内容</source>
        <translation>Content</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>文件夹</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>程序/文件</source>
        <translation>Program/File</translation>
    </message>
    <message>
        <source>网页</source>
        <translation>Web page</translation>
    </message>
    <message>
        <source>常用应用会自动加入“打开应用”语音命令</source>
        <translation>Frequently used applications join the &quot;Open Applications&quot; voice commands</translation>
    </message>
    <message>
        <source>基础设置</source>
        <translation>Basic Settings</translation>
    </message>
    <message>
        <source>灯效开关</source>
        <translation>Light effect</translation>
    </message>
    <message>
        <source>一键检测</source>
        <translation>Check now</translation>
    </message>
    <message>
        <source>连接状态</source>
        <translation>Connection Status</translation>
    </message>
    <message>
        <source>USB接收器没有插入</source>
        <translation>The USB receiver is not plugged in</translation>
    </message>
    <message>
        <source>网络不可用</source>
        <translation>Network unavailable</translation>
    </message>
    <message>
        <source>鼠标</source>
        <translation>Mouse</translation>
    </message>
    <message>
        <source>USB接收器</source>
        <translation>USB receiver</translation>
    </message>
    <message>
        <source>Lumora软件</source>
        <translation>Lumora software</translation>
    </message>
    <message>
        <source>数字激光</source>
        <translation>Digital laser</translation>
    </message>
    <message>
        <source>不弹出放大镜说明</source>
        <translation>Do not show the magnifier explanation</translation>
    </message>
    <message>
        <source>放大倍数</source>
        <translation>Magnification</translation>
    </message>
    <message>
        <source>通用设置</source>
        <translation>General Settings</translation>
    </message>
    <message>
        <source>软件设置</source>
        <translation>Software Settings</translation>
    </message>
    <message>
        <source>开机自启动</source>
        <translation>Start at login</translation>
    </message>
    <message>
        <source>界面语言</source>
        <translation>Interface language</translation>
    </message>
    <message>
        <source>功能选择</source>
        <translation>Function</translation>
    </message>
    <message>
        <source>该功能只支持带M键鼠标使用</source>
        <translation>This function is only for mice with an M key</translation>
    </message>
    <message>
        <source>设备*</source>
        <translation>Device*</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>内容*</source>
        <translation>Content*</translation>
    </message>
    <message>
        <source>先生</source>
        <translation>Mr</translation>
    </message>
    <message>
        <source>女士</source>
        <translation>Ms</translation>
    </message>
    <message>
        <source>提交</source>
        <translation>Submit</translation>
    </message>
    <message>
        <source>版本信息</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>检查更新</source>
        <translation>Check for updates</translation>
    </message>
    <message>
        <source>技术支持</source>
        <translation>Technical Support</translation>
    </message>
    <message>
        <source>售后技术服务：</source>
        <translation>After-sales technical service:</translation>
    </message>
    <message>
        <source>如果您在使用过程中遇到任何问题，都可以通过以下方式咨询我们，竭诚为您服务。</source>
        <translation>If you meet any problem while using Lumora, contact us in the ways below; we are glad to help.</translation>
    </message>
    <message>
        <source>eKoraCloud</source>
        <translation>eKoraCloud</translation>
    </message>
    <message>
        <source>Tel*</source>
        <translation>Tel*</translation>
    </message>
    <message>
        <source>提交时将附上本次运行的日志，其中包含识别出的文字。</source>
        <translation>The log of this session is attached when you submit; it contains the recognised text.</translation>
    </message>
</context>
</TS>
