<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Lumora</name>
    <message>
        <source>打开Lumora</source>
        <translation>Открыть Lumora</translation>
    </message>
    <message>
        <source>退出Lumora</source>
        <translation>Выйти из Lumora</translation>
    </message>
    <message>
        <source>智能语音</source>
        <translation>Умный голос</translation>
    </message>
    <message>
        <source>语音控制</source>
        <translation>Голосовое управление</translation>
    </message>
    <message>
        <source>设备管理</source>
        <translation>Устройство</translation>
    </message>
    <message>
        <source>M键设置</source>
        <translation>Клавиша M</translation>
    </message>
    <message>
        <source>意见反馈</source>
        <translation>Обратная связь</translation>
    </message>
    <message>
        <source>关于我们</source>
        <translation>О нас</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>识别语言</source>
        <translation>Язык распознавания</translation>
    </message>
    <message>
        <source>翻译语言</source>
        <translation>Язык перевода</translation>
    </message>
    <message>
        <source>翻译</source>
        <translation>Перевод</translation>
    </message>
    <message>
        <source>翻译原文</source>
        <translation>Переводить исходный текст</translation>
    </message>
    <message>
        <source>划词翻译</source>
        <translation>Перевод выделенного текста</translation>
    </message>
    <message>
        <source>打字</source>
        <translation>Набор текста</translation>
    </message>
    <message>
        <source>系统粘贴指令</source>
        <translation>Системная команда вставки</translation>
    </message>
    <message>
        <source>识别带标点符号</source>
        <translation>Распознавать со знаками препинания</translation>
    </message>
    <message>
        <source>识别标点语言</source>
        <translation>Язык распознавания знаков препинания</translation>
    </message>
    <message>
        <source>字幕</source>
        <translation>Субтитры</translation>
    </message>
    <message>
        <source>字体颜色</source>
        <translation>Цвет шрифта</translation>
    </message>
    <message>
        <source>智能搜索</source>
        <translation>Умный поиск</translation>
    </message>
    <message>
        <source>搜索引擎</source>
        <translation>Поисковая система</translation>
    </message>
    <message>
        <source>智能命令</source>
        <translation>Умные команды</translation>
    </message>
    <message>
        <source>打开应用</source>
        <translation>Открытие приложений</translation>
    </message>
    <message>
        <source>命令词</source>
        <translation>Командные слова</translation>
    </message>
    <message>
        <source>路径</source>
        <translation>Путь</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>内容</source>
        <translation>Содержимое</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>Действие</translation>
    </message>
    <message>
        <source>文件夹</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>程序/文件</source>
        <translation>Программа/файл</translation>
    </message>
    <message>
        <source>网页</source>
        <translation>Веб-страница</translation>
    </message>
    <message>
        <source>常用应用会自动加入“打开应用”语音命令</source>
        <translation>Часто используемые приложения автоматически добавляются в голосовые команды «Открытие приложений»</translation>
    </message>
    <message>
        <source>基础设置</source>
        <translation>Основные настройки</translation>
    </message>
    <message>
        <source>灯效开关</source>
        <translation>Световые эффекты</translation>
    </message>
    <message>
        <source>一键检测</source>
        <translation>Проверить</translation>
    </message>
    <message>
        <source>连接状态</source>
        <translation>Состояние подключения</translation>
    </message>
    <message>
        <source>USB接收器没有插入</source>
        <translation>USB-приёмник не подключён</translation>
    </message>
    <message>
        <source>网络不可用</source>
        <translation>Сеть недоступна</translation>
    </message>
    <message>
        <source>鼠标</source>
        <translation>Мышь</translation>
    </message>
    <message>
        <source>USB接收器</source>
        <translation>USB-приёмник</translation>
    </message>
    <message>
        <source>Lumora软件</source>
        <translation>Программа Lumora</translation>
    </message>
    <message>
        <source>数字激光</source>
        <translation>Цифровой лазер</translation>
    </message>
    <message>
        <source>不弹出放大镜说明</source>
        <translation>Не показывать пояснение к лупе</translation>
    </message>
    <message>
        <source>放大倍数</source>
        <translation>Увеличение</translation>
    </message>
    <message>
        <source>通用设置</source>
        <translation>Общие настройки</translation>
    </message>
    <message>
        <source>软件设置</source>
        <translation>Настройки программы</translation>
    </message>
    <message>
        <source>开机自启动</source>
        <translation>Запускать при входе в систему</translation>
    </message>
    <message>
        <source>界面语言</source>
        <translation>Язык интерфейса</translation>
    </message>
    <message>
        <source>功能选择</source>
        <translation>Функция</translation>
    </message>
    <message>
        <source>该功能只支持带M键鼠标使用</source>
        <translation>Эта функция доступна только для мышей с клавишей M</translation>
    </message>
    <message>
        <source>设备*</source>
        <translation>Устройство*</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>内容*</source>
        <translation>Содержание*</translation>
    </message>
    <message>
        <source>先生</source>
        <translation>Г-н</translation>
    </message>
    <message>
        <source>女士</source>
        <translation>Г-жа</translation>
    </message>
    <message>
        <source>提交</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>版本信息</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>检查更新</source>
        <translation>Проверить обновления</translation>
    </message>
    <message>
        <source>技术支持</source>
        <translation>Техническая поддержка</translation>
    </message>
    <message>
        <source>售后技术服务：</source>
        <translation>Послепродажное техническое обслуживание:</translation>
    </message>
    <message>
        <source>如果您在使用过程中遇到任何问题，都可以通过以下方式咨询我们，竭诚为您服务。</source>
        <translation>Если во время работы у вас возникнут какие-либо проблемы, свяжитесь с нами одним из способов ниже — мы с радостью поможем.</translation>
    </message>
    <message>
        <source>eKoraCloud</source>
        <translation>eKoraCloud</translation>
    </message>
    <message>
        <source>Tel*</source>
        <translation>Тел.*</translation>
    </message>
    <message>
        <source>提交时将附上本次运行的日志，其中包含识别出的文字。</source>
        <translation>При отправке прилагается журнал этого сеанса, содержащий распознанный текст.</translation>
    </message>
</context>
</TS>
