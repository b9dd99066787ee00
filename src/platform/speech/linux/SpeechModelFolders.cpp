#include "platform/speech/linux/SpeechModelFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

QStringList SpeechModelFolders::candidates(const QString &locale, const QString &modelsFolder,
                                           const QString &systemEnglishModel)
{
    static const QRegularExpression plainName(QStringLiteral("^[A-Za-z0-9_-]+$"));
    if (!plainName.match(locale).hasMatch())
        return {};
    const QString language = locale.section(QLatin1Char('-'), 0, 0);
    QStringList folders;
    if (!modelsFolder.isEmpty()) {
        const QDir models(modelsFolder);
        folders << models.filePath(locale);
        if (!language.isEmpty() && language != locale)
            folders << models.filePath(language);
    }
    if (language.compare(QLatin1String("en"), Qt::CaseInsensitive) == 0 &&
        !systemEnglishModel.isEmpty())
        folders << systemEnglishModel;
    return folders;
}

std::optional<SpeechModelFiles> SpeechModelFolders::filesIn(const QString &folder)
{
    const QDir dir(folder);
    const auto whole =
        [&dir](const QString &acoustic, const QString &dictionary,
               const QStringList &languageModels) -> std::optional<SpeechModelFiles> {
        if (!QFileInfo(dir.filePath(acoustic + QStringLiteral("/mdef"))).isFile() ||
            !QFileInfo(dir.filePath(dictionary)).isFile())
            return std::nullopt;
        for (const QString &lm : languageModels) {
            if (QFileInfo(dir.filePath(lm)).isFile())
                return SpeechModelFiles{dir.filePath(acoustic), dir.filePath(dictionary),
                                        dir.filePath(lm)};
        }
        return std::nullopt;
    };
    if (auto files =
            whole(QLatin1String(kAcousticModel), QLatin1String(kDictionary),
                  {QLatin1String(kBinaryLanguageModel), QLatin1String(kTextLanguageModel)}))
        return files;
    const QString name = QFileInfo(QDir::cleanPath(folder)).fileName();
    if (name.isEmpty())
        return std::nullopt;
    return whole(name, QStringLiteral("cmudict-%1.dict").arg(name),
                 {name + QStringLiteral(".lm.bin")});
}

std::optional<SpeechModelFiles> SpeechModelFolders::find(const QString &locale,
                                                         const QString &modelsFolder,
                                                         const QString &systemEnglishModel)
{
    for (const QString &folder : candidates(locale, modelsFolder, systemEnglishModel)) {
        if (auto files = filesIn(folder))
            return files;
    }
    return std::nullopt;
}
