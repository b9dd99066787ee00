<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi">
<context>
    <name>Lumora</name>
    <message>
        <source>简体中文</source>
        <translation>Tiếng Trung giản thể</translation>
    </message>
    <message>
        <source>繁体中文</source>
        <translation>Tiếng Trung phồn thể</translation>
    </message>
    <message>
        <source>英语</source>
        <translation>Tiếng Anh</translation>
    </message>
    <message>
        <source>法语</source>
        <translation>Tiếng Pháp</translation>
    </message>
    <message>
        <source>日语</source>
        <translation>Tiếng Nhật</translation>
    </message>
    <message>
        <source>阿拉伯语</source>
        <translation>Tiếng Ả Rập</translation>
    </message>
    <message>
        <source>德语</source>
        <translation>Tiếng Đức</translation>
    </message>
    <message>
        <source>印度尼西亚语</source>
        <translation>Tiếng Indonesia</translation>
    </message>
    <message>
        <source>意大利语</source>
        <translation>Tiếng Ý</translation>
    </message>
    <message>
        <source>韩语</source>
        <translation>Tiếng Hàn</translation>
    </message>
    <message>
        <source>波斯语</source>
        <translation>Tiếng Ba Tư</translation>
    </message>
    <message>
        <source>波兰语</source>
        <translation>Tiếng Ba Lan</translation>
    </message>
    <message>
        <source>葡萄牙语</source>
        <translation>Tiếng Bồ Đào Nha</translation>
    </message>
    <message>
        <source>俄语</source>
        <translation>Tiếng Nga</translation>
    </message>
    <message>
        <source>西班牙语</source>
        <translation>Tiếng Tây Ban Nha</translation>
    </message>
    <message>
        <source>泰语</source>
        <translation>Tiếng Thái</translation>
    </message>
    <message>
        <source>土耳其语</source>
        <translation>Tiếng Thổ Nhĩ Kỳ</translation>
    </message>
    <message>
        <source>乌克兰语</source>
        <translation>Tiếng Ukraina</translation>
    </message>
    <message>
        <source>越南语</source>
        <translation>Tiếng Việt</translation>
    </message>
    <message>
        <source>闽南话</source>
        <translation>Tiếng Mân Nam</translation>
    </message>
    <message>
        <source>四川话</source>
        <translation>Tiếng Tứ Xuyên</translation>
    </message>
    <message>
        <source>上海话</source>
        <translation>Tiếng Thượng Hải</translation>
    </message>
    <message>
        <source>菲律宾语</source>
        <translation>Tiếng Philippines</translation>
    </message>
    <message>
        <source>希腊语</source>
        <translation>Tiếng Hy Lạp</translation>
    </message>
    <message>
        <source>荷兰语</source>
        <translation>Tiếng Hà Lan</translation>
    </message>
    <message>
        <source>印地语</source>
        <translation>Tiếng Hindi</translation>
    </message>
    <message>
        <source>粤语</source>
        <translation>Tiếng Quảng Đông</translation>
    </message>
    <message>
        <source>回车</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>回退</source>
        <translation>Xóa lùi</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>语音搜索</source>
        <translation>Tìm kiếm bằng giọng nói</translation>
    </message>
    <message>
        <source>语音打字</source>
        <translation>Nhập bằng giọng nói</translation>
    </message>
    <message>
        <source>鼠标</source>
        <translation>Chuột</translation>
    </message>
    <message>
        <source>激光笔</source>
        <translation>Bút laser</translation>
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
        <translation>Đã hiểu</translation>
    </message>
    <message>
        <source>重新授权</source>
        <translation>Cấp quyền lại</translation>
    </message>
    <message>
        <source>不使用</source>
        <translation>Không sử dụng</translation>
    </message>
    <message>
        <source>未接入麦克风</source>
        <translation>Chưa kết nối micrô</translation>
    </message>
    <message>
        <source>请插入麦克风设备后再试</source>
        <translation>Vui lòng cắm micrô rồi thử lại</translation>
    </message>
    <message>
        <source>抱歉，我们检测到您设备不支持语音识别功能！</source>
        <translation>Rất tiếc, thiết bị của bạn không hỗ trợ nhận dạng giọng nói!</translation>
    </message>
    <message>
        <source>抱歉，我们检测到您未授权语音识别权限，语言识别功能将不能使用！</source>
        <translation>Rất tiếc, Lumora chưa được phép dùng tính năng nhận dạng giọng nói nên không thể nhập bằng giọng nói!</translation>
    </message>
    <message>
        <source>请您在系统偏好设置-安全性与隐私-语音识别权限中找到Lumora并勾选进行授权</source>
        <translation>Vui lòng tìm Lumora trong Cài đặt hệ thống - Bảo mật &amp; Quyền riêng tư - Nhận dạng giọng nói và đánh dấu chọn để cấp quyền</translation>
    </message>
    <message>
        <source>抱歉，我们检测到您未授权麦克风使用权限，语言识别功能将不能使用！</source>
        <translation>Rất tiếc, Lumora chưa được phép dùng micrô nên không thể nhập bằng giọng nói!</translation>
    </message>
    <message>
        <source>请您在系统偏好设置-安全性与隐私-麦克风权限中找到Lumora并勾选进行授权</source>
        <translation>Vui lòng tìm Lumora trong Cài đặt hệ thống - Bảo mật &amp; Quyền riêng tư - Micrô và đánh dấu chọn để cấp quyền</translation>
    </message>
    <message>
        <source>抱歉，我们检测到您未授权辅助功能权限</source>
        <translation>Rất tiếc, Lumora chưa được phép dùng các tính năng trợ năng</translation>
    </message>
    <message>
        <source>请您在系统偏好设置-安全性与隐私-辅助功能权限中找到Lumora并勾选进行授权</source>
        <translation>Vui lòng tìm Lumora trong Cài đặt hệ thống - Bảo mật &amp; Quyền riêng tư - Trợ năng và đánh dấu chọn để cấp quyền</translation>
    </message>
    <message>
        <source>设置无法保存</source>
        <translation>Không thể lưu cài đặt</translation>
    </message>
    <message>
        <source>本次更改的设置在应用退出后将会丢失。请检查此文件是否可以写入：%1</source>
        <translation>Các thay đổi cài đặt sẽ bị mất khi thoát ứng dụng. Hãy kiểm tra xem có thể ghi vào tệp này không: %1</translation>
    </message>
</context>
</TS>
