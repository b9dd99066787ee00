#include "platform/speech/linux/SpeechModelCheck.h"

#include <QByteArrayView>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QtEndian>
#include <cmath>
#include <optional>

namespace {

// Front-end parameters that the library uses unchecked. Real models keep far inside the bounds:
// Debian's US English model sets -nfilt 25, PocketSphinx's test models -nfilt 20 and 40, and none
// changes the library's -ncep 13, -samprate 16000, -frate 100 or -vad_prespeech 20.
struct Bound
{
    const char *key;
    double min;
    double max;
    bool integer;
};
constexpr Bound kBounds[] = {
    // Below one, the filter bank's allocation fails, which ends the process; far above, building
    // it takes gigabytes or minutes. The library's 512-point FFT has 257 bins to share out.
    {"-nfilt", 1, 256, true},
    // 0 or huge: the library crashes.
    {"-ncep", 1, 64, true},
    // Speech models are made for 8 to 48 kHz; a huge rate aborts on an assertion.
    {"-samprate", 8000, 48000, false},
    // A frame shift of one sample or less aborts on an assertion.
    {"-frate", 1, 1000, true},
    // Frames kept from before the speech (1000 are ten seconds); a large count overflows the size
    // of their buffer, whose failed allocation ends the process.
    {"-vad_prespeech", 0, 1000, true},
};
// -svspec splits the feature vector (39 values in the usual models) into streams; a range into
// the billions keeps the library busy for minutes.
constexpr int kMaxFeatureIndex = 255;
// feat.params holds a dozen short lines.
constexpr qint64 kMaxParamsBytes = 64 * 1024;
// The library reads up to 5-grams; a model of a higher order crashes it.
constexpr qint64 kMaxOrder = 5;

// The files of the acoustic model folder that the library opens when they are there (it opens
// each to see whether it is).
constexpr const char *kAcousticModelFiles[] = {
    "mdef",    "means",     "variances", "transition_matrices", "mixture_weights",
    "sendump", "noisedict", "senmgau",   "feature_transform",   "feat.params",
};

QString regularFileProblem(const QFileInfo &info)
{
    // A pipe or device (a link to /dev/zero) would never end its open or its reads: the load,
    // and this check, which runs before it, would hang.
    return info.isFile() ? QString()
                         : QStringLiteral("%1: not a regular file").arg(info.filePath());
}

QByteArray unquoted(const QByteArray &value)
{
    if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
        return value.mid(1, value.size() - 2);
    return value;
}

std::optional<double> numberIn(const QByteArray &text, bool integer)
{
    bool ok = false;
    if (integer) {
        const qlonglong value = text.toLongLong(&ok);
        return ok ? std::optional<double>(double(value)) : std::nullopt;
    }
    const double value = text.toDouble(&ok);
    return ok && std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

// "0-12/13-25/26-38": streams of single indices and ranges.
bool featureStreamsFit(const QByteArray &layout)
{
    for (const QByteArray &stream : layout.split('/')) {
        for (const QByteArray &item : stream.split(',')) {
            const QList<QByteArray> ends = item.split('-');
            if (ends.size() > 2)
                return false;
            qlonglong previous = 0;
            for (const QByteArray &end : ends) {
                bool ok = false;
                const qlonglong index = end.toLongLong(&ok);
                if (!ok || index < previous || index > kMaxFeatureIndex)
                    return false;
                previous = index;
            }
        }
    }
    return true;
}

// --- language models ---

// Reads little-endian 32-bit values and skips blocks, never past the end.
class Cursor
{
public:
    Cursor(const uchar *data, qint64 size)
        : m_data(data)
        , m_size(size)
    {}
    std::optional<qint64> int32()
    {
        if (m_size - m_at < 4)
            return std::nullopt;
        const qint32 value = qFromLittleEndian<qint32>(m_data + m_at);
        m_at += 4;
        return value;
    }
    // Skips `count` records of `size` bytes; false when they are not all in the file.
    bool skip(qint64 count, qint64 size)
    {
        if (count < 0 || count > (m_size - m_at) / size)
            return false;
        m_at += count * size;
        return true;
    }

private:
    const uchar *m_data;
    qint64 m_size;
    qint64 m_at = 0;
};

QString tooMany(qint64 size)
{
    return QStringLiteral("it declares more n-grams than its %1 bytes can hold").arg(size);
}

constexpr char kTrieHeader[] = "Trie Language Model";
constexpr char kDmpHeader[] = "Darpa Trigram LM"; // with its NUL, after its 32-bit length

// The library's binary trie: the header, the order (a byte) and the count of each order (32-bit,
// the machine's order); then a 12-byte record per unigram and its word (at least a letter and a
// NUL), and for each higher n-gram at least its 16-bit quantised probability.
QString trieProblem(const uchar *data, qint64 size)
{
    const qint64 headerSize = qint64(sizeof kTrieHeader) - 1;
    if (size < headerSize + 1)
        return QStringLiteral("its header is cut short");
    const qint64 order = data[headerSize];
    if (order < 1 || order > kMaxOrder)
        return QStringLiteral("it declares an order of %1 (the recogniser reads 1 to %2)")
            .arg(order)
            .arg(kMaxOrder);
    if (size < headerSize + 1 + 4 * order)
        return QStringLiteral("its header is cut short");
    qint64 needed = 0;
    for (qint64 n = 1; n <= order; ++n) {
        const qint64 count = qFromLittleEndian<quint32>(data + headerSize + 1 + 4 * (n - 1));
        if (n == 1 && count == 0)
            return QStringLiteral("it declares no words");
        needed += count * (n == 1 ? 14 : 2);
    }
    if (needed > size)
        return tooMany(size);
    return QString();
}

// The older DMP format: its counts, then each block of records and each table, walked through
// to the words at the end; every declared size must fit in what is left of the file.
QString dmpProblem(const uchar *data, qint64 size)
{
    if (qFromBigEndian<qint32>(data) == qint32(sizeof kDmpHeader))
        // The library reads the words of a byte-swapped file with an unswapped length (a few
        // bytes become half a gigabyte).
        return QStringLiteral("it is a big-endian DMP file");
    if (qFromLittleEndian<qint32>(data) != qint32(sizeof kDmpHeader))
        return QString(); // not a header the library reads as DMP
    Cursor file(data, size);
    const QString cutShort = QStringLiteral("it ends before the sizes it declares");
    const auto text = [&file] {
        const std::optional<qint64> length = file.int32();
        return length && file.skip(*length, 1);
    };
    if (!text() || !text()) // the header, the name of the file it was made from
        return cutShort;
    std::optional<qint64> unigrams = file.int32();
    if (unigrams && *unigrams <= 0) {
        // A version number (0 or negative), a time stamp and a description, then the count.
        if (!file.int32())
            return cutShort;
        while (true) {
            const std::optional<qint64> length = file.int32();
            if (!length)
                return cutShort;
            if (*length == 0)
                break;
            if (!file.skip(*length, 1))
                return cutShort;
        }
        unigrams = file.int32();
    }
    const std::optional<qint64> bigrams = file.int32();
    const std::optional<qint64> trigrams = file.int32();
    if (!unigrams || !bigrams || !trigrams)
        return cutShort;
    if (*unigrams <= 0 || *bigrams < 0 || *trigrams < 0)
        return QStringLiteral("it declares %1 words, %2 bigrams and %3 trigrams")
            .arg(*unigrams)
            .arg(*bigrams)
            .arg(*trigrams);
    const auto table = [&file] {
        const std::optional<qint64> length = file.int32();
        return length && file.skip(*length, 4);
    };
    bool fits = file.skip(*unigrams + 1, 16) && (*bigrams == 0 || file.skip(*bigrams + 1, 8)) &&
                file.skip(*trigrams, 4);
    if (fits && *bigrams > 0)
        fits = table(); // bigram probabilities
    if (fits && *trigrams > 0)
        fits = table() && table() && table(); // bigram back-offs, trigram probabilities, segments
    if (!fits || !text())                     // the words
        return cutShort;
    return QString();
}

QByteArrayView trimmedLine(QByteArrayView all, qint64 from, qint64 *next)
{
    qint64 end = all.indexOf('\n', from);
    if (end < 0)
        end = all.size();
    *next = end + 1;
    return all.sliced(from, end - from).trimmed();
}

// ARPA text: after a "\data\" line (the library looks for it anywhere in the file), a line
// "ngram N=COUNT" for each order. Each n-gram takes a line of at least its probability and its
// N words, each after a separator: 2N + 2 bytes.
QString arpaProblem(QByteArrayView all)
{
    const QByteArrayView mark("\\data\\");
    for (qint64 at = all.indexOf(mark); at >= 0; at = all.indexOf(mark, at + 1)) {
        const qint64 lineStart = all.lastIndexOf('\n', at) + 1;
        qint64 next = 0;
        if (trimmedLine(all, lineStart, &next) != mark)
            continue;
        qint64 needed = 0;
        bool words = false;
        while (next < all.size()) {
            const QByteArrayView line = trimmedLine(all, next, &next);
            if (line.startsWith('\\'))
                break; // the first section
            if (!line.startsWith("ngram"))
                continue;
            const QByteArrayView declared = line.sliced(5);
            const qint64 equals = declared.indexOf('=');
            bool orderOk = false, countOk = false;
            const qint64 order =
                equals < 0 ? 0 : declared.first(equals).trimmed().toLongLong(&orderOk);
            const qint64 count =
                equals < 0 ? 0 : declared.sliced(equals + 1).trimmed().toLongLong(&countOk);
            if (!orderOk || !countOk)
                return QStringLiteral("it has an unreadable count line \"%1\"")
                    .arg(QString::fromUtf8(line.first(qMin<qint64>(line.size(), 80))));
            if (order < 1 || order > kMaxOrder)
                return QStringLiteral("it declares %1-grams (the recogniser reads 1 to %2)")
                    .arg(order)
                    .arg(kMaxOrder);
            if (count < 0)
                return QStringLiteral("it declares %1 %2-grams").arg(count).arg(order);
            if (order == 1)
                words = count > 0;
            needed += qMin(count, all.size() + 1) * (2 * order + 2);
        }
        if (!words)
            return QStringLiteral("it declares no words");
        if (needed > all.size())
            return tooMany(all.size());
    }
    return QString();
}

} // namespace

QString SpeechModelCheck::problem(const SpeechModelFiles &files)
{
    if (const QString found = fileKindProblem(files); !found.isEmpty())
        return found;
    const QString featParams = QDir(files.acousticModel).filePath(QStringLiteral("feat.params"));
    if (QFileInfo::exists(featParams)) {
        if (const QString found = frontEndProblem(featParams); !found.isEmpty())
            return found;
    }
    return languageModelProblem(files.languageModel);
}

QString SpeechModelCheck::fileKindProblem(const SpeechModelFiles &files)
{
    const QDir acoustic(files.acousticModel);
    for (const char *name : kAcousticModelFiles) {
        // A link to nothing is a file that is not there, for the library too.
        const QFileInfo info(acoustic.filePath(QLatin1String(name)));
        if (info.exists()) {
            if (const QString found = regularFileProblem(info); !found.isEmpty())
                return found;
        }
    }
    for (const QString &path : {files.dictionary, files.languageModel}) {
        if (const QString found = regularFileProblem(QFileInfo(path)); !found.isEmpty())
            return found;
    }
    return QString();
}

QString SpeechModelCheck::frontEndProblem(const QString &featParams)
{
    const QFileInfo info(featParams);
    if (const QString notRegular = regularFileProblem(info); !notRegular.isEmpty())
        return notRegular;
    if (info.size() > kMaxParamsBytes)
        return QStringLiteral("%1: %2 bytes, far more than front-end parameters take")
            .arg(featParams)
            .arg(info.size());
    QFile file(featParams);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("%1: %2").arg(featParams, file.errorString());
    // The library reads the file as one list of words ("-key value"); a word that starts with
    // "#" starts a comment, to the end of its line.
    QList<QByteArray> words;
    for (const QByteArray &line : file.readAll().split('\n')) {
        for (const QByteArray &word : line.simplified().split(' ')) {
            if (word.startsWith('#'))
                break;
            if (!word.isEmpty())
                words << word;
        }
    }
    // Every occurrence counts: which one wins is the library's business.
    for (qsizetype i = 0; i + 1 < words.size(); ++i) {
        const QByteArray value = unquoted(words[i + 1]);
        if (words[i] == "-svspec") {
            if (!featureStreamsFit(value))
                return QStringLiteral("%1: -svspec %2 is not made of feature indices 0 to %3")
                    .arg(featParams, QString::fromUtf8(value))
                    .arg(kMaxFeatureIndex);
            continue;
        }
        for (const Bound &bound : kBounds) {
            if (words[i] != bound.key)
                continue;
            const std::optional<double> number = numberIn(value, bound.integer);
            if (!number || *number < bound.min || *number > bound.max)
                return QStringLiteral("%1: %2 %3 is not %4 from %5 to %6")
                    .arg(featParams, QLatin1String(bound.key), QString::fromUtf8(value),
                         bound.integer ? QStringLiteral("a whole number")
                                       : QStringLiteral("a number"))
                    .arg(bound.min)
                    .arg(bound.max);
        }
    }
    return QString();
}

QString SpeechModelCheck::languageModelProblem(const QString &languageModel)
{
    const QFileInfo info(languageModel);
    if (const QString notRegular = regularFileProblem(info); !notRegular.isEmpty())
        return notRegular;
    QFile file(languageModel);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("%1: %2").arg(languageModel, file.errorString());
    const qint64 size = file.size();
    if (size == 0)
        return QStringLiteral("%1: empty").arg(languageModel);
    const uchar *data = file.map(0, size);
    if (!data)
        return QStringLiteral("%1: %2").arg(languageModel, file.errorString());
    const QByteArrayView all(data, size);
    // The library tries the trie, then ARPA text, then DMP: each reading the file allows counts.
    QString found;
    if (all.startsWith(QByteArrayView(kTrieHeader)))
        found = trieProblem(data, size);
    if (found.isEmpty())
        found = arpaProblem(all);
    if (found.isEmpty() && size >= 4 + qint64(sizeof kDmpHeader) &&
        all.sliced(4, sizeof kDmpHeader) == QByteArrayView(kDmpHeader, sizeof kDmpHeader))
        found = dmpProblem(data, size);
    return found.isEmpty() ? QString() : QStringLiteral("%1: %2").arg(languageModel, found);
}
