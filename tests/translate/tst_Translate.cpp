#include "translate/Translate.h"

#include <QTest>

namespace {

// An engine whose table is given by the test.
class TableEngine : public Translate
{
public:
    explicit TableEngine(QList<std::pair<TranslateLanguage, QString>> rows)
        : m_rows(rows)
    {}

    QString identifier() const override { return QStringLiteral("table"); }
    QString name() const override { return QStringLiteral("表"); }
    QString link() const override { return {}; }
    LanguageTable supportLanguagesDictionary() const override
    {
        ++tableCalls;
        return *LanguageTable::initWithKeysAndObjects(m_rows);
    }
    void translate(const QString &, TranslateLanguage, TranslateLanguage,
                   TranslateCompletion) override
    {}
    void detect(const QString &, DetectCompletion) override {}
    void audio(const QString &, TranslateLanguage, AudioCompletion) override {}
    void ocr(const QImage &, TranslateLanguage, TranslateLanguage, OCRCompletion) override {}
    void ocrAndTranslate(const QImage &, TranslateLanguage, TranslateLanguage, OCRSuccess,
                         OCRAndTranslateCompletion) override
    {}

    mutable int tableCalls = 0;

private:
    QList<std::pair<TranslateLanguage, QString>> m_rows;
};

} // namespace

class tst_Translate : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void displayNames_data();
    void displayNames();
    void everyLanguageHasItsOwnName();
    void errors_data();
    void errors();
    void lookupsFollowTheTableOrder();
    void sharedCodeDisablesReverseLookup();
};

void tst_Translate::displayNames_data()
{
    QTest::addColumn<TranslateLanguage>("language");
    QTest::addColumn<QString>("name");
    QTest::newRow("automatic") << TranslateLanguage(0) << QStringLiteral("自动");
    QTest::newRow("simplified") << TranslateLanguage(1) << QStringLiteral("中文简体");
    QTest::newRow("english") << TranslateLanguage(5) << QStringLiteral("英语");
    QTest::newRow("serbian cyrillic")
        << TranslateLanguage(48) << QStringLiteral("塞尔维亚语-西里尔文");
    QTest::newRow("hmong daw") << TranslateLanguage(38) << QStringLiteral("白苗语");
    QTest::newRow("zulu") << TranslateLanguage(113) << QStringLiteral("祖鲁语");
    QTest::newRow("hmong") << TranslateLanguage(114) << QStringLiteral("苗语");
    QTest::newRow("last") << TranslateLanguage(115) << QStringLiteral("塞尔维亚语");
    QTest::newRow("past the end") << TranslateLanguage(116) << QString();
    QTest::newRow("huge") << ~TranslateLanguage(0) << QString();
}

void tst_Translate::displayNames()
{
    QFETCH(TranslateLanguage, language);
    QFETCH(QString, name);
    const std::optional<QString> got = TranslateLanguageDisplayName(language);
    QCOMPARE(got.has_value(), !name.isNull());
    if (got)
        QCOMPARE(*got, name);
}

void tst_Translate::everyLanguageHasItsOwnName()
{
    QSet<QString> names;
    for (TranslateLanguage l = 0; l < TranslateLanguageCount; ++l)
        names.insert(TranslateLanguageDisplayName(l).value_or(QString()));
    QCOMPARE(names.size(), 116);
    QVERIFY(!names.contains(QString()));
}

void tst_Translate::errors_data()
{
    QTest::addColumn<uint>("type");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("description");
    QTest::newRow("empty input") << 0u << QStringLiteral("翻译的文本为空")
                                 << QStringLiteral("参数异常: 翻译的文本为空");
    QTest::newRow("request, no message") << 1u << QString() << QStringLiteral("请求异常");
    QTest::newRow("unknown type, no message") << 7u << QString() << QStringLiteral("未知错误");
    QTest::newRow("unknown type, message")
        << 7u << QStringLiteral("坏了") << QStringLiteral("坏了");
    QTest::newRow("unsupported operation")
        << 4u << QString()
        << QStringLiteral(
               "实现接口请求相关代码已删除，如需使用，请自行根据各大服务商开发平台的API文档"
               "实现。\n\n实现取词、截图、自动更新、开机自启动、全局快捷键、窗口悬浮、菜"
               "单栏图标等等功能的代码都是正常保留的，可在工程中查阅。");
}

void tst_Translate::errors()
{
    QFETCH(uint, type);
    QFETCH(QString, message);
    QFETCH(QString, description);
    const TranslateError e = TranslateError::errorWithType(type, message);
    QCOMPARE(e.localizedDescription(), description);
    QCOMPARE(e.code(), type);
    QCOMPARE(e.domain(), QStringLiteral("com.drennick.Quill"));
    QVERIFY(!e.request().has_value());

    const TranslateError withRequest =
        TranslateError::errorWithType(type, message, QVariant(QStringLiteral("req")));
    QCOMPARE(withRequest.request(), std::optional<QVariant>(QStringLiteral("req")));
}

void tst_Translate::lookupsFollowTheTableOrder()
{
    TableEngine engine({{0, QStringLiteral("")},
                        {5, QStringLiteral("en")},
                        {1, QStringLiteral("zh")},
                        {6, QStringLiteral("jp")}});
    QCOMPARE(engine.languages(), (QList<TranslateLanguage>{0, 5, 1, 6}));
    QCOMPARE(engine.indexForLanguage(1), 2);
    QCOMPARE(engine.indexForLanguage(6), 3);
    QCOMPARE(engine.indexForLanguage(40), 0); // missing: the automatic row
    QCOMPARE(engine.languageStringFromEnum(5), std::optional<QString>(QStringLiteral("en")));
    QCOMPARE(engine.languageStringFromEnum(0), std::optional<QString>(QStringLiteral("")));
    QCOMPARE(engine.languageStringFromEnum(40), std::nullopt);
    QCOMPARE(engine.languageEnumFromString(QStringLiteral("jp")), TranslateLanguage(6));
    QCOMPARE(engine.languageEnumFromString(QStringLiteral("xx")), TranslateLanguage(0));
    QCOMPARE(engine.tableCalls, 1); // the table is taken once and kept
}

void tst_Translate::sharedCodeDisablesReverseLookup()
{
    TableEngine engine({{0, QStringLiteral("")},
                        {48, QStringLiteral("sr")},
                        {49, QStringLiteral("sr")},
                        {5, QStringLiteral("en")}});
    QVERIFY(!engine.langEnumFromStringDict().has_value());
    QCOMPARE(engine.languageEnumFromString(QStringLiteral("en")), TranslateLanguage(0));
    QCOMPARE(engine.languageStringFromEnum(49), std::optional<QString>(QStringLiteral("sr")));
}

QTEST_GUILESS_MAIN(tst_Translate)
#include "tst_Translate.moc"
