<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>Lumora</name>
    <message>
        <source>打开Lumora</source>
        <translation>Otwórz Lumora</translation>
    </message>
    <message>
        <source>退出Lumora</source>
        <translation>Zakończ Lumora</translation>
    </message>
    <message>
        <source>智能语音</source>
        <translation>Inteligentny głos</translation>
    </message>
    <message>
        <source>语音控制</source>
        <translation>Sterowanie głosem</translation>
    </message>
    <message>
        <source>设备管理</source>
        <translation>Urządzenie</translation>
    </message>
    <message>
        <source>M键设置</source>
        <translation>Klawisz M</translation>
    </message>
    <message>
        <source>意见反馈</source>
        <translation>Opinie</translation>
    </message>
    <message>
        <source>关于我们</source>
        <translation>O nas</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>识别语言</source>
        <translation>Język rozpoznawania</translation>
    </message>
    <message>
        <source>翻译语言</source>
        <translation>Język tłumaczenia</translation>
    </message>
    <message>
        <source>翻译</source>
        <translation>Tłumaczenie</translation>
    </message>
    <message>
        <source>翻译原文</source>
        <translation>Tłumacz tekst oryginalny</translation>
    </message>
    <message>
        <source>划词翻译</source>
        <translation>Tłumaczenie zaznaczenia</translation>
    </message>
    <message>
        <source>打字</source>
        <translation>Pisanie</translation>
    </message>
    <message>
        <source>系统粘贴指令</source>
        <translation>Systemowe polecenie wklejania</translation>
    </message>
    <message>
        <source>识别带标点符号</source>
        <translation>Rozpoznawaj ze znakami interpunkcyjnymi</translation>
    </message>
    <message>
        <source>识别标点语言</source>
        <translation>Język rozpoznawania interpunkcji</translation>
    </message>
    <message>
        <source>字幕</source>
        <translation>Napisy</translation>
    </message>
    <message>
        <source>字体颜色</source>
        <translation>Kolor czcionki</translation>
    </message>
    <message>
        <source>智能搜索</source>
        <translation>Inteligentne wyszukiwanie</translation>
    </message>
    <message>
        <source>搜索引擎</source>
        <translation>Wyszukiwarka</translation>
    </message>
    <message>
        <source>智能命令</source>
        <translation>Inteligentne polecenia</translation>
    </message>
    <message>
        <source>打开应用</source>
        <translation>Otwieranie aplikacji</translation>
    </message>
    <message>
        <source>命令词</source>
        <translation>Słowa poleceń</translation>
    </message>
    <message>
        <source>路径</source>
        <translation>Ścieżka</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>内容</source>
        <translation>Zawartość</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>Akcja</translation>
    </message>
    <message>
        <source>文件夹</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>程序/文件</source>
        <translation>Program/plik</translation>
    </message>
    <message>
        <source>网页</source>
        <translation>Strona internetowa</translation>
    </message>
    <message>
        <source>常用应用会自动加入“打开应用”语音命令</source>
        <translation>Często używane aplikacje są automatycznie dodawane do poleceń głosowych „Otwieranie aplikacji”</translation>
    </message>
    <message>
        <source>基础设置</source>
        <translation>Ustawienia podstawowe</translation>
    </message>
    <message>
        <source>灯效开关</source>
        <translation>Efekty świetlne</translation>
    </message>
    <message>
        <source>一键检测</source>
        <translation>Sprawdź teraz</translation>
    </message>
    <message>
        <source>连接状态</source>
        <translation>Stan połączenia</translation>
    </message>
    <message>
        <source>USB接收器没有插入</source>
        <translation>Odbiornik USB nie jest podłączony</translation>
    </message>
    <message>
        <source>网络不可用</source>
        <translation>Sieć niedostępna</translation>
    </message>
    <message>
        <source>鼠标</source>
        <translation>Mysz</translation>
    </message>
    <message>
        <source>USB接收器</source>
        <translation>Odbiornik USB</translation>
    </message>
    <message>
        <source>Lumora软件</source>
        <translation>Oprogramowanie Lumora</translation>
    </message>
    <message>
        <source>数字激光</source>
        <translation>Laser cyfrowy</translation>
    </message>
    <message>
        <source>不弹出放大镜说明</source>
        <translation>Nie pokazuj objaśnienia lupy</translation>
    </message>
    <message>
        <source>放大倍数</source>
        <translation>Powiększenie</translation>
    </message>
    <message>
        <source>通用设置</source>
        <translation>Ustawienia ogólne</translation>
    </message>
    <message>
        <source>软件设置</source>
        <translation>Ustawienia programu</translation>
    </message>
    <message>
        <source>开机自启动</source>
        <translation>Uruchamiaj po zalogowaniu</translation>
    </message>
    <message>
        <source>界面语言</source>
        <translation>Język interfejsu</translation>
    </message>
    <message>
        <source>功能选择</source>
        <translation>Funkcja</translation>
    </message>
    <message>
        <source>该功能只支持带M键鼠标使用</source>
        <translation>Ta funkcja działa tylko z myszami z klawiszem M</translation>
    </message>
    <message>
        <source>设备*</source>
        <translation>Urządzenie*</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Imię i nazwisko</translation>
    </message>
    <message>
        <source>内容*</source>
        <translation>Treść*</translation>
    </message>
    <message>
        <source>先生</source>
        <translation>Pan</translation>
    </message>
    <message>
        <source>女士</source>
        <translation>Pani</translation>
    </message>
    <message>
        <source>提交</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>版本信息</source>
        <translation>Wersja</translation>
    </message>
    <message>
        <source>检查更新</source>
        <translation>Sprawdź aktualizacje</translation>
    </message>
    <message>
        <source>技术支持</source>
        <translation>Pomoc techniczna</translation>
    </message>
    <message>
        <source>售后技术服务：</source>
        <translation>Serwis techniczny posprzedażowy:</translation>
    </message>
    <message>
        <source>如果您在使用过程中遇到任何问题，都可以通过以下方式咨询我们，竭诚为您服务。</source>
        <translation>Jeśli podczas korzystania napotkasz jakikolwiek problem, skontaktuj się z nami w jeden z poniższych sposobów – chętnie pomożemy.</translation>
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
        <translation>Do zgłoszenia zostanie dołączony dziennik tej sesji, który zawiera rozpoznany tekst.</translation>
    </message>
</context>
</TS>
