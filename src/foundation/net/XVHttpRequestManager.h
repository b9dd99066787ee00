#pragma once

#include "foundation/XVError.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <functional>
#include <memory>
#include <utility>

class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;
class Reachability;
class XVNetSceneInterface;
class XVStatisticalEventModel;

// The one way to the maker's servers and the Baidu translation service. Runs request scenes and
// hands back a success flag and a value; every callback runs on the main thread, exactly once.
// May be called from any thread: the work moves to the main thread.
class XVHttpRequestManager : public QObject
{
    Q_OBJECT
public:
    // success true: the value the scene's reply type selects (QVariantMap, QVariantList, QString,
    // number, ...). success false: an XVError (use failureReason()) or, when the network is
    // known to be unreachable, the localised text "请检查网络".
    // Error codes: the reply's own code (its message is the domain); -2 empty reply ("系统错误");
    // -3 reply of another shape than the reply type reads; -4 unknown reply type; -5 a reply code
    // that is not an exact integer within int (its text is the detail); -1000 bad
    // address; -1001 time-out; -1103 reply larger than kMaximumReplySize; -1016 unacceptable
    // content type; -1017 not JSON; the HTTP status for a status outside 200-299; otherwise the
    // QNetworkReply::NetworkError of the transport.
    using SceneCallback = std::function<void(bool success, const QVariant &value)>;
    // Turns the value of a successful reply into what the callback gets (success flag and value);
    // runs on the thread pool, so a large reply is walked and freed there, never on the main
    // thread.
    using ReplyReader = std::function<std::pair<bool, QVariant>(const QVariant &value)>;
    using NetworkStatusCallback = std::function<void(int status)>;
    using TranslateSuccess = std::function<void(const QString &text)>;
    using ReplySuccess = std::function<void(const QVariant &reply)>;
    using Failure = std::function<void(const XVError &error)>;

    // Replies are read whole (a scene's reply is parsed on the thread pool), so a larger one is
    // refused as it arrives.
    static constexpr qint64 kMaximumReplySize = 4 * 1024 * 1024;

    static XVHttpRequestManager *sharedXVHttpRequestManager();

    // Tests build their own; null means the shared reachability seam (taken when first needed).
    explicit XVHttpRequestManager(Reachability *reachability = nullptr);
    ~XVHttpRequestManager() override;
    XVHttpRequestManager(const XVHttpRequestManager &) = delete;
    XVHttpRequestManager &operator=(const XVHttpRequestManager &) = delete;

    // Runs the scene. The manager keeps the scene until the request ends. The reply is parsed on
    // the thread pool (the scene's reply-reading getters are called there), then `reader`, when
    // given, reads a successful one there too.
    void httpRequestWithScene(std::shared_ptr<XVNetSceneInterface> scene,
                              SceneCallback callback = {}, ReplyReader reader = {});

    // Starts watching reachability; the status callback gets 1 on a change to reachable and 0
    // on a change to unreachable.
    void networkReachabilityManager();
    void networkStatusChangeCallBack(NetworkStatusCallback callback);
    // True only when the network is known to be unreachable.
    bool validNetworkIsNotReable() const;

    // Usage statistics are not sent anywhere: the record is dropped and no callback runs.
    void sendPostRequestWithStatisticalModel(const XVStatisticalEventModel &model,
                                             ReplySuccess success = {}, Failure failure = {});

    // Baidu text translation of `q`. Success gets the translated lines joined by "\n"; every
    // other outcome (transport error, error code of the service, unreadable reply) is a failure.
    void httpBaiduTranslateRequestWithQ(const QString &q, const QString &from, const QString &to,
                                        TranslateSuccess success, Failure failure);
    // MD5 sign of a Baidu request over all UTF-8 bytes of app id, text, salt and secret joined,
    // as lower-case hex.
    static QString generateSignWithBaiduDict(const QString &appId, const QString &q,
                                             const QString &salt, const QString &secretKey);

    // Multipart upload of the feedback fields and the current log file ("log", "name.log").
    // Success gets the reply parsed as JSON whatever its "rc"; a transport error, a status
    // outside 200-299 or a reply that is not JSON is a failure.
    void httpSendFeedbackWithParameters(const QVariantMap &parameters, ReplySuccess Success,
                                        Failure failure);

    // What a scene's callback gets for a reply body of `contentType` (its media type, lower
    // case) that arrived with a good status: the content type, JSON and reply-type reading.
    static std::pair<bool, QVariant> readSceneReply(const XVNetSceneInterface &scene,
                                                    const QString &contentType,
                                                    const QByteArray &body);
    // A Baidu translation reply: true with the translated lines, else false with the error.
    static bool readBaiduTranslateReply(const QByteArray &body, QString *text, XVError *error);

    // The text to show for a failure value of a scene callback.
    static QString failureReason(const QVariant &value);

private:
    Reachability *reachability() const;
    QNetworkAccessManager *network();
    void runScene(std::shared_ptr<XVNetSceneInterface> scene, SceneCallback callback,
                  ReplyReader reader);
    void runBaiduTranslate(const QString &q, const QString &from, const QString &to,
                           TranslateSuccess success, Failure failure);
    void runFeedback(const QVariantMap &parameters, ReplySuccess success, Failure failure);
    // Runs `work` on the manager's thread: at once when already there, else queued.
    void onOwnThread(std::function<void()> work);
    // Aborts `reply` when nothing arrives for `seconds`, or when it grows past kMaximumReplySize.
    void armTimeout(QNetworkReply *reply, int seconds);

    mutable Reachability *m_reachability = nullptr;
    QNetworkAccessManager *m_network = nullptr;
    NetworkStatusCallback m_networkStatusCallback;
    bool m_monitoring = false;
};
