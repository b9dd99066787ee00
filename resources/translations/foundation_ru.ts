<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Lumora</name>
    <message>
        <source>简体中文</source>
        <translation>Упрощённый китайский</translation>
    </message>
    <message>
        <source>繁体中文</source>
        <translation>Традиционный китайский</translation>
    </message>
    <message>
        <source>英语</source>
        <translation>Английский</translation>
    </message>
    <message>
        <source>法语</source>
        <translation>Французский</translation>
    </message>
    <message>
        <source>日语</source>
        <translation>Японский</translation>
    </message>
    <message>
        <source>阿拉伯语</source>
        <translation>Арабский</translation>
    </message>
    <message>
        <source>德语</source>
        <translation>Немецкий</translation>
    </message>
    <message>
        <source>印度尼西亚语</source>
        <translation>Индонезийский</translation>
    </message>
    <message>
        <source>意大利语</source>
        <translation>Итальянский</translation>
    </message>
    <message>
        <source>韩语</source>
        <translation>Корейский</translation>
    </message>
    <message>
        <source>波斯语</source>
        <translation>Персидский</translation>
    </message>
    <message>
        <source>波兰语</source>
        <translation>Польский</translation>
    </message>
    <message>
        <source>葡萄牙语</source>
        <translation>Португальский</translation>
    </message>
    <message>
        <source>俄语</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>西班牙语</source>
        <translation>Испанский</translation>
    </message>
    <message>
        <source>泰语</source>
        <translation>Тайский</translation>
    </message>
    <message>
        <source>土耳其语</source>
        <translation>Турецкий</translation>
    </message>
    <message>
        <source>乌克兰语</source>
        <translation>Украинский</translation>
    </message>
    <message>
        <source>越南语</source>
        <translation>Вьетнамский</translation>
    </message>
    <message>
        <source>闽南话</source>
        <translation>Миньнань</translation>
    </message>
    <message>
        <source>四川话</source>
        <translation>Сычуаньский</translation>
    </message>
    <message>
        <source>上海话</source>
        <translation>Шанхайский</translation>
    </message>
    <message>
        <source>菲律宾语</source>
        <translation>Филиппинский</translation>
    </message>
    <message>
        <source>希腊语</source>
        <translation>Греческий</translation>
    </message>
    <message>
        <source>荷兰语</source>
        <translation>Нидерландский</translation>
    </message>
    <message>
        <source>印地语</source>
        <translation>Хинди</translation>
    </message>
    <message>
        <source>粤语</source>
        <translation>Кантонский</translation>
    </message>
    <message>
        <source>回车</source>
        <translation>Ввод</translation>
    </message>
    <message>
        <source>回退</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>语音搜索</source>
        <translation>Голосовой поиск</translation>
    </message>
    <message>
        <source>语音打字</source>
        <translation>Голосовой ввод</translation>
    </message>
    <message>
        <source>鼠标</source>
        <translation>Мышь</translation>
    </message>
    <message>
        <source>激光笔</source>
        <translation>Лазерная указка</translation>
    </message>
    <message>
        <source>百度</source>
        <translation>Baidu</translation>
    </message>
    <message>
        <source>谷歌</source>
        <translation>Google</translation>
    </message>
    <message>
        <source>雅虎</source>
        <translation>Yahoo</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>Понятно</translation>
    </message>
    <message>
        <source>重新授权</source>
        <translation>Разрешить снова</translation>
    </message>
    <message>
        <source>不使用</source>
        <translation>Не использовать</translation>
    </message>
    <message>
        <source>未接入麦克风</source>
        <translation>Микрофон не подключён</translation>
    </message>
    <message>
        <source>请插入麦克风设备后再试</source>
        <translation>Подключите микрофон и повторите попытку</translation>
    </message>
    <message>
        <source>抱歉，我们检测到您设备不支持语音识别功能！</source>
        <translation>К сожалению, ваше устройство не поддерживает распознавание речи!</translation>
    </message>
    <message>
        <source>抱歉，我们检测到您未授权语音识别权限，语言识别功能将不能使用！</source>
        <translation>К сожалению, Lumora не разрешено распознавание речи, поэтому голосовой ввод не будет работать!</translation>
    </message>
    <message>
        <source>请您在系统偏好设置-安全性与隐私-语音识别权限中找到Lumora并勾选进行授权</source>
        <translation>Найдите Lumora в разделе Системные настройки - Защита и безопасность - Распознавание речи и отметьте его, чтобы дать разрешение</translation>
    </message>
    <message>
        <source>抱歉，我们检测到您未授权麦克风使用权限，语言识别功能将不能使用！</source>
        <translation>К сожалению, Lumora не разрешён доступ к микрофону, поэтому голосовой ввод не будет работать!</translation>
    </message>
    <message>
        <source>请您在系统偏好设置-安全性与隐私-麦克风权限中找到Lumora并勾选进行授权</source>
        <translation>Найдите Lumora в разделе Системные настройки - Защита и безопасность - Микрофон и отметьте его, чтобы дать разрешение</translation>
    </message>
    <message>
        <source>抱歉，我们检测到您未授权辅助功能权限</source>
        <translation>К сожалению, Lumora не разрешён универсальный доступ</translation>
    </message>
    <message>
        <source>请您在系统偏好设置-安全性与隐私-辅助功能权限中找到Lumora并勾选进行授权</source>
        <translation>Найдите Lumora в разделе Системные настройки - Защита и безопасность - Универсальный доступ и отметьте его, чтобы дать разрешение</translation>
    </message>
    <message>
        <source>设置无法保存</source>
        <translation>Не удаётся сохранить настройки</translation>
    </message>
    <message>
        <source>本次更改的设置在应用退出后将会丢失。请检查此文件是否可以写入：%1</source>
        <translation>Изменения настроек будут потеряны при выходе из приложения. Проверьте, доступен ли этот файл для записи: %1</translation>
    </message>
</context>
</TS>
