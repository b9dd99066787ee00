#pragma once

#include "foundation/net/XVNetBaseScene.h"

// The semantic lookup of recognised text: GET on the semantic service (not the API server); the
// caller sets "question" and "engineid" (engineId()). The result is the first semantic value.
class XVSemanticAnalysisScene : public XVNetBaseScene
{
public:
    QString requestURL() const override;
    int resultBackType() const override { return 4; }
    QString resultDataOneFloorParsingField() const override { return QStringLiteral("semantic"); }

    // The engine id to send as "engineid" (a setting).
    static QString engineId();
};
