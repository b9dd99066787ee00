// The checks of a speech model's files made before the recogniser's library reads them (files a
// user copies in): the first byte chooses the file the rest becomes, the acoustic model's
// feat.params (even) or the language model (odd: the binary trie, ARPA text or DMP).
#include "FuzzRig.h"
#include "platform/speech/linux/SpeechModelCheck.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const QString path = QDir(FuzzRig::environment()->dir()).filePath(QStringLiteral("model-file"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    file.write(reinterpret_cast<const char *>(data) + 1, qint64(size) - 1);
    file.close();
    if (data[0] % 2 == 0)
        SpeechModelCheck::frontEndProblem(path);
    else
        SpeechModelCheck::languageModelProblem(path);
    return 0;
}
