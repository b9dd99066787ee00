<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="zh_CN">
<context>
    <name>Lumora</name>
    <message>
        <source>开机自启动设置失败</source>
        <translation>로그인 시 자동 실행을 변경할 수 없습니다</translation>
    </message>
    <message>
        <source>无法更改开机自启动，请稍后再试</source>
        <translation>로그인 시 자동 실행을 변경할 수 없습니다. 나중에 다시 시도하세요.</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>信息不能为空</source>
        <translation>정보는 비워 둘 수 없습니다</translation>
    </message>
    <message>
        <source>请填写完整后再创建</source>
        <translation>모두 입력한 후 만드세요</translation>
    </message>
    <message>
        <source>创建失败</source>
        <translation>만들기 실패</translation>
    </message>
    <message>
        <source>确定要删除语音指令</source>
        <translation>음성 명령을 삭제하시겠습니까</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>删除后该语音指令将失效！</source>
        <translation>삭제하면 이 음성 명령은 더 이상 작동하지 않습니다!</translation>
    </message>
    <message>
        <source>删除失败</source>
        <translation>삭제 실패</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>默认麦克风</source>
        <translation>기본 마이크</translation>
    </message>
    <message>
        <source>有鼠标麦克风可选</source>
        <translation>마우스 마이크를 선택할 수 있습니다</translation>
    </message>
    <message>
        <source>麦克风状态</source>
        <translation>마이크 상태</translation>
    </message>
    <message>
        <source>麦克风状态异常</source>
        <translation>마이크 이상</translation>
    </message>
    <message>
        <source>麦克风状态正常</source>
        <translation>마이크 정상</translation>
    </message>
    <message>
        <source>蓝牙</source>
        <translation>블루투스</translation>
    </message>
    <message>
        <source>固件版本号</source>
        <translation>펌웨어 버전</translation>
    </message>
    <message>
        <source>请求成功</source>
        <translation>요청 성공</translation>
    </message>
    <message>
        <source>请求失败</source>
        <translation>요청 실패</translation>
    </message>
    <message>
        <source>发现新版本</source>
        <translation>새 버전이 있습니다</translation>
    </message>
    <message>
        <source>忽略此版本</source>
        <translation>이 버전 건너뛰기</translation>
    </message>
    <message>
        <source>前往更新</source>
        <translation>업데이트하러 가기</translation>
    </message>
    <message>
        <source>App版本：%1</source>
        <translation>앱 버전: %1</translation>
    </message>
    <message>
        <source>%1：v%2    App版本：%3</source>
        <translation>%1: v%2    앱 버전: %3</translation>
    </message>
    <message>
        <source>新版本号%1，您当前版本号为%2。</source>
        <translation>새 버전 %1을(를) 사용할 수 있습니다. 현재 버전은 %2입니다.</translation>
    </message>
</context>
</TS>
