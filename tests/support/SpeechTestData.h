#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QtEndian>

// Debian's PocketSphinx recordings (pocketsphinx-testdata) and US English model
// (pocketsphinx-en-us), and model folders made of links to them.
namespace SpeechTestData {

inline const QString kTestData = QStringLiteral("/usr/share/pocketsphinx/test/data");
inline const QString kEnglishModel = QStringLiteral("/usr/share/pocketsphinx/model/en-us");
// What goforward.raw says.
inline const QString kGoForwardText = QStringLiteral("go forward ten meters");

// The recording, 16 kHz 16-bit mono; empty when the package is missing.
inline QByteArray recording(const QString &name = QStringLiteral("goforward.raw"))
{
    QFile file(QDir(kTestData).filePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The PCM at `gain` (clipped).
inline QByteArray scaled(QByteArray pcm, double gain)
{
    for (qsizetype at = 0; at + 1 < pcm.size(); at += 2) {
        const double v = qFromLittleEndian<qint16>(pcm.constData() + at) * gain;
        qToLittleEndian<qint16>(qint16(qBound(-32768.0, v, 32767.0)), pcm.data() + at);
    }
    return pcm;
}

// Whether the packages are installed (else the test skips: scripts/install-deps).
inline bool installed()
{
    return QFile::exists(QDir(kTestData).filePath(QStringLiteral("goforward.raw"))) &&
           QFile::exists(QDir(kEnglishModel).filePath(QStringLiteral("en-us/mdef")));
}

// Makes `folder` a model folder whose parts are links to the English acoustic model and to the
// given dictionary and language model (by default the English ones).
inline bool
linkModel(const QString &folder,
          const QString &dictionary = kEnglishModel + QStringLiteral("/cmudict-en-us.dict"),
          const QString &languageModel = kEnglishModel + QStringLiteral("/en-us.lm.bin"))
{
    const QDir dir(folder);
    return QDir().mkpath(folder) &&
           QFile::link(kEnglishModel + QStringLiteral("/en-us"),
                       dir.filePath(QStringLiteral("acoustic-model"))) &&
           QFile::link(dictionary, dir.filePath(QStringLiteral("dictionary.dict"))) &&
           QFile::link(languageModel, dir.filePath(QStringLiteral("language-model.lm.bin")));
}

// The recording's own small language model and dictionary (the robot-turtle commands that
// PocketSphinx's tests pair it with).
inline bool linkTurtleModel(const QString &folder)
{
    return linkModel(folder, kTestData + QStringLiteral("/turtle.dic"),
                     kTestData + QStringLiteral("/turtle.lm.bin"));
}

} // namespace SpeechTestData
