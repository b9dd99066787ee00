// lumora-recognize FILE [LOCALE]: the offline recogniser of the app, on a file. Prints each partial
// text as "partial: ..." and the final text as "final: ..."; exits 1 when the file cannot be read,
// no model is installed for the locale or recognition fails (the reason is on standard error).
#include "platform/speech/PcmFile.h"
#include "platform/speech/linux/OfflineSpeechRecognizer.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Lumora")); // the app's data folder
    const QStringList args = QCoreApplication::arguments();
    QTextStream out(stdout), err(stderr);
    if (args.size() < 2 || args.size() > 3) {
        err << "usage: lumora-recognize FILE [LOCALE]" << Qt::endl;
        return 2;
    }
    const QString locale = args.size() > 2 ? args[2] : QStringLiteral("en-US");
    QString error;
    const std::optional<QByteArray> pcm = PcmFile::read(args[1], &error);
    if (!pcm) {
        err << args[1] << ": " << error << Qt::endl;
        return 1;
    }

    OfflineSpeechRecognizer recognizer;
    if (!recognizer.isAvailable(locale)) {
        err << "No model is installed for " << locale << " (see " << recognizer.modelsFolder()
            << ")" << Qt::endl;
        return 1;
    }
    int status = 1;
    SpeechRecognizer::TaskHandlers handlers;
    handlers.result = [&](SpeechRecognizer::TaskId, const QString &text, bool isFinal) {
        out << (isFinal ? "final: " : "partial: ") << text << Qt::endl;
        if (isFinal) {
            status = 0;
            app.quit();
        }
    };
    handlers.error = [&](SpeechRecognizer::TaskId, const QString &message) {
        err << "Recognition failed: " << message << Qt::endl;
        app.quit();
    };
    const SpeechRecognizer::TaskId task = recognizer.startTask(locale, handlers);
    // In buffers of 100 ms, as a capture would deliver them.
    for (qsizetype at = 0; at < pcm->size(); at += 3200)
        recognizer.appendAudio(task, pcm->mid(at, 3200));
    recognizer.endAudio(task);
    app.exec();
    return status;
}
