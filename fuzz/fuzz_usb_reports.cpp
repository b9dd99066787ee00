// The USB receiver's input reports: device information, key codes and SBC audio, as a sequence on
// one freshly attached receiver.
#include "FuzzRig.h"
#include "device/SBCUtil.h"
#include "device/XVHidapiManager.h"
#include "foundation/XVStoreUserInfoManager.h"
#include "foundation/XVUserInfoData.h"
#include "platform/NotificationCenter.h"
#include "support/FakeHidManager.h"
#include "support/TestEnvironment.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    TestEnvironment *env = FuzzRig::environment();
    FakeHidManager hid;
    NotificationCenter nc;
    XVUserInfoData info{env->defaults()};
    SBCUtil sbc;
    XVStoreUserInfoManager catalogue{env->defaults()};
    XVHidapiManager usb(&hid, &info, &nc, &sbc, &catalogue);
    qsizetype pcmBytes = 0;
    usb.setPcmCallBack([&pcmBytes](const QByteArray &pcm, bool) { pcmBytes += pcm.size(); });
    usb.setCallbackBlock([](bool, qint64) {});
    const QString path = QStringLiteral("/dev/hidraw-fuzz");
    hid.attach(FakeHidManager::receiver(path));
    for (const QByteArray &report : FuzzRig::messages(FuzzRig::bytes(data, size)))
        hid.sendInputReport(path, report);
    return 0;
}
