// Text messages of the iFlytek streaming dictation service, read as the engine reads them.
#include "FuzzRig.h"
#include "voice/asr/XViFlyWebApiAsrService.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzRig::environment();
    bool finish = false;
    XViFlyWebApiAsrService::reportsForMessage(FuzzRig::bytes(data, size), &finish);
    return 0;
}
