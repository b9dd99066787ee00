#include "platform/speech/linux/SpeechModelCheck.h"
#include "support/SpeechTestData.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <sys/stat.h>

namespace {

const QString kFeatParams = QStringLiteral("feat.params");
const QString kLanguageModel = QStringLiteral("language-model.lm.bin");

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray withInt32(QByteArray bytes, qsizetype at, qint32 value)
{
    qToLittleEndian(value, bytes.data() + at);
    return bytes;
}

// A DMP language model laid out as the library reads it (a file made this way with six words,
// five bigrams and four trigrams loads and recognises the recording): its header, the counts at
// offset 42, the records, the probability tables and the words.
QByteArray dmp(qint32 unigrams, qint32 bigrams, qint32 trigrams)
{
    QByteArray bytes;
    const auto int32 = [&bytes](qint32 value) {
        bytes.append(4, '\0');
        qToLittleEndian(value, bytes.data() + bytes.size() - 4);
    };
    const auto text = [&](const QByteArray &value) {
        int32(qint32(value.size()) + 1);
        bytes += value + '\0';
    };
    text("Darpa Trigram LM");
    text("x.lm");
    int32(-3); // version
    int32(0);  // time stamp
    int32(0);  // end of the description
    int32(unigrams);
    int32(bigrams);
    int32(trigrams);
    bytes.append((unigrams + 1) * 16, '\0');
    if (bigrams > 0)
        bytes.append((bigrams + 1) * 8, '\0');
    bytes.append(trigrams * 4, '\0');
    const auto table = [&](qint32 entries) {
        int32(entries);
        bytes.append(entries * 4, '\0');
    };
    if (bigrams > 0)
        table(1);
    if (trigrams > 0) {
        table(1);
        table(1);
        table(1);
    }
    QByteArray words;
    for (qint32 i = 0; i < unigrams; ++i)
        words += "w" + QByteArray::number(i) + '\0';
    int32(qint32(words.size()));
    return bytes + words;
}

QByteArray arpa(const QByteArray &counts, const QByteArray &unigrams = "-1.0 <s> 0\n"
                                                                       "-1.0 </s> 0\n"
                                                                       "-1.0 go 0\n")
{
    return "\\data\\\n" + counts + "\n\\1-grams:\n" + unigrams + "\n\\end\\\n";
}

} // namespace

class tst_SpeechModelCheck : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void realModelsPass_data();
    void realModelsPass();
    void verdicts_data();
    void verdicts();
    void specialFilesAreNotRead();
};

void tst_SpeechModelCheck::realModelsPass_data()
{
    QTest::addColumn<QString>("featParams");
    QTest::addColumn<QString>("languageModel");

    const QString en = SpeechTestData::kEnglishModel, data = SpeechTestData::kTestData;
    QTest::newRow("Debian's US English") << en + "/en-us/feat.params" << en + "/en-us.lm.bin";
    QTest::newRow("an4 and turtle") << data + "/an4_ci_cont/feat.params" << data + "/turtle.lm.bin";
    QTest::newRow("tidigits") << data + "/tidigits/hmm/feat.params"
                              << data + "/tidigits/lm/tidigits.lm.bin";
}

void tst_SpeechModelCheck::realModelsPass()
{
    QFETCH(QString, featParams);
    QFETCH(QString, languageModel);
    if (!SpeechTestData::installed())
        QSKIP("pocketsphinx-en-us or pocketsphinx-testdata is missing (scripts/install-deps)");
    QCOMPARE(SpeechModelCheck::frontEndProblem(featParams), QString());
    QCOMPARE(SpeechModelCheck::languageModelProblem(languageModel), QString());
}

void tst_SpeechModelCheck::verdicts_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("problem"); // a part of what is reported; empty: passes

    const QByteArray en = fileBytes(SpeechTestData::kEnglishModel + "/en-us/feat.params");
    QTest::newRow("bounds themselves")
        << kFeatParams
        << en + "-nfilt 256\n-ncep 64\n-samprate 48000\n-frate 1000\n-vad_prespeech 0\n"
                "-svspec 0-12,255/13-25\n-nfilt \"1\"\n"
        << "";
    // From a word starting with "#" to the end of the line, the library reads nothing.
    QTest::newRow("comments") << kFeatParams << en + "  # -nfilt -5 (was)\n-lifter 22 #-ncep 0\n"
                              << "";
    QTest::newRow("no filters") << kFeatParams << en + "-nfilt 0\n"
                                << "-nfilt 0 is not a whole number from 1 to 256";
    QTest::newRow("filters past the bins") << kFeatParams << en + "-nfilt 257\n"
                                           << "-nfilt 257";
    QTest::newRow("quoted") << kFeatParams << en + "-nfilt \"-5\"\n"
                            << "-nfilt -5";
    QTest::newRow("value on the next line") << kFeatParams << en + "-nfilt\n2000000000\n"
                                            << "-nfilt 2000000000";
    QTest::newRow("cepstra") << kFeatParams << en + "-ncep 65\n"
                             << "-ncep 65";
    QTest::newRow("huge rate") << kFeatParams << en + "-samprate 1e30\n"
                               << "-samprate 1e30 is not a number from 8000 to 48000";
    QTest::newRow("rate not a number") << kFeatParams << en + "-samprate nan\n"
                                       << "-samprate nan";
    QTest::newRow("shift of a sample") << kFeatParams << en + "-frate 16000\n"
                                       << "-frate 16000";
    QTest::newRow("negative pre-speech") << kFeatParams << en + "-vad_prespeech -1\n"
                                         << "-vad_prespeech -1";
    QTest::newRow("streams into the billions")
        << kFeatParams << en + "-svspec 0-12/13-2000000000\n"
        << "-svspec 0-12/13-2000000000 is not made of feature indices 0 to 255";
    QTest::newRow("stream backwards") << kFeatParams << en + "-svspec 5-1\n"
                                      << "-svspec 5-1";
    QTest::newRow("parameters of a megabyte")
        << kFeatParams << en + QByteArray(1024 * 1024, ' ') << "far more than";

    const QByteArray turtle = fileBytes(SpeechTestData::kTestData + "/turtle.lm.bin");
    // Its header: "Trie Language Model", the order at 19, the counts from 20.
    QTest::newRow("trie of order 0")
        << kLanguageModel << QByteArray(turtle).replace(19, 1, "\x00", 1) << "an order of 0";
    QTest::newRow("trie of order 6")
        << kLanguageModel << QByteArray(turtle).replace(19, 1, "\x06", 1) << "an order of 6";
    QTest::newRow("trie without words")
        << kLanguageModel << withInt32(turtle, 20, 0) << "declares no words";
    QTest::newRow("trie: a unigram more than it holds")
        << kLanguageModel << withInt32(turtle, 20, qint32(turtle.size() / 14 + 1))
        << QStringLiteral("more n-grams than its %1 bytes can hold").arg(turtle.size());
    QTest::newRow("trie: trigrams it cannot hold")
        << kLanguageModel << withInt32(turtle, 28, 999999999) << "more n-grams than";

    QTest::newRow("ARPA") << kLanguageModel << arpa("ngram 1=3\n") << "";
    // More n-grams than it declares: the library reads the declared ones.
    QTest::newRow("ARPA with a spare line") << kLanguageModel << arpa("ngram 1=2\n") << "";
    QTest::newRow("ARPA after other lines")
        << kLanguageModel << "made by hand\n" + arpa("ngram 1=999999999\n") << "more n-grams than";
    QTest::newRow("ARPA declaring a billion words")
        << kLanguageModel << arpa("ngram 1=999999999\n") << "more n-grams than its 76 bytes";
    QTest::newRow("ARPA 6-grams") << kLanguageModel << arpa("ngram 1=3\nngram 6=0\n")
                                  << "declares 6-grams (the recogniser reads 1 to 5)";
    QTest::newRow("ARPA without words")
        << kLanguageModel << arpa("ngram 1=0\n") << "declares no words";
    QTest::newRow("ARPA negative count")
        << kLanguageModel << arpa("ngram 1=3\nngram 2=-5\n") << "declares -5 2-grams";
    QTest::newRow("ARPA count past 64 bits")
        << kLanguageModel << arpa("ngram 1=99999999999999999999\n") << "unreadable count line";

    QTest::newRow("DMP") << kLanguageModel << dmp(6, 5, 4) << "";
    QTest::newRow("DMP of unigrams") << kLanguageModel << dmp(6, 0, 0) << "";
    QTest::newRow("DMP: words it does not hold")
        << kLanguageModel << withInt32(dmp(6, 5, 4), 42, 999999999)
        << "ends before the sizes it declares";
    QTest::newRow("DMP: bigrams it does not hold")
        << kLanguageModel << withInt32(dmp(6, 5, 4), 46, 999999999) << "ends before";
    QTest::newRow("DMP: trigrams it does not hold")
        << kLanguageModel << withInt32(dmp(6, 5, 4), 50, 999999999) << "ends before";
    QTest::newRow("DMP: negative count")
        << kLanguageModel << withInt32(dmp(6, 5, 4), 46, -5) << "-5 bigrams";
    QTest::newRow("DMP cut short") << kLanguageModel << dmp(6, 5, 4).chopped(1) << "ends before";
    QByteArray bigEndian = dmp(6, 5, 4);
    qToBigEndian<qint32>(17, bigEndian.data());
    QTest::newRow("DMP big-endian") << kLanguageModel << bigEndian << "big-endian DMP";
    QTest::newRow("empty") << kLanguageModel << QByteArray() << "empty";
    // Not a format with counts: the library's own reading fails on it.
    QTest::newRow("neither") << kLanguageModel << QByteArray("garbage\n") << "";
}

void tst_SpeechModelCheck::verdicts()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, content);
    QFETCH(QString, problem);
    if (!SpeechTestData::installed())
        QSKIP("pocketsphinx-en-us or pocketsphinx-testdata is missing (scripts/install-deps)");
    QTemporaryDir dir;
    const QString path = dir.filePath(file);
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(content);
    out.close();

    const QString found = file == kFeatParams ? SpeechModelCheck::frontEndProblem(path)
                                              : SpeechModelCheck::languageModelProblem(path);
    if (problem.isEmpty()) {
        QCOMPARE(found, QString());
    } else {
        QVERIFY2(found.startsWith(path + QStringLiteral(": ")), qPrintable(found));
        QVERIFY2(found.contains(problem), qPrintable(found));
    }
}

void tst_SpeechModelCheck::specialFilesAreNotRead()
{
    // A pipe would never end: the check must not wait on it (nor would the load).
    QTemporaryDir dir;
    const QString pipe = dir.filePath(QStringLiteral("language-model.lm"));
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    QCOMPARE(SpeechModelCheck::languageModelProblem(pipe), pipe + ": not a regular file");
    QCOMPARE(SpeechModelCheck::frontEndProblem(pipe), pipe + ": not a regular file");
    QCOMPARE(SpeechModelCheck::problem({dir.path(), pipe, pipe}), pipe + ": not a regular file");
}

QTEST_GUILESS_MAIN(tst_SpeechModelCheck)
#include "tst_SpeechModelCheck.moc"
