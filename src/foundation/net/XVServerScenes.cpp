// Addresses of the small scenes of the API server and the semantic service.
#include "foundation/net/XVAddCommandScene.h"
#include "foundation/net/XVCommonCmdListScene.h"
#include "foundation/net/XVCustomInstructionScene.h"
#include "foundation/net/XVDeleteCommandScene.h"
#include "foundation/net/XVFeedbackScene.h"
#include "foundation/net/XVGetDeployScene.h"
#include "foundation/net/XVGetSystemIpScene.h"
#include "foundation/net/XVSemanticAnalysisScene.h"
#include "foundation/net/XVServerSettings.h"

namespace {
QString onApi(const char *path)
{
    return XVNetBaseScene::apiBaseURL() + QLatin1String(path);
}
} // namespace

QString XVGetSystemIpScene::requestURL() const
{
    return onApi("/api/getClientIpAddress");
}

QString XVCustomInstructionScene::requestURL() const
{
    return onApi("/api/getSiDeviceCmdList");
}

QString XVCommonCmdListScene::requestURL() const
{
    return onApi("/api/getCommonCmdList");
}

QString XVAddCommandScene::requestURL() const
{
    return onApi("/api/editiorAddSiDeviceCmd");
}

QString XVDeleteCommandScene::requestURL() const
{
    return onApi("/api/deleteSiDeviceCmd");
}

QString XVFeedbackScene::requestURL() const
{
    return onApi("/api/addUserFeedback");
}

QString XVGetDeployScene::requestURL() const
{
    return onApi("/mouse/v1/getDeploy?sn=") + m_sn;
}

QString XVSemanticAnalysisScene::requestURL() const
{
    return XVServerSettings::semanticAnalysisURL();
}

QString XVSemanticAnalysisScene::engineId()
{
    return XVServerSettings::semanticEngineId();
}
