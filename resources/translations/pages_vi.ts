<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="zh_CN">
<context>
    <name>Lumora</name>
    <message>
        <source>开机自启动设置失败</source>
        <translation>Không thể thay đổi khởi động khi đăng nhập</translation>
    </message>
    <message>
        <source>无法更改开机自启动，请稍后再试</source>
        <translation>Không thể thay đổi khởi động khi đăng nhập. Vui lòng thử lại sau.</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Mở</translation>
    </message>
    <message>
        <source>信息不能为空</source>
        <translation>Thông tin không được để trống</translation>
    </message>
    <message>
        <source>请填写完整后再创建</source>
        <translation>Vui lòng điền đầy đủ trước khi tạo</translation>
    </message>
    <message>
        <source>创建失败</source>
        <translation>Tạo thất bại</translation>
    </message>
    <message>
        <source>确定要删除语音指令</source>
        <translation>Xóa lệnh thoại</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>删除后该语音指令将失效！</source>
        <translation>Sau khi xóa, lệnh thoại này sẽ không còn hoạt động!</translation>
    </message>
    <message>
        <source>删除失败</source>
        <translation>Xóa thất bại</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>Tệp</translation>
    </message>
    <message>
        <source>默认麦克风</source>
        <translation>Micrô mặc định</translation>
    </message>
    <message>
        <source>有鼠标麦克风可选</source>
        <translation>Có micrô chuột để chọn</translation>
    </message>
    <message>
        <source>麦克风状态</source>
        <translation>Trạng thái micrô</translation>
    </message>
    <message>
        <source>麦克风状态异常</source>
        <translation>Micrô bất thường</translation>
    </message>
    <message>
        <source>麦克风状态正常</source>
        <translation>Micrô bình thường</translation>
    </message>
    <message>
        <source>蓝牙</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>固件版本号</source>
        <translation>Phiên bản firmware</translation>
    </message>
    <message>
        <source>请求成功</source>
        <translation>Yêu cầu thành công</translation>
    </message>
    <message>
        <source>请求失败</source>
        <translation>Yêu cầu thất bại</translation>
    </message>
    <message>
        <source>发现新版本</source>
        <translation>Có phiên bản mới</translation>
    </message>
    <message>
        <source>忽略此版本</source>
        <translation>Bỏ qua phiên bản này</translation>
    </message>
    <message>
        <source>前往更新</source>
        <translation>Đi tới bản cập nhật</translation>
    </message>
    <message>
        <source>App版本：%1</source>
        <translation>Phiên bản ứng dụng: %1</translation>
    </message>
    <message>
        <source>%1：v%2    App版本：%3</source>
        <translation>%1: v%2    Phiên bản ứng dụng: %3</translation>
    </message>
    <message>
        <source>新版本号%1，您当前版本号为%2。</source>
        <translation>Đã có phiên bản mới %1. Phiên bản hiện tại của bạn là %2.</translation>
    </message>
</context>
</TS>
