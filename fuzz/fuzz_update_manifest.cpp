// The application update manifest (XML) from the maker's cloud storage, and the version comparison
// its "version" text goes through.
#include "FuzzRig.h"
#include "app/CheckUpdateInfo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzRig::environment();
    const QByteArray input = FuzzRig::bytes(data, size);
    QString error;
    if (const auto manifest = CheckUpdateInfo::parseManifest(input, &error)) {
        if (manifest->version) {
            CheckUpdateInfo::isOlderVersion(QStringLiteral("1.2.3"), *manifest->version);
            CheckUpdateInfo::isOlderVersion(*manifest->version, QStringLiteral("1.2.3"));
        }
    }
    // The same bytes as two versions, split at the first line feed.
    const QString text = QString::fromUtf8(input);
    const qsizetype split = text.indexOf(QLatin1Char('\n'));
    CheckUpdateInfo::isOlderVersion(text.left(split), split < 0 ? QString() : text.mid(split + 1));
    return 0;
}
