<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>Lumora</name>
    <message>
        <source>简体中文</source>
        <translation>Спрощена китайська</translation>
    </message>
    <message>
        <source>繁体中文</source>
        <translation>Традиційна китайська</translation>
    </message>
    <message>
        <source>英语</source>
        <translation>Англійська</translation>
    </message>
    <message>
        <source>法语</source>
        <translation>Французька</translation>
    </message>
    <message>
        <source>日语</source>
        <translation>Японська</translation>
    </message>
    <message>
        <source>阿拉伯语</source>
        <translation>Арабська</translation>
    </message>
    <message>
        <source>德语</source>
        <translation>Німецька</translation>
    </message>
    <message>
        <source>印度尼西亚语</source>
        <translation>Індонезійська</translation>
    </message>
    <message>
        <source>意大利语</source>
        <translation>Італійська</translation>
    </message>
    <message>
        <source>韩语</source>
        <translation>Корейська</translation>
    </message>
    <message>
        <source>波斯语</source>
        <translation>Перська</translation>
    </message>
    <message>
        <source>波兰语</source>
        <translation>Польська</translation>
    </message>
    <message>
        <source>葡萄牙语</source>
        <translation>Португальська</translation>
    </message>
    <message>
        <source>俄语</source>
        <translation>Російська</translation>
    </message>
    <message>
        <source>西班牙语</source>
        <translation>Іспанська</translation>
    </message>
    <message>
        <source>泰语</source>
        <translation>Тайська</translation>
    </message>
    <message>
        <source>土耳其语</source>
        <translation>Турецька</translation>
    </message>
    <message>
        <source>乌克兰语</source>
        <translation>Українська</translation>
    </message>
    <message>
        <source>越南语</source>
        <translation>В'єтнамська</translation>
    </message>
    <message>
        <source>闽南话</source>
        <translation>Міньнань</translation>
    </message>
    <message>
        <source>四川话</source>
        <translation>Сичуаньська</translation>
    </message>
    <message>
        <source>上海话</source>
        <translation>Шанхайська</translation>
    </message>
    <message>
        <source>菲律宾语</source>
        <translation>Філіппінська</translation>
    </message>
    <message>
        <source>希腊语</source>
        <translation>Грецька</translation>
    </message>
    <message>
        <source>荷兰语</source>
        <translation>Нідерландська</translation>
    </message>
    <message>
        <source>印地语</source>
        <translation>Гінді</translation>
    </message>
    <message>
        <source>粤语</source>
        <translation>Кантонська</translation>
    </message>
    <message>
        <source>回车</source>
        <translation>Enter</translation>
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
        <translation>Голосовий пошук</translation>
    </message>
    <message>
        <source>语音打字</source>
        <translation>Голосове введення</translation>
    </message>
    <message>
        <source>鼠标</source>
        <translation>Миша</translation>
    </message>
    <message>
        <source>激光笔</source>
        <translation>Лазерна указка</translation>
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
        <translation>Зрозуміло</translation>
    </message>
    <message>
        <source>重新授权</source>
        <translation>Дозволити знову</translation>
    </message>
    <message>
        <source>不使用</source>
        <translation>Не використовувати</translation>
    </message>
    <message>
        <source>未接入麦克风</source>
        <translation>Мікрофон не підключено</translation>
    </message>
    <message>
        <source>请插入麦克风设备后再试</source>
        <translation>Підключіть мікрофон і спробуйте ще раз</translation>
    </message>
    <message>
        <source>抱歉，我们检测到您设备不支持语音识别功能！</source>
        <translation>На жаль, ваш пристрій не підтримує розпізнавання мовлення!</translation>
    </message>
    <message>
        <source>抱歉，我们检测到您未授权语音识别权限，语言识别功能将不能使用！</source>
        <translation>На жаль, Lumora не має дозволу на розпізнавання мовлення, тому голосове введення не працюватиме!</translation>
    </message>
    <message>
        <source>请您在系统偏好设置-安全性与隐私-语音识别权限中找到Lumora并勾选进行授权</source>
        <translation>Знайдіть Lumora в розділі Системні параметри - Безпека та приватність - Розпізнавання мовлення та позначте його, щоб надати дозвіл</translation>
    </message>
    <message>
        <source>抱歉，我们检测到您未授权麦克风使用权限，语言识别功能将不能使用！</source>
        <translation>На жаль, Lumora не має доступу до мікрофона, тому голосове введення не працюватиме!</translation>
    </message>
    <message>
        <source>请您在系统偏好设置-安全性与隐私-麦克风权限中找到Lumora并勾选进行授权</source>
        <translation>Знайдіть Lumora в розділі Системні параметри - Безпека та приватність - Мікрофон та позначте його, щоб надати дозвіл</translation>
    </message>
    <message>
        <source>抱歉，我们检测到您未授权辅助功能权限</source>
        <translation>На жаль, Lumora не має дозволу на використання функцій доступності</translation>
    </message>
    <message>
        <source>请您在系统偏好设置-安全性与隐私-辅助功能权限中找到Lumora并勾选进行授权</source>
        <translation>Знайдіть Lumora в розділі Системні параметри - Безпека та приватність - Доступність та позначте його, щоб надати дозвіл</translation>
    </message>
    <message>
        <source>设置无法保存</source>
        <translation>Не вдається зберегти налаштування</translation>
    </message>
    <message>
        <source>本次更改的设置在应用退出后将会丢失。请检查此文件是否可以写入：%1</source>
        <translation>Зміни налаштувань буде втрачено після виходу з програми. Перевірте, чи можна записати цей файл: %1</translation>
    </message>
</context>
</TS>
