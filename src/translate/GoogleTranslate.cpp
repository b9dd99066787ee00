#include "translate/GoogleTranslate.h"

#include "translate/YoudaoTranslate.h"

GoogleTranslate::GoogleTranslate() = default;
GoogleTranslate::~GoogleTranslate() = default;

YoudaoTranslate *GoogleTranslate::youdao()
{
    if (!m_youdao)
        m_youdao = std::make_unique<YoudaoTranslate>();
    return m_youdao.get();
}

QString GoogleTranslate::identifier() const
{
    return m_isCN ? QStringLiteral("google_cn") : QStringLiteral("google");
}

QString GoogleTranslate::name() const
{
    return m_isCN ? QStringLiteral("谷歌翻译(国内)") : QStringLiteral("谷歌翻译");
}

QString GoogleTranslate::link() const
{
    return m_isCN ? QStringLiteral("https://translate.google.cn")
                  : QStringLiteral("https://translate.google.com");
}

Translate::LanguageTable GoogleTranslate::supportLanguagesDictionary() const
{
    return *LanguageTable::initWithKeysAndObjects({
        {0, QStringLiteral("auto")},  {1, QStringLiteral("zh-CN")}, {2, QStringLiteral("zh-TW")},
        {5, QStringLiteral("en")},    {30, QStringLiteral("af")},   {58, QStringLiteral("sq")},
        {59, QStringLiteral("am")},   {11, QStringLiteral("ar")},   {60, QStringLiteral("hy")},
        {61, QStringLiteral("az")},   {63, QStringLiteral("eu")},   {64, QStringLiteral("be")},
        {62, QStringLiteral("bn")},   {31, QStringLiteral("bs")},   {19, QStringLiteral("bg")},
        {32, QStringLiteral("ca")},   {65, QStringLiteral("ceb")},  {95, QStringLiteral("ny")},
        {66, QStringLiteral("co")},   {33, QStringLiteral("hr")},   {23, QStringLiteral("cs")},
        {21, QStringLiteral("da")},   {17, QStringLiteral("nl")},   {67, QStringLiteral("eo")},
        {20, QStringLiteral("et")},   {68, QStringLiteral("tl")},   {22, QStringLiteral("fi")},
        {8, QStringLiteral("fr")},    {69, QStringLiteral("fy")},   {70, QStringLiteral("gl")},
        {71, QStringLiteral("ka")},   {14, QStringLiteral("de")},   {16, QStringLiteral("el")},
        {72, QStringLiteral("gu")},   {35, QStringLiteral("ht")},   {73, QStringLiteral("ha")},
        {74, QStringLiteral("haw")},  {36, QStringLiteral("iw")},   {37, QStringLiteral("hi")},
        {114, QStringLiteral("hmn")}, {27, QStringLiteral("hu")},   {75, QStringLiteral("is")},
        {76, QStringLiteral("ig")},   {29, QStringLiteral("id")},   {77, QStringLiteral("ga")},
        {15, QStringLiteral("it")},   {6, QStringLiteral("ja")},    {78, QStringLiteral("jw")},
        {79, QStringLiteral("kn")},   {80, QStringLiteral("kk")},   {81, QStringLiteral("km")},
        {7, QStringLiteral("ko")},    {82, QStringLiteral("ku")},   {83, QStringLiteral("ky")},
        {84, QStringLiteral("lo")},   {85, QStringLiteral("la")},   {41, QStringLiteral("lv")},
        {42, QStringLiteral("lt")},   {86, QStringLiteral("lb")},   {87, QStringLiteral("mk")},
        {88, QStringLiteral("mg")},   {43, QStringLiteral("ms")},   {89, QStringLiteral("ml")},
        {44, QStringLiteral("mt")},   {90, QStringLiteral("mi")},   {91, QStringLiteral("mr")},
        {92, QStringLiteral("mn")},   {93, QStringLiteral("my")},   {94, QStringLiteral("ne")},
        {45, QStringLiteral("no")},   {96, QStringLiteral("ps")},   {46, QStringLiteral("fa")},
        {18, QStringLiteral("pl")},   {13, QStringLiteral("pt")},   {97, QStringLiteral("pa")},
        {24, QStringLiteral("ro")},   {12, QStringLiteral("ru")},   {98, QStringLiteral("sm")},
        {99, QStringLiteral("gd")},   {115, QStringLiteral("sr")},  {100, QStringLiteral("st")},
        {101, QStringLiteral("sn")},  {102, QStringLiteral("sd")},  {103, QStringLiteral("si")},
        {50, QStringLiteral("sk")},   {25, QStringLiteral("sl")},   {104, QStringLiteral("so")},
        {9, QStringLiteral("es")},    {105, QStringLiteral("su")},  {39, QStringLiteral("sw")},
        {26, QStringLiteral("sv")},   {106, QStringLiteral("tg")},  {107, QStringLiteral("ta")},
        {108, QStringLiteral("te")},  {10, QStringLiteral("th")},   {53, QStringLiteral("tr")},
        {54, QStringLiteral("uk")},   {55, QStringLiteral("ur")},   {109, QStringLiteral("uz")},
        {28, QStringLiteral("vi")},   {56, QStringLiteral("cy")},   {110, QStringLiteral("xh")},
        {111, QStringLiteral("yi")},  {112, QStringLiteral("yo")},  {113, QStringLiteral("zu")},
    });
}

void GoogleTranslate::ocr(const QImage &image, TranslateLanguage from, TranslateLanguage to,
                          OCRCompletion completion)
{
    if (image.isNull()) {
        completion(std::nullopt, emptyImageError());
        return;
    }
    youdao()->ocr(image, from, to, std::move(completion));
}
