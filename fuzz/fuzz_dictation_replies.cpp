// Replies of the HTTP dictation services through the request manager with their own scenes:
// iFlytek dictation, the Baidu access token and Baidu short speech (byte 0 picks one), then what
// the Baidu engine makes of the outcome.
#include "FuzzRig.h"
#include "foundation/net/XVHttpRequestManager.h"
#include "voice/asr/XVBaiduAsrService.h"
#include "voice/asr/XVDictationScenes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzRig::environment();
    if (size < 1)
        return 0;
    const QByteArray body = FuzzRig::bytes(data + 1, size - 1);
    const QString json = QStringLiteral("application/json");
    std::pair<bool, QVariant> outcome;
    switch (data[0] % 3) {
    case 0:
        outcome = XVHttpRequestManager::readSceneReply(XViFlyAsrNetScene(), json, body);
        break;
    case 1:
        outcome = XVHttpRequestManager::readSceneReply(XVBaiduAccessNetScene(), json, body);
        break;
    default:
        outcome = XVHttpRequestManager::readSceneReply(XVBaiduAsrNetScene(), json, body);
        XVBaiduAsrService::outcomeOfReply(outcome.first, outcome.second);
        break;
    }
    return 0;
}
