#pragma once

#include "voice/asr/XVAsrReport.h"
#include "voice/asr/XVAsrWire.h"
#include "voice/asr/XVWebSocketAsrEngine.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QUrl>
#include <QVariantMap>

class AudioInput;
class UserDefaults;
class XVUserInfoData;

// Recognition engine 1: one voice session streamed to the iFlytek streaming dictation API over a
// WebSocket whose address is signed with HMAC-SHA256. Audio goes as Base64 in JSON frames with a
// frame state 0 (first, with the session's settings), 1 (audio) and 2 (end); every result message
// carries its own piece of text, reported as partial and then committed (or final when the
// service marks its last result).
//
// Endpoint, app id, API key and API secret are settings whose defaults are the service's values;
// the key, the secret and the signed address never reach the log.
class XViFlyWebApiAsrService : public XVWebSocketAsrEngine
{
    Q_OBJECT
public:
    // Settings keys.
    static constexpr const char *kSchemeKey = "server/iflyScheme";
    static constexpr const char *kHostKey = "server/iflyHost";
    static constexpr const char *kPortKey = "server/iflyPort";
    static constexpr const char *kAppIdKey = "server/iflyAppId";
    static constexpr const char *kApiKeyKey = "server/iflyApiKey";
    static constexpr const char *kApiSecretKey = "server/iflyApiSecret";
    // Seconds to wait for the last result after the last frame.
    static constexpr const char *kEndWaitKey = "server/iflyEndWaitSeconds";
    // Seconds the connection may take to open.
    static constexpr const char *kOpenTimeoutKey = "server/iflyOpenTimeoutSeconds";

    static constexpr const char *kPath = "/v2/iat";
    static constexpr const char *kRequestLine = "GET /v2/iat HTTP/1.1";
    static constexpr const char *kAudioFormat = "audio/L16;rate=16000";

    struct Config
    {
        QString scheme = QStringLiteral("wss");
        QString host = QStringLiteral("iat-api.lumora.example");
        int port = 443;
        QString appId = QStringLiteral("5d3a0e71");
        QString apiKey = QStringLiteral("b19f0e6c2d7a4385e9c1f0a27d64b8e3");
        QString apiSecret = QStringLiteral("4e7d19c0a3b85f62d1e0c7a94b3f2068");
        double endWaitSeconds = 3.0;
        double openTimeoutSeconds = 60.0;

        static Config fromDefaults(UserDefaults *defaults);
    };

    static XViFlyWebApiAsrService *sharedXViFlyWebApiAsrService();

    // Collaborators default to the shared ones, looked up when first needed.
    explicit XViFlyWebApiAsrService(XVUserInfoData *userInfo = nullptr,
                                    UserDefaults *defaults = nullptr,
                                    AudioInput *audioInput = nullptr,
                                    XVAsrWire::MouseNameSource mouseName = {},
                                    QObject *parent = nullptr);
    XViFlyWebApiAsrService(const XViFlyWebApiAsrService &) = delete;
    XViFlyWebApiAsrService &operator=(const XViFlyWebApiAsrService &) = delete;

    void setByBluetooth(bool byBluetooth) override { m_byBluetooth = byBluetooth; }
    bool byBluetooth() const { return m_byBluetooth; }
    void beginAsrWithRecognitionLanguage(const QString &language, Callback callback) override;
    // Stops the system input, whose last buffer sends the last frame; a Bluetooth LE session ends
    // through its last-packet flag.
    void endAsr() override;

    QString recognizationLanguage() const { return m_recognizationLanguage; }
    // Frame state: 0 first frame still to send, 1 audio frames, 2 end.
    int status() const { return m_status; }

    // The text the signature covers: "host: <host>\ndate: <date>\nGET /v2/iat HTTP/1.1".
    static QString signatureText(const QString &host, const QString &date);
    // The Base64 authorization value of the query (api_key, algorithm, headers, signature).
    static QString authorization(const QString &apiKey, const QString &apiSecret,
                                 const QString &host, const QString &date);
    // The signed address of a new session, dated by the clock.
    QUrl connectionAddress() const;

    // The language fields of the first frame for a session's code: "language", "accent", "rlang".
    static QJsonObject languageFields(const QString &languageCode);
    // One frame as sent (pretty-printed JSON). State 0 carries "common" and "business".
    static QByteArray frame(int state, const QByteArray &pcm, const QString &appId = {},
                            const QString &languageCode = {}, bool punctuation = false);
    // The reports of one reply of the service; `finish` is set when the connection is to close
    // after them (the service's last result). Non-JSON, a non-zero "code" or a reply without a
    // result give no report.
    static QList<XVAsrReport> reportsForMessage(const QByteArray &reply, bool *finish);
    static QList<XVAsrReport> reportsForMessage(const QVariantMap &reply, bool *finish);

protected:
    void connectionOpened() override;
    void textMessageReceived(const QString &message) override;

private:
    enum class Source { None, Bluetooth, SystemInput };

    Config config() const;
    XVUserInfoData *userInfo() const;
    void handleBuffer(const QByteArray &pcm, bool last);
    void sendLastFrame();

    XVUserInfoData *m_userInfo;
    UserDefaults *m_defaults;
    AudioInput *m_audioInput;
    XVAsrWire::MouseNameSource m_mouseName;
    bool m_byBluetooth = false;
    QString m_recognizationLanguage;
    QString m_appId;
    int m_status = 0;
    bool m_lastFrameSent = false;
    Source m_source = Source::None;
    int m_endWaitMs = 3000;
};
