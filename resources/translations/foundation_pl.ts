<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>Lumora</name>
    <message>
        <source>简体中文</source>
        <translation>Chiński uproszczony</translation>
    </message>
    <message>
        <source>繁体中文</source>
        <translation>Chiński tradycyjny</translation>
    </message>
    <message>
        <source>英语</source>
        <translation>Angielski</translation>
    </message>
    <message>
        <source>法语</source>
        <translation>Francuski</translation>
    </message>
    <message>
        <source>日语</source>
        <translation>Japoński</translation>
    </message>
    <message>
        <source>阿拉伯语</source>
        <translation>Arabski</translation>
    </message>
    <message>
        <source>德语</source>
        <translation>Niemiecki</translation>
    </message>
    <message>
        <source>印度尼西亚语</source>
        <translation>Indonezyjski</translation>
    </message>
    <message>
        <source>意大利语</source>
        <translation>Włoski</translation>
    </message>
    <message>
        <source>韩语</source>
        <translation>Koreański</translation>
    </message>
    <message>
        <source>波斯语</source>
        <translation>Perski</translation>
    </message>
    <message>
        <source>波兰语</source>
        <translation>Polski</translation>
    </message>
    <message>
        <source>葡萄牙语</source>
        <translation>Portugalski</translation>
    </message>
    <message>
        <source>俄语</source>
        <translation>Rosyjski</translation>
    </message>
    <message>
        <source>西班牙语</source>
        <translation>Hiszpański</translation>
    </message>
    <message>
        <source>泰语</source>
        <translation>Tajski</translation>
    </message>
    <message>
        <source>土耳其语</source>
        <translation>Turecki</translation>
    </message>
    <message>
        <source>乌克兰语</source>
        <translation>Ukraiński</translation>
    </message>
    <message>
        <source>越南语</source>
        <translation>Wietnamski</translation>
    </message>
    <message>
        <source>闽南话</source>
        <translation>Minnan</translation>
    </message>
    <message>
        <source>四川话</source>
        <translation>Syczuański</translation>
    </message>
    <message>
        <source>上海话</source>
        <translation>Szanghajski</translation>
    </message>
    <message>
        <source>菲律宾语</source>
        <translation>Filipiński</translation>
    </message>
    <message>
        <source>希腊语</source>
        <translation>Grecki</translation>
    </message>
    <message>
        <source>荷兰语</source>
        <translation>Niderlandzki</translation>
    </message>
    <message>
        <source>印地语</source>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>粤语</source>
        <translation>Kantoński</translation>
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
        <translation>Wyszukiwanie głosowe</translation>
    </message>
    <message>
        <source>语音打字</source>
        <translation>Pisanie głosowe</translation>
    </message>
    <message>
        <source>鼠标</source>
        <translation>Mysz</translation>
    </message>
    <message>
        <source>激光笔</source>
        <translation>Wskaźnik laserowy</translation>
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
        <translation>Rozumiem</translation>
    </message>
    <message>
        <source>重新授权</source>
        <translation>Autoryzuj ponownie</translation>
    </message>
    <message>
        <source>不使用</source>
        <translation>Nie używaj</translation>
    </message>
    <message>
        <source>未接入麦克风</source>
        <translation>Brak podłączonego mikrofonu</translation>
    </message>
    <message>
        <source>请插入麦克风设备后再试</source>
        <translation>Podłącz mikrofon i spróbuj ponownie</translation>
    </message>
    <message>
        <source>抱歉，我们检测到您设备不支持语音识别功能！</source>
        <translation>Niestety Twoje urządzenie nie obsługuje rozpoznawania mowy!</translation>
    </message>
    <message>
        <source>抱歉，我们检测到您未授权语音识别权限，语言识别功能将不能使用！</source>
        <translation>Niestety Lumora nie ma zgody na rozpoznawanie mowy, więc wprowadzanie głosowe nie będzie działać!</translation>
    </message>
    <message>
        <source>请您在系统偏好设置-安全性与隐私-语音识别权限中找到Lumora并勾选进行授权</source>
        <translation>Znajdź Lumora w Ustawieniach systemowych - Ochrona i prywatność - Rozpoznawanie mowy i zaznacz, aby udzielić dostępu</translation>
    </message>
    <message>
        <source>抱歉，我们检测到您未授权麦克风使用权限，语言识别功能将不能使用！</source>
        <translation>Niestety Lumora nie ma dostępu do mikrofonu, więc wprowadzanie głosowe nie będzie działać!</translation>
    </message>
    <message>
        <source>请您在系统偏好设置-安全性与隐私-麦克风权限中找到Lumora并勾选进行授权</source>
        <translation>Znajdź Lumora w Ustawieniach systemowych - Ochrona i prywatność - Mikrofon i zaznacz, aby udzielić dostępu</translation>
    </message>
    <message>
        <source>抱歉，我们检测到您未授权辅助功能权限</source>
        <translation>Niestety Lumora nie ma zgody na korzystanie z funkcji dostępności</translation>
    </message>
    <message>
        <source>请您在系统偏好设置-安全性与隐私-辅助功能权限中找到Lumora并勾选进行授权</source>
        <translation>Znajdź Lumora w Ustawieniach systemowych - Ochrona i prywatność - Dostępność i zaznacz, aby udzielić dostępu</translation>
    </message>
    <message>
        <source>设置无法保存</source>
        <translation>Nie można zapisać ustawień</translation>
    </message>
    <message>
        <source>本次更改的设置在应用退出后将会丢失。请检查此文件是否可以写入：%1</source>
        <translation>Zmiany ustawień zostaną utracone po zamknięciu aplikacji. Sprawdź, czy ten plik jest zapisywalny: %1</translation>
    </message>
</context>
</TS>
