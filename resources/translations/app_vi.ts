<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi">
<context>
    <name>Lumora</name>
    <message>
        <source>打开Lumora</source>
        <translation>Mở Lumora</translation>
    </message>
    <message>
        <source>退出Lumora</source>
        <translation>Thoát Lumora</translation>
    </message>
    <message>
        <source>智能语音</source>
        <translation>Giọng nói thông minh</translation>
    </message>
    <message>
        <source>语音控制</source>
        <translation>Điều khiển bằng giọng nói</translation>
    </message>
    <message>
        <source>设备管理</source>
        <translation>Thiết bị</translation>
    </message>
    <message>
        <source>M键设置</source>
        <translation>Phím M</translation>
    </message>
    <message>
        <source>意见反馈</source>
        <translation>Phản hồi</translation>
    </message>
    <message>
        <source>关于我们</source>
        <translation>Giới thiệu</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Ngôn ngữ</translation>
    </message>
    <message>
        <source>识别语言</source>
        <translation>Ngôn ngữ nhận dạng</translation>
    </message>
    <message>
        <source>翻译语言</source>
        <translation>Ngôn ngữ dịch</translation>
    </message>
    <message>
        <source>翻译</source>
        <translation>Dịch</translation>
    </message>
    <message>
        <source>翻译原文</source>
        <translation>Dịch văn bản gốc</translation>
    </message>
    <message>
        <source>划词翻译</source>
        <translation>Dịch văn bản được chọn</translation>
    </message>
    <message>
        <source>打字</source>
        <translation>Nhập liệu</translation>
    </message>
    <message>
        <source>系统粘贴指令</source>
        <translation>Lệnh dán của hệ thống</translation>
    </message>
    <message>
        <source>识别带标点符号</source>
        <translation>Nhận dạng kèm dấu câu</translation>
    </message>
    <message>
        <source>识别标点语言</source>
        <translation>Ngôn ngữ nhận dạng dấu câu</translation>
    </message>
    <message>
        <source>字幕</source>
        <translation>Phụ đề</translation>
    </message>
    <message>
        <source>字体颜色</source>
        <translation>Màu chữ</translation>
    </message>
    <message>
        <source>智能搜索</source>
        <translation>Tìm kiếm thông minh</translation>
    </message>
    <message>
        <source>搜索引擎</source>
        <translation>Công cụ tìm kiếm</translation>
    </message>
    <message>
        <source>智能命令</source>
        <translation>Lệnh thông minh</translation>
    </message>
    <message>
        <source>打开应用</source>
        <translation>Mở ứng dụng</translation>
    </message>
    <message>
        <source>命令词</source>
        <translation>Từ lệnh</translation>
    </message>
    <message>
        <source>路径</source>
        <translation>Đường dẫn</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Thêm</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Loại</translation>
    </message>
    <message>
        <source>内容</source>
        <translation>Nội dung</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>Thao tác</translation>
    </message>
    <message>
        <source>文件夹</source>
        <translation>Thư mục</translation>
    </message>
    <message>
        <source>程序/文件</source>
        <translation>Chương trình/Tệp</translation>
    </message>
    <message>
        <source>网页</source>
        <translation>Trang web</translation>
    </message>
    <message>
        <source>常用应用会自动加入“打开应用”语音命令</source>
        <translation>Các ứng dụng thường dùng sẽ tự động được thêm vào lệnh thoại "Mở ứng dụng"</translation>
    </message>
    <message>
        <source>基础设置</source>
        <translation>Cài đặt cơ bản</translation>
    </message>
    <message>
        <source>灯效开关</source>
        <translation>Hiệu ứng đèn</translation>
    </message>
    <message>
        <source>一键检测</source>
        <translation>Kiểm tra ngay</translation>
    </message>
    <message>
        <source>连接状态</source>
        <translation>Trạng thái kết nối</translation>
    </message>
    <message>
        <source>USB接收器没有插入</source>
        <translation>Chưa cắm bộ thu USB</translation>
    </message>
    <message>
        <source>网络不可用</source>
        <translation>Mạng không khả dụng</translation>
    </message>
    <message>
        <source>鼠标</source>
        <translation>Chuột</translation>
    </message>
    <message>
        <source>USB接收器</source>
        <translation>Bộ thu USB</translation>
    </message>
    <message>
        <source>Lumora软件</source>
        <translation>Phần mềm Lumora</translation>
    </message>
    <message>
        <source>数字激光</source>
        <translation>Laser kỹ thuật số</translation>
    </message>
    <message>
        <source>不弹出放大镜说明</source>
        <translation>Không hiện phần giải thích kính lúp</translation>
    </message>
    <message>
        <source>放大倍数</source>
        <translation>Độ phóng đại</translation>
    </message>
    <message>
        <source>通用设置</source>
        <translation>Cài đặt chung</translation>
    </message>
    <message>
        <source>软件设置</source>
        <translation>Cài đặt phần mềm</translation>
    </message>
    <message>
        <source>开机自启动</source>
        <translation>Khởi động khi đăng nhập</translation>
    </message>
    <message>
        <source>界面语言</source>
        <translation>Ngôn ngữ giao diện</translation>
    </message>
    <message>
        <source>功能选择</source>
        <translation>Chọn chức năng</translation>
    </message>
    <message>
        <source>该功能只支持带M键鼠标使用</source>
        <translation>Chức năng này chỉ dành cho chuột có phím M</translation>
    </message>
    <message>
        <source>设备*</source>
        <translation>Thiết bị*</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Họ tên</translation>
    </message>
    <message>
        <source>内容*</source>
        <translation>Nội dung*</translation>
    </message>
    <message>
        <source>先生</source>
        <translation>Ông</translation>
    </message>
    <message>
        <source>女士</source>
        <translation>Bà</translation>
    </message>
    <message>
        <source>提交</source>
        <translation>Gửi</translation>
    </message>
    <message>
        <source>版本信息</source>
        <translation>Thông tin phiên bản</translation>
    </message>
    <message>
        <source>检查更新</source>
        <translation>Kiểm tra cập nhật</translation>
    </message>
    <message>
        <source>技术支持</source>
        <translation>Hỗ trợ kỹ thuật</translation>
    </message>
    <message>
        <source>售后技术服务：</source>
        <translation>Dịch vụ kỹ thuật sau bán hàng:</translation>
    </message>
    <message>
        <source>如果您在使用过程中遇到任何问题，都可以通过以下方式咨询我们，竭诚为您服务。</source>
        <translation>Nếu gặp bất kỳ vấn đề nào trong quá trình sử dụng, bạn có thể liên hệ với chúng tôi qua các cách dưới đây. Chúng tôi luôn sẵn lòng hỗ trợ.</translation>
    </message>
    <message>
        <source>eKoraCloud</source>
        <translation>eKoraCloud</translation>
    </message>
    <message>
        <source>Tel*</source>
        <translation>ĐT*</translation>
    </message>
    <message>
        <source>提交时将附上本次运行的日志，其中包含识别出的文字。</source>
        <translation>Khi gửi, nhật ký của phiên này (có chứa văn bản được nhận dạng) sẽ được đính kèm.</translation>
    </message>
</context>
</TS>
