<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>Lumora</name>
    <message>
        <source>请说话······</source>
        <translation>말씀하세요...</translation>
    </message>
    <message>
        <source>处理中...</source>
        <translation>처리 중...</translation>
    </message>
    <message>
        <source>点击太快了</source>
        <translation>너무 빠르게 눌렀습니다</translation>
    </message>
    <message>
        <source>打开失败</source>
        <translation>열지 못했습니다</translation>
    </message>
    <message>
        <source>切换到打字模式</source>
        <translation>입력 모드로 전환</translation>
    </message>
    <message>
        <source>切换到翻译模式</source>
        <translation>번역 모드로 전환</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>播报</source>
        <translation>읽어 주기</translation>
    </message>
    <message>
        <source>译文</source>
        <translation>번역문</translation>
    </message>
</context>
</TS>
