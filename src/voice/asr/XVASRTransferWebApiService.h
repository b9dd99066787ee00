#pragma once

#include "voice/asr/XVAsrReport.h"
#include "voice/asr/XVWebSocketAsrEngine.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>
#include <QVariantMap>

class AudioInput;
class UserDefaults;
class XVUserInfoData;

// Recognition engine 2: one voice session streamed to the maker's recognition relay over a plain
// WebSocket in compact JSON frames (a first frame signed with an MD5 digest, then Base64 audio),
// with the relay's interim (1002) and final (1003) texts turned into engine reports. The engine
// choice never picks it; it is complete all the same.
//
// Each relay text is taken as a new piece of the session: it is reported as the text in progress
// (status 1) before its commit (1002) or the final report (1003), as the iFlytek engine does, so
// the controllers see it.
class XVASRTransferWebApiService : public XVWebSocketAsrEngine
{
    Q_OBJECT
public:
    // Settings keys.
    static constexpr const char *kHostKey = "server/relayHost";
    static constexpr const char *kPortKey = "server/relayPort";
    static constexpr const char *kEndWaitKey = "server/relayEndWaitSeconds";
    static constexpr const char *kOpenTimeoutKey = "server/relayOpenTimeoutSeconds";

    static constexpr const char *kPath = "/webSocket/szZerv";
    static constexpr const char *kEngine = "xfyun";
    static constexpr int kInterim = 1002;
    static constexpr int kFinal = 1003;

    struct Config
    {
        QString host = QStringLiteral("asr-relay.lumora.example");
        int port = 1881;
        double endWaitSeconds = 3.0;
        double openTimeoutSeconds = 60.0;

        static Config fromDefaults(UserDefaults *defaults);
    };

    static XVASRTransferWebApiService *sharedXVASRTransferWebApiService();

    explicit XVASRTransferWebApiService(XVUserInfoData *userInfo = nullptr,
                                        UserDefaults *defaults = nullptr,
                                        AudioInput *audioInput = nullptr,
                                        QObject *parent = nullptr);
    XVASRTransferWebApiService(const XVASRTransferWebApiService &) = delete;
    XVASRTransferWebApiService &operator=(const XVASRTransferWebApiService &) = delete;

    void setByBluetooth(bool byBluetooth) override { m_byBluetooth = byBluetooth; }
    bool byBluetooth() const { return m_byBluetooth; }
    void beginAsrWithRecognitionLanguage(const QString &language, Callback callback) override;
    void endAsr() override;

    QString recognizationLanguage() const { return m_recognizationLanguage; }
    int status() const { return m_status; }
    bool isEnd() const { return m_isEnd; }

    QUrl connectionAddress() const;
    // One frame as sent (compact JSON, every value text). State 0 carries no audio and is signed
    // with `salt`; states 1 and 2 carry the buffer's audio.
    static QByteArray frame(int state, const QString &languageCode, const QString &deviceMac,
                            const QByteArray &pcm, const QString &salt = {});
    // The reports of one relay reply; `finish` is set when the connection is to close after them.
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

    XVUserInfoData *m_userInfo;
    UserDefaults *m_defaults;
    AudioInput *m_audioInput;
    bool m_byBluetooth = false;
    bool m_isEnd = false;
    QString m_recognizationLanguage;
    int m_status = 0;
    bool m_lastFrameSent = false;
    Source m_source = Source::None;
    int m_endWaitMs = 3000;
};
