#include "voice/asr/XVAsrEngine.h"

#include "voice/asr/XVAIUIWebApiAsrService.h"

XVAsrEngine *XVAsrEngine::engineWithNumber(qint64 number)
{
    // Each engine class adds its accessor here as it lands:
    //   0 XVSystemAsrService, 1 XViFlyWebApiAsrService, 2 XVASRTransferWebApiService,
    //   3 and 4 XVAIUIWebApiAsrService.
    switch (number) {
    case 3:
    case 4:
        return XVAIUIWebApiAsrService::sharedXVAIUIWebApiAsrService();
    default:
        return nullptr;
    }
}
