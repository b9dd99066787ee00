// The firmware manifest (XML) from the file storage and the image name taken from it.
#include "FuzzRig.h"
#include "device/ota/firmwareCheckUpdateInfo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzRig::environment();
    const QByteArray input = FuzzRig::bytes(data, size);
    QString error;
    if (const auto manifest = firmwareCheckUpdateInfo::parseManifest(input, &error)) {
        const QString name = firmwareCheckUpdateInfo::imageFileName(manifest->url);
        firmwareCheckUpdateInfo::isSafeImageFileName(name);
        firmwareCheckUpdateInfo::leadingInteger(manifest->version);
    }
    const QString text = QString::fromUtf8(input);
    firmwareCheckUpdateInfo::imageFileName(text);
    firmwareCheckUpdateInfo::leadingInteger(text);
    return 0;
}
