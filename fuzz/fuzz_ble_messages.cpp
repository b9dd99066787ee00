// Bluetooth LE notifications of the mouse (key, information and voice messages) as a sequence on
// one parser, and the hex and serial-number helpers on each message. The rig is made once per
// process; each input gets a new parser and audio decoder over the same device record, put back
// (with the settings) as it was, so every input starts from the same state.
#include "FuzzRig.h"
#include "device/BLETool.h"
#include "device/SBCUtil.h"
#include "foundation/XVMouseInfoItem.h"
#include "foundation/XVUserInfoData.h"
#include "platform/NotificationCenter.h"

#include <memory>
#include <optional>

namespace {

struct Rig
{
    UserDefaults *store = FuzzRig::memoryStore();
    NotificationCenter nc;
    XVUserInfoData info{store};
    FuzzRig::SettingsSnapshot settings{store};
    std::optional<SBCUtil> sbc;
    std::optional<BLETool> ble;

    BLETool &freshParser()
    {
        ble.reset();
        settings.restore();
        info.setMouseInfoItem(std::make_unique<XVMouseInfoItem>(store));
        info.setDpiArray(std::nullopt);
        ble.emplace(&info, &nc, &sbc.emplace());
        ble->bleEventCallBack([](qint32, const QString &, const QByteArray &) {});
        ble->blePcmAudioCallBack([](const QByteArray &, bool) {});
        return *ble;
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static Rig *rig = new Rig;
    BLETool &ble = rig->freshParser();
    for (const QByteArray &message : FuzzRig::messages(FuzzRig::bytes(data, size))) {
        ble.eventTypeConvertDataToHexStr(message);
        BLETool::convertDataToHexStr(message);
        BLETool::stringToByte(QString::fromLatin1(message));
        BLETool::getSN(message);
    }
    return 0;
}
