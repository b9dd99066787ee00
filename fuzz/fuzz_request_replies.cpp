// Replies of the maker's servers read by the request manager, for every reply type, and of the
// Baidu translation service. Byte 0 picks the reply type (0-4; 5 is Baidu), byte 1 the scene's
// fields and the content type; the rest is the body.
#include "FuzzRig.h"
#include "foundation/net/XVHttpRequestManager.h"
#include "foundation/net/XVNetBaseScene.h"

namespace {
class FuzzScene : public XVNetBaseScene
{
public:
    int type = 0;
    QString codeField;
    QString secondField;
    QString requestURL() const override { return QStringLiteral("http://127.0.0.1/"); }
    int resultBackType() const override { return type; }
    QString resultCodeParsingField() const override { return codeField; }
    QString resultDataTwoFloorParsingField() const override { return secondField; }
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzRig::environment();
    if (size < 2)
        return 0;
    const QByteArray body = FuzzRig::bytes(data + 2, size - 2);
    const int type = data[0] % 6;
    if (type == 5) {
        QString text;
        XVError error;
        XVHttpRequestManager::readBaiduTranslateReply(body, &text, &error);
        return 0;
    }
    static const QString types[] = {QStringLiteral("application/json"),
                                    QStringLiteral("text/plain"), QStringLiteral("image/png"),
                                    QString()};
    FuzzScene scene;
    scene.type = type;
    scene.codeField = (data[1] & 1) ? QStringLiteral("rc") : QString();
    scene.secondField = (data[1] & 2) ? QStringLiteral("k") : QString();
    XVHttpRequestManager::readSceneReply(scene, types[(data[1] >> 2) & 3], body);
    return 0;
}
