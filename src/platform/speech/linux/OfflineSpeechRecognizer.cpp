#include "platform/speech/linux/OfflineSpeechRecognizer.h"

#include "platform/DataFolder.h"
#include "platform/PluginModules.h"
#include "platform/PrintableText.h"
#include "platform/ThreadStart.h"
#include "platform/linux/LinuxPlatform.h"
#include "platform/speech/linux/SpeechModelCheck.h"
#include "platform/speech/linux/SpeechModelFolders.h"

#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <algorithm>

namespace {
QString modelKey(const SpeechModelFiles &files)
{
    return files.acousticModel + QLatin1Char('\n') + files.dictionary + QLatin1Char('\n') +
           files.languageModel;
}

// The folder of a model, for messages: its dictionary's.
QString folderOf(const QString &modelKey)
{
    return QFileInfo(modelKey.section(QLatin1Char('\n'), 1, 1)).absolutePath();
}
} // namespace

OfflineSpeechRecognizer::OfflineSpeechRecognizer()
    : OfflineSpeechRecognizer(Options())
{}

OfflineSpeechRecognizer::OfflineSpeechRecognizer(Options options)
    : m_options(std::move(options))
{
    if (m_options.moduleDirs.isEmpty())
        m_options.moduleDirs = PluginModules::defaultSearchDirs();
    m_processes = std::make_unique<SpeechDecoderProcesses>(
        m_options.moduleDirs, m_options.decoderProgram, m_options.decoderDeadlines);
}

OfflineSpeechRecognizer::~OfflineSpeechRecognizer()
{
    if (!m_thread.joinable())
        return;
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    // A load or decoding under way fails at once, even when its process does not go; reports
    // posted until then die with this object.
    m_processes->stopAll();
    m_thread.join();
}

QString OfflineSpeechRecognizer::modelsFolder() const
{
    if (!m_options.modelsFolder.isEmpty())
        return m_options.modelsFolder;
    const QString data = DataFolder::path();
    return data.isEmpty() ? QString() : QDir(data).filePath(QStringLiteral("speech-models"));
}

bool OfflineSpeechRecognizer::isAvailable(const QString &locale) const
{
    return SpeechModelFolders::find(locale, modelsFolder(), m_options.systemEnglishModel)
        .has_value();
}

void OfflineSpeechRecognizer::setAvailabilityHandler(std::function<void(bool)> handler)
{
    m_availabilityHandler = std::move(handler);
    watchModelFolders();
}

SpeechRecognizer::TaskId OfflineSpeechRecognizer::startTask(const QString &locale,
                                                            TaskHandlers handlers)
{
    const TaskId task = ++m_lastTask;
    m_tasks.insert(task, Running{std::move(handlers), false});
    m_observedLocale = locale;
    watchModelFolders();

    const QString models = modelsFolder();
    const std::optional<SpeechModelFiles> files =
        SpeechModelFolders::find(locale, models, m_options.systemEnglishModel);
    m_observedAvailable = files.has_value();
    if (!files) {
        const QStringList looked =
            SpeechModelFolders::candidates(locale, models, m_options.systemEnglishModel);
        qInfo().noquote()
            << "No speech recognition model is installed for" << locale
            << (looked.isEmpty()
                    ? QStringLiteral("(not a locale name)")
                    : QStringLiteral("(looked in %1)").arg(looked.join(QStringLiteral(", "))));
        fail(task, QStringLiteral("No speech recognition model for %1").arg(locale));
        return task;
    }
    if (!m_thread.joinable())
        m_thread = std::thread([this] {
            ThreadStart::enter();
            work();
        });
    push(Command{Command::Kind::Start, task, locale, *files, {}});
    return task;
}

void OfflineSpeechRecognizer::appendAudio(TaskId task, const QByteArray &pcm)
{
    const auto it = m_tasks.constFind(task);
    if (it == m_tasks.constEnd() || it->audioEnded || pcm.isEmpty())
        return;
    push(Command{Command::Kind::Audio, task, {}, {}, pcm});
}

void OfflineSpeechRecognizer::endAudio(TaskId task)
{
    const auto it = m_tasks.find(task);
    if (it == m_tasks.end() || it->audioEnded)
        return;
    it->audioEnded = true;
    push(Command{Command::Kind::End, task, {}, {}, {}});
}

void OfflineSpeechRecognizer::cancelTask(TaskId task)
{
    if (!m_tasks.remove(task) || !m_thread.joinable())
        return;
    {
        std::lock_guard lock(m_mutex);
        m_cancelled.insert(task);
    }
    push(Command{Command::Kind::Cancel, task, {}, {}, {}});
}

void OfflineSpeechRecognizer::push(Command command)
{
    if (!m_thread.joinable())
        return;
    {
        std::lock_guard lock(m_mutex);
        m_queue.push_back(std::move(command));
    }
    m_wake.notify_one();
}

void OfflineSpeechRecognizer::fail(TaskId task, const QString &message)
{
    // Never from inside the call that started the task.
    QMetaObject::invokeMethod(
        this, [this, task, message] { deliverError(task, message); }, Qt::QueuedConnection);
}

void OfflineSpeechRecognizer::deliverResult(TaskId task, const QString &text, bool isFinal)
{
    const auto it = m_tasks.find(task);
    if (it == m_tasks.end())
        return; // cancelled, or already ended
    const TaskHandlers handlers = isFinal ? m_tasks.take(task).handlers : it->handlers;
    if (handlers.result)
        handlers.result(task, text, isFinal);
}

void OfflineSpeechRecognizer::deliverError(TaskId task, const QString &message)
{
    if (!m_tasks.contains(task))
        return;
    const TaskHandlers handlers = m_tasks.take(task).handlers;
    if (handlers.error)
        handlers.error(task, message);
}

void OfflineSpeechRecognizer::watchModelFolders()
{
    if (!m_watcher) {
        m_watcher = new QFileSystemWatcher(this);
        connect(m_watcher, &QFileSystemWatcher::directoryChanged, this,
                [this] { modelFoldersChanged(); });
    }
    // The data folder (where the models folder appears), the models folder and each model
    // folder in it (files copied in), and the folder that holds the system's English model.
    QStringList folders;
    const QString models = modelsFolder();
    if (!models.isEmpty()) {
        folders << QFileInfo(models).absolutePath() << models;
        const QDir dir(models);
        for (const QString &entry : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            folders << dir.filePath(entry);
    }
    if (!m_options.systemEnglishModel.isEmpty())
        folders << QFileInfo(m_options.systemEnglishModel).absolutePath()
                << m_options.systemEnglishModel;
    QStringList wanted;
    for (const QString &folder : folders) {
        if (QFileInfo(folder).isDir() && !wanted.contains(folder))
            wanted << folder;
    }
    const QStringList watched = m_watcher->directories();
    const auto notIn = [](const QStringList &from, const QStringList &others) {
        QStringList rest;
        for (const QString &folder : from) {
            if (!others.contains(folder))
                rest << folder;
        }
        return rest;
    };
    if (const QStringList gone = notIn(watched, wanted); !gone.isEmpty())
        m_watcher->removePaths(gone);
    if (const QStringList added = notIn(wanted, watched); !added.isEmpty())
        m_watcher->addPaths(added);
}

void OfflineSpeechRecognizer::modelFoldersChanged()
{
    watchModelFolders();
    // A model whose files went is loaded afresh when it comes back.
    push(Command{Command::Kind::ForgetMissingModels, 0, {}, {}, {}});
    if (m_observedLocale.isNull())
        return;
    const bool available = isAvailable(m_observedLocale);
    if (available == m_observedAvailable)
        return;
    m_observedAvailable = available;
    qInfo().noquote() << "The speech recognition model for" << m_observedLocale
                      << (available ? "is now installed" : "is no longer installed");
    if (m_availabilityHandler)
        m_availabilityHandler(available);
}

// --- worker thread ---

void OfflineSpeechRecognizer::work()
{
    std::unique_lock lock(m_mutex);
    while (true) {
        if (m_stopping)
            break;
        if (m_queue.empty()) {
            if (m_decoding.partialPending) {
                const auto due = m_decoding.lastPartialAt +
                                 std::chrono::milliseconds(m_options.partialIntervalMs);
                if (m_wake.wait_until(lock, due) == std::cv_status::timeout && m_queue.empty() &&
                    !m_stopping) {
                    lock.unlock();
                    reportPartialOnWorker();
                    lock.lock();
                }
            } else {
                m_wake.wait(lock);
            }
            continue;
        }
        Command command = std::move(m_queue.front());
        m_queue.pop_front();
        const bool cancelled = m_cancelled.count(command.task) > 0;
        if (command.kind == Command::Kind::Cancel)
            m_cancelled.erase(command.task);
        lock.unlock();
        if (!cancelled || command.kind == Command::Kind::Cancel)
            handle(command);
        lock.lock();
    }
    lock.unlock();
    m_decoding = {};
    m_decoders.clear(); // the decoders are freed on the thread that used them
}

void OfflineSpeechRecognizer::handle(Command &command)
{
    switch (command.kind) {
    case Command::Kind::Start:
        startOnWorker(command);
        break;
    case Command::Kind::Audio:
        decodeOnWorker(command.task, command.pcm);
        break;
    case Command::Kind::End:
        endOnWorker(command.task);
        break;
    case Command::Kind::Cancel:
        if (m_decoding.task == command.task) {
            m_decoding.decoder->endUtterance(); // leaves the decoder ready; no report
            m_decoding = {};
        }
        break;
    case Command::Kind::ForgetMissingModels:
        for (auto it = m_decoders.begin(); it != m_decoders.end();) {
            const QStringList files = it->first.split(QLatin1Char('\n'));
            const bool whole = std::all_of(files.begin(), files.end(),
                                           [](const QString &f) { return QFileInfo::exists(f); });
            if (whole || it->second.get() == m_decoding.decoder)
                ++it;
            else
                it = m_decoders.erase(it);
        }
        break;
    }
}

SpeechDecoder *OfflineSpeechRecognizer::decoderOnWorker(const Command &command, QString *error)
{
    const QString key = modelKey(command.files);
    if (const auto cached = m_decoders.find(key); cached != m_decoders.end()) {
        if (!cached->second->ended())
            return cached->second.get();
        // Its process died while idle (killed, out of memory): a new one loads the model.
        qWarning().noquote() << "The speech recognition model for" << command.locale << "in"
                             << folderOf(key)
                             << "is loaded again:" << printableText(cached->second->failure());
        m_decoders.erase(cached);
    }
    QElapsedTimer timer;
    timer.start();
    // Values that the library would take on trust are checked before it sees the files.
    QString reason = SpeechModelCheck::problem(command.files);
    std::unique_ptr<SpeechDecoder> decoder;
    if (reason.isEmpty())
        decoder = m_processes->loadModel(command.files, &reason);
    if (!decoder) {
        *error = QStringLiteral("the speech recognition model for %1 in %2 could not be loaded: %3")
                     .arg(command.locale, folderOf(key), reason);
        return nullptr;
    }
    qInfo().noquote() << "Loaded the speech recognition model for" << command.locale << "from"
                      << folderOf(key) << "in" << timer.elapsed() << "ms";
    return m_decoders.emplace(key, std::move(decoder)).first->second.get();
}

void OfflineSpeechRecognizer::startOnWorker(const Command &command)
{
    if (m_decoding.task) {
        m_decoding.decoder->endUtterance();
        failOnWorker(m_decoding.task, QStringLiteral("another recognition started"));
    }
    m_decoding = {};
    QString error;
    SpeechDecoder *decoder = decoderOnWorker(command, &error);
    if (!decoder) {
        {
            std::lock_guard lock(m_mutex);
            if (m_stopping)
                return; // the recogniser is going, and has ended its decoder processes
        }
        failOnWorker(command.task, error);
        return;
    }
    {
        // The load may have taken seconds: the task may be gone meanwhile.
        std::lock_guard lock(m_mutex);
        if (m_cancelled.count(command.task))
            return;
    }
    if (!decoder->startUtterance()) {
        decoderFailedOnWorker(command.task, modelKey(command.files),
                              QStringLiteral("starting the recogniser"));
        return;
    }
    m_decoding.task = command.task;
    m_decoding.decoder = decoder;
    m_decoding.modelKey = modelKey(command.files);
}

void OfflineSpeechRecognizer::decodeOnWorker(TaskId task, const QByteArray &pcm)
{
    if (m_decoding.task != task)
        return;
    QByteArray samples = m_decoding.oddByte + pcm;
    m_decoding.oddByte.clear();
    if (samples.size() % 2)
        m_decoding.oddByte = samples.right(1);
    samples.chop(samples.size() % 2);
    if (samples.isEmpty())
        return;
    if (!m_decoding.decoder->process(samples)) {
        const QString key = m_decoding.modelKey;
        m_decoding = {};
        decoderFailedOnWorker(task, key, QStringLiteral("decoding"));
        return;
    }
    const auto now = std::chrono::steady_clock::now();
    if (now - m_decoding.lastPartialAt >= std::chrono::milliseconds(m_options.partialIntervalMs))
        reportPartialOnWorker();
    else
        m_decoding.partialPending = true;
}

void OfflineSpeechRecognizer::reportPartialOnWorker()
{
    m_decoding.partialPending = false;
    if (!m_decoding.task)
        return;
    const std::optional<QString> hypothesis = m_decoding.decoder->hypothesis();
    if (!hypothesis) {
        const TaskId task = m_decoding.task;
        const QString key = m_decoding.modelKey;
        m_decoding = {};
        decoderFailedOnWorker(task, key, QStringLiteral("decoding"));
        return;
    }
    const QString text = *hypothesis;
    if (text.isEmpty() || text == m_decoding.lastPartial)
        return;
    m_decoding.lastPartial = text;
    m_decoding.lastPartialAt = std::chrono::steady_clock::now();
    const TaskId task = m_decoding.task;
    QMetaObject::invokeMethod(
        this, [this, task, text] { deliverResult(task, text, false); }, Qt::QueuedConnection);
}

void OfflineSpeechRecognizer::endOnWorker(TaskId task)
{
    if (m_decoding.task != task)
        return;
    SpeechDecoder *decoder = m_decoding.decoder;
    const QString key = m_decoding.modelKey;
    const QString lastPartial = m_decoding.lastPartial;
    m_decoding = {};
    if (!decoder->endUtterance()) {
        decoderFailedOnWorker(task, key, QStringLiteral("decoding"));
        return;
    }
    // The last pass over the utterance may still change the text: a change is partial text like
    // any other (callers that act on the partial text held at the end get it too), then final.
    const std::optional<QString> hypothesis = decoder->hypothesis();
    if (!hypothesis) {
        decoderFailedOnWorker(task, key, QStringLiteral("reading the final text"));
        return;
    }
    const QString text = *hypothesis;
    const bool changed = !text.isEmpty() && text != lastPartial;
    QMetaObject::invokeMethod(
        this,
        [this, task, text, changed] {
            if (changed)
                deliverResult(task, text, false);
            deliverResult(task, text, true);
        },
        Qt::QueuedConnection);
}

void OfflineSpeechRecognizer::decoderFailedOnWorker(TaskId task, const QString &key,
                                                    const QString &what)
{
    // The decoder is of no more use: a later task loads the model afresh.
    const auto it = m_decoders.find(key);
    const QString reason = it != m_decoders.end() ? it->second->failure() : QString();
    if (it != m_decoders.end())
        m_decoders.erase(it);
    failOnWorker(task, QStringLiteral("%1 with the model in %2 failed%3")
                           .arg(what, folderOf(key),
                                reason.isEmpty() ? QString() : QStringLiteral(": ") + reason));
}

void OfflineSpeechRecognizer::failOnWorker(TaskId task, const QString &text)
{
    // The reason may quote a model file or the library's messages.
    const QString message = printableText(text);
    qWarning().noquote() << "Speech recognition failed:" << message;
    QMetaObject::invokeMethod(
        this, [this, task, message] { deliverError(task, message); }, Qt::QueuedConnection);
}

std::unique_ptr<SpeechRecognizer> createLinuxSpeechRecognizer()
{
    return std::make_unique<OfflineSpeechRecognizer>();
}
