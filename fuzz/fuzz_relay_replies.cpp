// Text messages of the recognition relay, read as the engine reads them.
#include "FuzzRig.h"
#include "voice/asr/XVASRTransferWebApiService.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzRig::environment();
    bool finish = false;
    XVASRTransferWebApiService::reportsForMessage(FuzzRig::bytes(data, size), &finish);
    return 0;
}
