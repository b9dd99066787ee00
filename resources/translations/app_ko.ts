<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>Lumora</name>
    <message>
        <source>打开Lumora</source>
        <translation>Lumora 열기</translation>
    </message>
    <message>
        <source>退出Lumora</source>
        <translation>Lumora 종료</translation>
    </message>
    <message>
        <source>智能语音</source>
        <translation>스마트 음성</translation>
    </message>
    <message>
        <source>语音控制</source>
        <translation>음성 제어</translation>
    </message>
    <message>
        <source>设备管理</source>
        <translation>장치</translation>
    </message>
    <message>
        <source>M键设置</source>
        <translation>M 키</translation>
    </message>
    <message>
        <source>意见反馈</source>
        <translation>의견 보내기</translation>
    </message>
    <message>
        <source>关于我们</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>识别语言</source>
        <translation>인식 언어</translation>
    </message>
    <message>
        <source>翻译语言</source>
        <translation>번역 언어</translation>
    </message>
    <message>
        <source>翻译</source>
        <translation>번역</translation>
    </message>
    <message>
        <source>翻译原文</source>
        <translation>원문 번역</translation>
    </message>
    <message>
        <source>划词翻译</source>
        <translation>선택 영역 번역</translation>
    </message>
    <message>
        <source>打字</source>
        <translation>입력</translation>
    </message>
    <message>
        <source>系统粘贴指令</source>
        <translation>시스템 붙여넣기 명령</translation>
    </message>
    <message>
        <source>识别带标点符号</source>
        <translation>문장 부호 포함 인식</translation>
    </message>
    <message>
        <source>识别标点语言</source>
        <translation>문장 부호 인식 언어</translation>
    </message>
    <message>
        <source>字幕</source>
        <translation>자막</translation>
    </message>
    <message>
        <source>字体颜色</source>
        <translation>글꼴 색상</translation>
    </message>
    <message>
        <source>智能搜索</source>
        <translation>스마트 검색</translation>
    </message>
    <message>
        <source>搜索引擎</source>
        <translation>검색 엔진</translation>
    </message>
    <message>
        <source>智能命令</source>
        <translation>스마트 명령</translation>
    </message>
    <message>
        <source>打开应用</source>
        <translation>앱 열기</translation>
    </message>
    <message>
        <source>命令词</source>
        <translation>명령어</translation>
    </message>
    <message>
        <source>路径</source>
        <translation>경로</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>内容</source>
        <translation>내용</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>작업</translation>
    </message>
    <message>
        <source>文件夹</source>
        <translation>폴더</translation>
    </message>
    <message>
        <source>程序/文件</source>
        <translation>프로그램/파일</translation>
    </message>
    <message>
        <source>网页</source>
        <translation>웹 페이지</translation>
    </message>
    <message>
        <source>常用应用会自动加入“打开应用”语音命令</source>
        <translation>자주 사용하는 앱은 '앱 열기' 음성 명령에 자동으로 추가됩니다</translation>
    </message>
    <message>
        <source>基础设置</source>
        <translation>기본 설정</translation>
    </message>
    <message>
        <source>灯效开关</source>
        <translation>조명 효과</translation>
    </message>
    <message>
        <source>一键检测</source>
        <translation>원클릭 점검</translation>
    </message>
    <message>
        <source>连接状态</source>
        <translation>연결 상태</translation>
    </message>
    <message>
        <source>USB接收器没有插入</source>
        <translation>USB 수신기가 연결되어 있지 않습니다</translation>
    </message>
    <message>
        <source>网络不可用</source>
        <translation>네트워크를 사용할 수 없음</translation>
    </message>
    <message>
        <source>鼠标</source>
        <translation>마우스</translation>
    </message>
    <message>
        <source>USB接收器</source>
        <translation>USB 수신기</translation>
    </message>
    <message>
        <source>Lumora软件</source>
        <translation>Lumora 소프트웨어</translation>
    </message>
    <message>
        <source>数字激光</source>
        <translation>디지털 레이저</translation>
    </message>
    <message>
        <source>不弹出放大镜说明</source>
        <translation>돋보기 설명 표시 안 함</translation>
    </message>
    <message>
        <source>放大倍数</source>
        <translation>배율</translation>
    </message>
    <message>
        <source>通用设置</source>
        <translation>일반 설정</translation>
    </message>
    <message>
        <source>软件设置</source>
        <translation>소프트웨어 설정</translation>
    </message>
    <message>
        <source>开机自启动</source>
        <translation>로그인 시 자동 실행</translation>
    </message>
    <message>
        <source>界面语言</source>
        <translation>인터페이스 언어</translation>
    </message>
    <message>
        <source>功能选择</source>
        <translation>기능 선택</translation>
    </message>
    <message>
        <source>该功能只支持带M键鼠标使用</source>
        <translation>이 기능은 M 키가 있는 마우스에서만 사용할 수 있습니다</translation>
    </message>
    <message>
        <source>设备*</source>
        <translation>장치*</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>内容*</source>
        <translation>내용*</translation>
    </message>
    <message>
        <source>先生</source>
        <translation>남성</translation>
    </message>
    <message>
        <source>女士</source>
        <translation>여성</translation>
    </message>
    <message>
        <source>提交</source>
        <translation>제출</translation>
    </message>
    <message>
        <source>版本信息</source>
        <translation>버전 정보</translation>
    </message>
    <message>
        <source>检查更新</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>技术支持</source>
        <translation>기술 지원</translation>
    </message>
    <message>
        <source>售后技术服务：</source>
        <translation>A/S 기술 서비스:</translation>
    </message>
    <message>
        <source>如果您在使用过程中遇到任何问题，都可以通过以下方式咨询我们，竭诚为您服务。</source>
        <translation>사용 중 문제가 발생하면 아래 방법으로 언제든지 문의해 주세요. 성심껏 도와드리겠습니다.</translation>
    </message>
    <message>
        <source>eKoraCloud</source>
        <translation>eKoraCloud</translation>
    </message>
    <message>
        <source>Tel*</source>
        <translation>전화번호*</translation>
    </message>
    <message>
        <source>提交时将附上本次运行的日志，其中包含识别出的文字。</source>
        <translation>제출하면 인식된 텍스트가 포함된 이번 세션의 로그가 첨부됩니다.</translation>
    </message>
</context>
</TS>
