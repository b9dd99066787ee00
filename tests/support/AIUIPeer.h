#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class QWebSocket;
class QWebSocketServer;

// A local AIUI web API on 127.0.0.1 (port chosen by the system). It checks the signed address of
// each connection exactly as received (appid, checksum = SHA-256 of key + curtime + param,
// signtype), decodes the param, records the binary frames (raw PCM, then "--end--") and plays a
// script of text replies.
class AIUIPeer : public QObject
{
    Q_OBJECT
public:
    // When a scripted reply goes out.
    enum class When {
        OnOpen,          // as soon as the client is connected
        AfterAudioFrame, // after the Nth audio frame (N = afterFrames)
        AfterEndMarker,  // after "--end--"
        AfterClientClose // when the client has closed: the reply can no longer arrive
    };

    explicit AIUIPeer(QObject *parent = nullptr);
    ~AIUIPeer() override;

    // Listens on 127.0.0.1; returns the port (0 on failure).
    quint16 start();
    quint16 port() const;

    void setExpectedAppId(const QString &appId) { m_appId = appId; }
    void setExpectedApiKey(const QString &apiKey) { m_apiKey = apiKey; }

    void addReply(When when, const QString &text, int delayMs = 0, int afterFrames = 0);
    // Closes the connection after the end marker (after `delayMs`), with no reply of its own.
    void setCloseAfterEndMarker(bool close, int delayMs = 0);
    // Sends a text message now; false when no client is connected.
    bool sendText(const QString &text);
    void closeClient();

    // What the last connection asked for.
    QString rawQuery() const { return m_rawQuery; }
    QString queryValue(const QString &key) const; // as received, not decoded
    bool signatureValid() const { return m_signatureValid; }
    QJsonObject param() const { return m_param; }
    int connectionCount() const { return m_connections; }

    QList<QByteArray> audioFrames() const { return m_audio; }
    int endMarkers() const { return m_endMarkers; }
    int framesAfterEndMarker() const { return m_afterEnd; }
    bool clientConnected() const;
    // Scripted replies that could not be sent because the client was gone.
    int lostReplies() const { return m_lost; }

    // AIUI messages.
    static QString started();
    static QString result(const QString &pgs, const QStringList &words, bool isFinish,
                          const QJsonValue &code = 0);
    static QString error(const QJsonValue &code);

Q_SIGNALS:
    void clientOpened();
    void audioFrameReceived(int count);
    void endMarkerReceived();
    void clientClosed();

private:
    struct Step
    {
        When when;
        QString text;
        int delayMs;
        int afterFrames;
    };
    void onNewConnection();
    void onBinary(const QByteArray &data);
    void play(When when, int frameCount = 0);
    void sendLater(const QString &text, int delayMs);
    bool checkSignature();

    QWebSocketServer *m_server;
    QPointer<QWebSocket> m_client;
    QString m_appId;
    QString m_apiKey;
    QList<Step> m_script;
    bool m_closeAfterEnd = false;
    int m_closeDelayMs = 0;
    QString m_rawQuery;
    bool m_signatureValid = false;
    QJsonObject m_param;
    int m_connections = 0;
    QList<QByteArray> m_audio;
    int m_endMarkers = 0;
    int m_afterEnd = 0;
    int m_lost = 0;
};
