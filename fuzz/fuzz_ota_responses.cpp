// The mouse's answers during a firmware update, and the checks of a downloaded image.
#include "FuzzRig.h"
#include "device/ota/FRIBinFileCheck.h"
#include "device/ota/OTAManagerTest.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzRig::environment();
    const QByteArray input = FuzzRig::bytes(data, size);
    OTAManagerTest::parseResponse(input);
    OTAManagerTest::checkBinValidate(input);
    FRIBinFileCheck::crc32ForBinFile(input);
    return 0;
}
