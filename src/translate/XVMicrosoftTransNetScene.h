#pragma once

#include "foundation/net/XVNetBaseScene.h"

class XVLanguageManager;

// A Microsoft Translator text request: POST to the service address with "&from=<source>&to=
// <target>" appended. The source follows the voice recognition language (Mandarin and Cantonese
// only; otherwise empty, and the service detects it); the target is assignLanguageCode, else the
// voice-translation target. The reply (type 3) is the first translation text. The body is the
// creator's.
//
// The service address, subscription key and trace id are settings ("server/microsoftTranslateURL",
// "server/microsoftSubscriptionKey", "server/microsoftClientTraceId") whose defaults are the
// shipped values.
class XVMicrosoftTransNetScene : public XVNetBaseScene
{
public:
    // Null means the shared language settings.
    explicit XVMicrosoftTransNetScene(XVLanguageManager *languages = nullptr);

    QString assignLanguageCode() const { return m_assignLanguageCode; }
    void setAssignLanguageCode(const QString &code) { m_assignLanguageCode = code; }

    QString requestURL() const override;
    QString httpMethod() const override { return QStringLiteral("POST"); }
    QVariantMap requestHeader() const override;
    int resultBackType() const override { return 3; }

    // The service address, "https://<host>/translate?api-version=3.0" unless set otherwise.
    static QString serviceURL();

protected:
    // The Microsoft code of the source language.
    virtual QString sourceLanguageCode() const;
    XVLanguageManager *languages() const;

private:
    XVLanguageManager *m_languages;
    QString m_assignLanguageCode;
};
