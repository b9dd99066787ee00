#include "translate/GoogleTranslate.h"
#include "translate/MicrosoftTranslate.h"
#include "translate/YoudaoTranslate.h"

#include <QTest>
#include <memory>

namespace {

enum class Engine { Youdao, Google, GoogleCN, Microsoft };

std::unique_ptr<Translate> make(Engine engine)
{
    switch (engine) {
    case Engine::Youdao:
        return std::make_unique<YoudaoTranslate>();
    case Engine::Google:
        return std::make_unique<GoogleTranslate>();
    case Engine::GoogleCN: {
        auto google = std::make_unique<GoogleTranslate>();
        google->setIsCN(true);
        return google;
    }
    case Engine::Microsoft:
        return std::make_unique<MicrosoftTranslate>();
    }
    return nullptr;
}

// What one call answered, and whether it answered before returning.
struct Answer
{
    int calls = 0;
    bool hadValue = false;
    std::optional<TranslateError> error;
};

QImage someImage()
{
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

const QString kNotice = TranslateError::typeText(4);

using TableRows = QList<std::tuple<int, TranslateLanguage, QString>>;

} // namespace

Q_DECLARE_METATYPE(Engine)

class tst_RequestlessTranslate : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void identities_data();
    void identities();
    void tables_data();
    void tables();
    void fixedAnswers_data();
    void fixedAnswers();
    void ocrAndTranslateCompletesWithTheOcrError();
    void googleHandsTextRecognitionToOneYoudaoEngine();
};

void tst_RequestlessTranslate::identities_data()
{
    QTest::addColumn<Engine>("engine");
    QTest::addColumn<QString>("identifier");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("scheme");
    QTest::newRow("youdao") << Engine::Youdao << "youdao"
                            << "有道翻译"
                            << "http://";
    QTest::newRow("google") << Engine::Google << "google"
                            << "谷歌翻译"
                            << "https://";
    QTest::newRow("google cn") << Engine::GoogleCN << "google_cn"
                               << "谷歌翻译(国内)"
                               << "https://";
    QTest::newRow("microsoft") << Engine::Microsoft << "microsoft"
                               << "微软翻译"
                               << "https://";
}

void tst_RequestlessTranslate::identities()
{
    QFETCH(Engine, engine);
    QFETCH(QString, identifier);
    QFETCH(QString, name);
    QFETCH(QString, scheme);
    const auto e = make(engine);
    QCOMPARE(e->identifier(), identifier);
    QCOMPARE(e->name(), name);
    QVERIFY(e->link().startsWith(scheme));
    // Scheme and host only.
    QCOMPARE(QUrl(e->link()).path(), QString());
    // Microsoft's link is the one of Google for China.
    if (engine == Engine::Microsoft)
        QCOMPARE(e->link(), make(Engine::GoogleCN)->link());
    if (engine == Engine::Google)
        QVERIFY(e->link() != make(Engine::GoogleCN)->link());
}

void tst_RequestlessTranslate::tables_data()
{
    QTest::addColumn<Engine>("engine");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QList<TranslateLanguage>>("missing");
    // Position, language and code of a few rows, the menu order included.
    QTest::addColumn<TableRows>("rowsAt");
    using Rows = TableRows;
    QTest::newRow("youdao") << Engine::Youdao << 111 << QList<TranslateLanguage>{2, 4, 25, 114, 115}
                            << Rows{{0, 0, "auto"},   {1, 1, "zh-CHS"},   {2, 5, "en"},
                                    {3, 3, "yue"},    {86, 90, "mi"},     {87, 89, "ml"},
                                    {110, 113, "zu"}, {43, 48, "sr-Cyrl"}};
    QTest::newRow("google") << Engine::Google << 105
                            << QList<TranslateLanguage>{3, 4, 34, 38, 40, 47, 48, 49, 51, 52, 57}
                            << Rows{{0, 0, "auto"},  {1, 1, "zh-CN"}, {2, 2, "zh-TW"},
                                    {3, 5, "en"},    {37, 36, "iw"},  {39, 114, "hmn"},
                                    {79, 115, "sr"}, {104, 113, "zu"}};
    QTest::newRow("microsoft") << Engine::Microsoft << 63 << QList<TranslateLanguage>{4, 114, 49}
                               << Rows{{0, 0, ""},           {1, 1, "zh-Hans"}, {3, 5, "en"},
                                       {26, 3, "yue"},       {34, 68, "fil"},   {48, 45, "nb"},
                                       {52, 115, "sr-Cyrl"}, {62, 57, "yua"}};
}

void tst_RequestlessTranslate::tables()
{
    QFETCH(Engine, engine);
    QFETCH(int, rows);
    QFETCH(QList<TranslateLanguage>, missing);
    QFETCH(TableRows, rowsAt);
    const auto e = make(engine);
    QCOMPARE(e->languages().size(), rows);
    // Codes are distinct, so every code leads back to its language.
    QVERIFY(e->langEnumFromStringDict().has_value());
    QCOMPARE(e->langEnumFromStringDict()->size(), rows);
    for (const auto &[position, language, code] : rowsAt) {
        QCOMPARE(e->languages().at(position), language);
        QCOMPARE(e->indexForLanguage(language), position);
        QCOMPARE(e->languageStringFromEnum(language), std::optional<QString>(code));
        QCOMPARE(e->languageEnumFromString(code), language);
    }
    for (TranslateLanguage language : missing) {
        QVERIFY2(!e->languageStringFromEnum(language), qPrintable(QString::number(language)));
        QCOMPARE(e->indexForLanguage(language), 0); // the menu shows the automatic row
    }
}

void tst_RequestlessTranslate::fixedAnswers_data()
{
    QTest::addColumn<Engine>("engine");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<bool>("emptyInput");
    QTest::addColumn<uint>("code");
    QTest::addColumn<QString>("description");

    const QList<std::pair<const char *, Engine>> engines = {
        {"youdao", Engine::Youdao}, {"google", Engine::Google}, {"microsoft", Engine::Microsoft}};
    const QList<std::pair<const char *, const char *>> emptyMessages = {
        {"translate", "翻译的文本为空"},
        {"detect", "识别语言的文本为空"},
        {"audio", "获取音频的文本为空"},
        {"ocr", "图片为空"}};
    for (const auto &[engineName, engine] : engines) {
        for (const auto &[operation, message] : emptyMessages) {
            QTest::addRow("%s %s empty", engineName, operation)
                << engine << operation << true << 0u
                << QStringLiteral("参数异常: ") + QString::fromUtf8(message);
        }
        QTest::addRow("%s detect", engineName) << engine << "detect" << false << 4u << kNotice;
        QTest::addRow("%s ocr", engineName) << engine << "ocr" << false << 4u << kNotice;
    }
    QTest::newRow("youdao translate") << Engine::Youdao << "translate" << false << 4u << kNotice;
    QTest::newRow("google translate") << Engine::Google << "translate" << false << 4u << kNotice;
    QTest::newRow("youdao audio") << Engine::Youdao << "audio" << false << 3u
                                  << QStringLiteral("不支持的语言: 有道翻译不支持获取该语言音频");
    QTest::newRow("google audio") << Engine::Google << "audio" << false << 4u << kNotice;
    QTest::newRow("microsoft audio") << Engine::Microsoft << "audio" << false << 4u << kNotice;
}

void tst_RequestlessTranslate::fixedAnswers()
{
    QFETCH(Engine, engine);
    QFETCH(QString, operation);
    QFETCH(bool, emptyInput);
    QFETCH(uint, code);
    QFETCH(QString, description);
    const auto e = make(engine);
    const QString text = emptyInput ? QString() : QStringLiteral("hello");
    Answer answer;
    auto record = [&answer](bool hasValue, std::optional<TranslateError> error) {
        ++answer.calls;
        answer.hadValue = hasValue;
        answer.error = error;
    };
    if (operation == QLatin1String("translate")) {
        e->translate(text, 0, 1, [&](auto r, auto err) { record(r.has_value(), err); });
    } else if (operation == QLatin1String("detect")) {
        e->detect(text, [&](auto l, auto err) { record(l.has_value(), err); });
    } else if (operation == QLatin1String("audio")) {
        e->audio(text, 5, [&](QString url, auto err) { record(!url.isEmpty(), err); });
    } else {
        e->ocr(emptyInput ? QImage() : someImage(), 0, 1,
               [&](auto r, auto err) { record(r.has_value(), err); });
    }
    QCOMPARE(answer.calls, 1); // before returning: nothing is sent
    QVERIFY(!answer.hadValue);
    QVERIFY(answer.error);
    QCOMPARE(answer.error->code(), code);
    QCOMPARE(answer.error->localizedDescription(), description);
    QVERIFY(!answer.error->request());
}

void tst_RequestlessTranslate::ocrAndTranslateCompletesWithTheOcrError()
{
    for (Engine engine : {Engine::Youdao, Engine::Google, Engine::Microsoft}) {
        const auto e = make(engine);
        for (const QImage &image : {QImage(), someImage()}) {
            int calls = 0;
            bool successCalled = false;
            std::optional<TranslateError> error;
            e->ocrAndTranslate(
                image, 0, 1, [&](const OCRResult &, bool) { successCalled = true; },
                [&](std::optional<OCRResult> ocr, std::optional<TranslateResult> result,
                    std::optional<TranslateError> err) {
                    ++calls;
                    QVERIFY(!ocr);
                    QVERIFY(!result);
                    error = err;
                });
            QCOMPARE(calls, 1);
            QVERIFY(!successCalled);
            QVERIFY(error);
            QCOMPARE(error->code(), image.isNull() ? 0u : 4u);
        }
    }
}

void tst_RequestlessTranslate::googleHandsTextRecognitionToOneYoudaoEngine()
{
    GoogleTranslate google;
    YoudaoTranslate *youdao = google.youdao();
    QVERIFY(youdao);
    QCOMPARE(google.youdao(), youdao);
    int calls = 0;
    google.ocr(someImage(), 5, 1, [&](std::optional<OCRResult>, std::optional<TranslateError> e) {
        ++calls;
        QCOMPARE(e->code(), 4u);
    });
    QCOMPARE(calls, 1);
    QCOMPARE(google.youdao(), youdao);
}

QTEST_GUILESS_MAIN(tst_RequestlessTranslate)
#include "tst_RequestlessTranslate.moc"
