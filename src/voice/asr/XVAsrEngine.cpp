#include "voice/asr/XVAsrEngine.h"

#include "voice/asr/XVAIUIWebApiAsrService.h"
#include "voice/asr/XVASRTransferWebApiService.h"
#include "voice/asr/XVSystemAsrService.h"
#include "voice/asr/XViFlyWebApiAsrService.h"

XVAsrEngine *XVAsrEngine::engineWithNumber(qint64 number)
{
    switch (number) {
    case 0:
        return XVSystemAsrService::sharedXVSystemAsrService();
    case 1:
        return XViFlyWebApiAsrService::sharedXViFlyWebApiAsrService();
    case 2:
        return XVASRTransferWebApiService::sharedXVASRTransferWebApiService();
    case 3:
    case 4:
        return XVAIUIWebApiAsrService::sharedXVAIUIWebApiAsrService();
    default:
        return nullptr;
    }
}
