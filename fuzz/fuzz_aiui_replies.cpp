// Text messages of the AIUI recognition service, read as the engine reads them, for a Chinese and
// an English session.
#include "FuzzRig.h"
#include "foundation/NSStringEncryption.h"
#include "voice/asr/XVAIUIWebApiAsrService.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzRig::environment();
    const auto message = dictionaryWithJsonString(QString::fromUtf8(FuzzRig::bytes(data, size)));
    if (!message)
        return 0;
    bool finish = false;
    XVAIUIWebApiAsrService::reportsForMessage(*message, QStringLiteral("main"), &finish);
    XVAIUIWebApiAsrService::reportsForMessage(*message, QStringLiteral("english"), &finish);
    return 0;
}
