// SBC audio from the mouse: the whole input as one buffer, then as a sequence of buffers on the
// same decoder.
#include "FuzzRig.h"
#include "device/SBCUtil.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzRig::environment();
    const QByteArray input = FuzzRig::bytes(data, size);
    SBCUtil sbc;
    sbc.sbc2PCM(input);
    for (const QByteArray &buffer : FuzzRig::messages(input))
        sbc.sbc2PCM(buffer);
    return 0;
}
