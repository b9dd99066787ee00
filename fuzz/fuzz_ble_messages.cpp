// Bluetooth LE notifications of the mouse (key, information and voice messages) as a sequence on
// one parser, and the hex and serial-number helpers on each message.
#include "FuzzRig.h"
#include "device/BLETool.h"
#include "device/SBCUtil.h"
#include "foundation/XVUserInfoData.h"
#include "platform/NotificationCenter.h"
#include "support/TestEnvironment.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    TestEnvironment *env = FuzzRig::environment();
    NotificationCenter nc;
    XVUserInfoData info{env->defaults()};
    SBCUtil sbc;
    BLETool ble(&info, &nc, &sbc);
    ble.bleEventCallBack([](qint32, const QString &, const QByteArray &) {});
    ble.blePcmAudioCallBack([](const QByteArray &, bool) {});
    for (const QByteArray &message : FuzzRig::messages(FuzzRig::bytes(data, size))) {
        ble.eventTypeConvertDataToHexStr(message);
        BLETool::convertDataToHexStr(message);
        BLETool::stringToByte(QString::fromLatin1(message));
        BLETool::getSN(message);
    }
    return 0;
}
