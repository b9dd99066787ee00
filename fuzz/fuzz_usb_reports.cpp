// The USB receiver's input reports: device information, key codes and SBC audio, as a sequence on
// one freshly attached receiver. The rig is made once per process; before each input the link is
// made anew and the device record, the settings and the audio decoder are put back as they were,
// so every input starts from the same state.
#include "FuzzRig.h"
#include "device/SBCUtil.h"
#include "device/XVHidapiManager.h"
#include "foundation/XVMouseInfoItem.h"
#include "foundation/XVStoreUserInfoManager.h"
#include "foundation/XVUserInfoData.h"
#include "platform/NotificationCenter.h"
#include "support/FakeHidManager.h"

#include <memory>
#include <optional>

namespace {

const QString kPath = QStringLiteral("/dev/hidraw-fuzz");

struct Rig
{
    UserDefaults *store = FuzzRig::memoryStore();
    FakeHidManager hid;
    NotificationCenter nc;
    XVUserInfoData info{store};
    XVStoreUserInfoManager catalogue{store};
    FuzzRig::SettingsSnapshot settings{store};
    std::optional<SBCUtil> sbc;
    std::optional<XVHidapiManager> usb;
    qsizetype pcmBytes = 0;

    Rig()
    {
        hid.attach(FakeHidManager::receiver(kPath));
        // Watching starts with the first link; the receiver then stays matched and the link
        // takes it through its attach callback on every input.
        usb.emplace(&hid, &info, &nc, &sbc.emplace(), &catalogue);
    }

    XVHidapiManager &freshLink()
    {
        usb.reset();
        settings.restore();
        info.setMouseInfoItem(std::make_unique<XVMouseInfoItem>(store));
        info.setDpiArray(std::nullopt);
        hid.clearWrites();
        sbc.emplace();
        usb.emplace(&hid, &info, &nc, &*sbc, &catalogue);
        usb->setPcmCallBack([this](const QByteArray &pcm, bool) { pcmBytes += pcm.size(); });
        usb->setCallbackBlock([](bool, qint64) {});
        usb->robotPenUSBConnectDevice(FakeHidManager::receiver(kPath));
        return *usb;
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static Rig *rig = new Rig;
    rig->freshLink();
    for (const QByteArray &report : FuzzRig::messages(FuzzRig::bytes(data, size)))
        rig->hid.sendInputReport(kPath, report);
    return 0;
}
