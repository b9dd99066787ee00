<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>Lumora</name>
    <message>
        <source>打开Lumora</source>
        <translation>Відкрити Lumora</translation>
    </message>
    <message>
        <source>退出Lumora</source>
        <translation>Вийти з Lumora</translation>
    </message>
    <message>
        <source>智能语音</source>
        <translation>Розумний голос</translation>
    </message>
    <message>
        <source>语音控制</source>
        <translation>Голосове керування</translation>
    </message>
    <message>
        <source>设备管理</source>
        <translation>Пристрій</translation>
    </message>
    <message>
        <source>M键设置</source>
        <translation>Клавіша M</translation>
    </message>
    <message>
        <source>意见反馈</source>
        <translation>Відгук</translation>
    </message>
    <message>
        <source>关于我们</source>
        <translation>Про нас</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Мова</translation>
    </message>
    <message>
        <source>识别语言</source>
        <translation>Мова розпізнавання</translation>
    </message>
    <message>
        <source>翻译语言</source>
        <translation>Мова перекладу</translation>
    </message>
    <message>
        <source>翻译</source>
        <translation>Переклад</translation>
    </message>
    <message>
        <source>翻译原文</source>
        <translation>Перекладати оригінальний текст</translation>
    </message>
    <message>
        <source>划词翻译</source>
        <translation>Переклад виділеного тексту</translation>
    </message>
    <message>
        <source>打字</source>
        <translation>Введення тексту</translation>
    </message>
    <message>
        <source>系统粘贴指令</source>
        <translation>Системна команда вставлення</translation>
    </message>
    <message>
        <source>识别带标点符号</source>
        <translation>Розпізнавати з розділовими знаками</translation>
    </message>
    <message>
        <source>识别标点语言</source>
        <translation>Мова розпізнавання розділових знаків</translation>
    </message>
    <message>
        <source>字幕</source>
        <translation>Субтитри</translation>
    </message>
    <message>
        <source>字体颜色</source>
        <translation>Колір шрифту</translation>
    </message>
    <message>
        <source>智能搜索</source>
        <translation>Розумний пошук</translation>
    </message>
    <message>
        <source>搜索引擎</source>
        <translation>Пошукова система</translation>
    </message>
    <message>
        <source>智能命令</source>
        <translation>Розумні команди</translation>
    </message>
    <message>
        <source>打开应用</source>
        <translation>Відкриття застосунків</translation>
    </message>
    <message>
        <source>命令词</source>
        <translation>Командні слова</translation>
    </message>
    <message>
        <source>路径</source>
        <translation>Шлях</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Додати</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>内容</source>
        <translation>Вміст</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>Дія</translation>
    </message>
    <message>
        <source>文件夹</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>程序/文件</source>
        <translation>Програма/файл</translation>
    </message>
    <message>
        <source>网页</source>
        <translation>Вебсторінка</translation>
    </message>
    <message>
        <source>常用应用会自动加入“打开应用”语音命令</source>
        <translation>Часто використовувані застосунки автоматично додаються до голосових команд «Відкриття застосунків»</translation>
    </message>
    <message>
        <source>基础设置</source>
        <translation>Основні налаштування</translation>
    </message>
    <message>
        <source>灯效开关</source>
        <translation>Світлові ефекти</translation>
    </message>
    <message>
        <source>一键检测</source>
        <translation>Перевірити</translation>
    </message>
    <message>
        <source>连接状态</source>
        <translation>Стан підключення</translation>
    </message>
    <message>
        <source>USB接收器没有插入</source>
        <translation>USB-приймач не під'єднано</translation>
    </message>
    <message>
        <source>网络不可用</source>
        <translation>Мережа недоступна</translation>
    </message>
    <message>
        <source>鼠标</source>
        <translation>Миша</translation>
    </message>
    <message>
        <source>USB接收器</source>
        <translation>USB-приймач</translation>
    </message>
    <message>
        <source>Lumora软件</source>
        <translation>Програма Lumora</translation>
    </message>
    <message>
        <source>数字激光</source>
        <translation>Цифровий лазер</translation>
    </message>
    <message>
        <source>不弹出放大镜说明</source>
        <translation>Не показувати пояснення до лупи</translation>
    </message>
    <message>
        <source>放大倍数</source>
        <translation>Збільшення</translation>
    </message>
    <message>
        <source>通用设置</source>
        <translation>Загальні налаштування</translation>
    </message>
    <message>
        <source>软件设置</source>
        <translation>Налаштування програми</translation>
    </message>
    <message>
        <source>开机自启动</source>
        <translation>Запускати під час входу в систему</translation>
    </message>
    <message>
        <source>界面语言</source>
        <translation>Мова інтерфейсу</translation>
    </message>
    <message>
        <source>功能选择</source>
        <translation>Функція</translation>
    </message>
    <message>
        <source>该功能只支持带M键鼠标使用</source>
        <translation>Ця функція доступна лише для мишей із клавішею M</translation>
    </message>
    <message>
        <source>设备*</source>
        <translation>Пристрій*</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Ім'я</translation>
    </message>
    <message>
        <source>内容*</source>
        <translation>Вміст*</translation>
    </message>
    <message>
        <source>先生</source>
        <translation>Пан</translation>
    </message>
    <message>
        <source>女士</source>
        <translation>Пані</translation>
    </message>
    <message>
        <source>提交</source>
        <translation>Надіслати</translation>
    </message>
    <message>
        <source>版本信息</source>
        <translation>Версія</translation>
    </message>
    <message>
        <source>检查更新</source>
        <translation>Перевірити оновлення</translation>
    </message>
    <message>
        <source>技术支持</source>
        <translation>Технічна підтримка</translation>
    </message>
    <message>
        <source>售后技术服务：</source>
        <translation>Післяпродажне технічне обслуговування:</translation>
    </message>
    <message>
        <source>如果您在使用过程中遇到任何问题，都可以通过以下方式咨询我们，竭诚为您服务。</source>
        <translation>Якщо під час використання у вас виникнуть проблеми, зв'яжіться з нами одним зі способів нижче — ми радо допоможемо.</translation>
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
        <translation>Під час надсилання додається журнал цього сеансу, що містить розпізнаний текст.</translation>
    </message>
</context>
</TS>
