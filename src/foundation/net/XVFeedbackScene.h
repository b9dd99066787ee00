#pragma once

#include "foundation/net/XVNetBaseScene.h"

// Feedback as a plain scene: POST "/api/addUserFeedback". The feedback page uploads through
// XVHttpRequestManager::httpSendFeedbackWithParameters instead.
class XVFeedbackScene : public XVNetBaseScene
{
public:
    QString requestURL() const override;
    QString httpMethod() const override { return QStringLiteral("POST"); }
};
