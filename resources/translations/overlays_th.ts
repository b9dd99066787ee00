<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th">
<context>
    <name>Lumora</name>
    <message>
        <source>使用放大镜功能请先前往：系统偏好设置 -  辅助功能，进行如下设置</source>
        <translation>หากต้องการใช้แว่นขยาย ให้ไปที่: การตั้งค่าระบบ -  การช่วยการเข้าถึง แล้วตั้งค่าดังต่อไปนี้</translation>
    </message>
    <message>
        <source>不再弹出</source>
        <translation>ไม่ต้องแสดงอีก</translation>
    </message>
    <message>
        <source>抱歉，我们检测到您未授权辅助功能权限，放大镜功能将不能使用！</source>
        <translation>ขออภัย ตรวจพบว่าคุณยังไม่ได้อนุญาตสิทธิ์การช่วยการเข้าถึง ฟังก์ชันแว่นขยายจึงใช้งานไม่ได้!</translation>
    </message>
</context>
</TS>
