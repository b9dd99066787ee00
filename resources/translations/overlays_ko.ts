<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>Lumora</name>
    <message>
        <source>使用放大镜功能请先前往：系统偏好设置 -  辅助功能，进行如下设置</source>
        <translation>돋보기 기능을 사용하려면 먼저 시스템 환경설정 -  손쉬운 사용으로 이동하여 다음과 같이 설정하세요</translation>
    </message>
    <message>
        <source>不再弹出</source>
        <translation>다시 표시 안 함</translation>
    </message>
    <message>
        <source>抱歉，我们检测到您未授权辅助功能权限，放大镜功能将不能使用！</source>
        <translation>죄송합니다. 손쉬운 사용 권한이 허용되지 않아 돋보기 기능을 사용할 수 없습니다!</translation>
    </message>
</context>
</TS>
