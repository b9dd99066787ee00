#pragma once

#include "voice/asr/XVAsrReport.h"
#include "voice/asr/XVWebSocketAsrEngine.h"

#include <QList>
#include <QString>
#include <QUrl>
#include <QVariantMap>

class AudioInput;
class UserDefaults;
class XVHidapiManager;
class XVUserInfoData;

// Recognition engines 3 and 4: one voice session streamed as raw PCM to the AIUI web API over a
// WebSocket whose address carries a SHA-256 checksum; the service's progressive results ("rpl"
// replaces, "apd" appends) become engine callback reports.
//
// The endpoint, the app id and the API key are settings whose defaults are the service's values;
// the key and the signed address never reach the log.
class XVAIUIWebApiAsrService : public XVWebSocketAsrEngine
{
    Q_OBJECT
public:
    // Settings keys.
    static constexpr const char *kSchemeKey = "server/aiuiScheme";
    static constexpr const char *kHostKey = "server/aiuiHost";
    static constexpr const char *kPortKey = "server/aiuiPort";
    static constexpr const char *kAppIdKey = "server/aiuiAppId";
    static constexpr const char *kApiKeyKey = "server/aiuiApiKey";
    // Seconds to wait for the final result after the end marker.
    static constexpr const char *kEndWaitKey = "server/aiuiEndWaitSeconds";
    // Seconds the connection may take to open.
    static constexpr const char *kOpenTimeoutKey = "server/aiuiOpenTimeoutSeconds";

    static constexpr const char *kPath = "/v1/aiui";
    static constexpr const char *kEndMarker = "--end--";

    struct Config
    {
        QString scheme = QStringLiteral("ws");
        QString host = QStringLiteral("aiui-api.lumora.example");
        int port = 80;
        QString appId = QStringLiteral("5d3a0e71");
        QString apiKey = QStringLiteral("7c2e91d0f4a6b3859e0d1c7f2a68b4e5");
        double endWaitSeconds = 3.0;
        double openTimeoutSeconds = 60.0;

        static Config fromDefaults(UserDefaults *defaults);
    };

    static XVAIUIWebApiAsrService *sharedXVAIUIWebApiAsrService();

    // Collaborators default to the shared ones, looked up when first needed.
    explicit XVAIUIWebApiAsrService(XVUserInfoData *userInfo = nullptr,
                                    UserDefaults *defaults = nullptr,
                                    XVHidapiManager *receiver = nullptr,
                                    AudioInput *audioInput = nullptr, QObject *parent = nullptr);
    XVAIUIWebApiAsrService(const XVAIUIWebApiAsrService &) = delete;
    XVAIUIWebApiAsrService &operator=(const XVAIUIWebApiAsrService &) = delete;

    void setByBluetooth(bool byBluetooth) override { m_byBluetooth = byBluetooth; }
    bool byBluetooth() const { return m_byBluetooth; }
    // Stores both and opens the connection at once.
    void beginAsrWithRecognitionLanguage(const QString &language, Callback callback) override;
    // Stops the system input and sends the end marker; a Bluetooth LE or receiver session ends
    // through its last-packet flag. Released before the connection opened: the open only ends
    // the stream.
    void endAsr() override;

    QString recognizationLanguage() const { return m_recognizationLanguage; }
    // Frame state: 0 first buffer, 1 streaming, 2 end.
    int status() const { return m_status; }

    // Base64 of the pretty-printed request parameters of a session in `language`.
    QString requestParam(const QString &language) const;
    static QString checksum(const QString &apiKey, const QString &curtime, const QString &param);
    // The signed address of a new session; the time stamp is read from the clock.
    QUrl connectionAddress(const QString &language) const;
    // The reports that one service message gives for a session in `language`; `finish` is set when
    // the connection is to close after them.
    static QList<XVAsrReport> reportsForMessage(const QVariantMap &message, const QString &language,
                                                bool *finish);

protected:
    void connectionOpened() override;
    void textMessageReceived(const QString &message) override;

private:
    enum class Source { None, Bluetooth, Receiver, SystemInput };

    Config config() const;
    void endStream();
    void sendBuffer(const QByteArray &pcm, bool firstFrameLog);
    void bluetoothPcm(const QByteArray &pcm, bool isLast);
    void receiverPcm(quint64 session, const QByteArray &pcm, bool isLast);
    void capturePcm(const QByteArray &pcm, bool last);

    XVUserInfoData *userInfo() const;

    XVUserInfoData *m_userInfo;
    UserDefaults *m_defaults;
    XVHidapiManager *m_receiver;
    AudioInput *m_audioInput;
    bool m_byBluetooth = false;
    QString m_recognizationLanguage;
    int m_status = 0;
    bool m_streamEnded = false;
    Source m_source = Source::None;
    int m_endWaitMs = 3000;
};
