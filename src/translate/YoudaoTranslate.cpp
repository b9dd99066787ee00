#include "translate/YoudaoTranslate.h"

Translate::LanguageTable YoudaoTranslate::supportLanguagesDictionary() const
{
    // Every value but Traditional and Classical Chinese, Slovenian, Hmong and plain Serbian.
    return *LanguageTable::initWithKeysAndObjects({
        {0, QStringLiteral("auto")},     {1, QStringLiteral("zh-CHS")},
        {5, QStringLiteral("en")},       {3, QStringLiteral("yue")},
        {6, QStringLiteral("ja")},       {7, QStringLiteral("ko")},
        {8, QStringLiteral("fr")},       {9, QStringLiteral("es")},
        {13, QStringLiteral("pt")},      {15, QStringLiteral("it")},
        {12, QStringLiteral("ru")},      {28, QStringLiteral("vi")},
        {14, QStringLiteral("de")},      {11, QStringLiteral("ar")},
        {29, QStringLiteral("id")},      {30, QStringLiteral("af")},
        {31, QStringLiteral("bs")},      {19, QStringLiteral("bg")},
        {32, QStringLiteral("ca")},      {33, QStringLiteral("hr")},
        {23, QStringLiteral("cs")},      {21, QStringLiteral("da")},
        {17, QStringLiteral("nl")},      {20, QStringLiteral("et")},
        {34, QStringLiteral("fj")},      {22, QStringLiteral("fi")},
        {16, QStringLiteral("el")},      {35, QStringLiteral("ht")},
        {36, QStringLiteral("he")},      {37, QStringLiteral("hi")},
        {38, QStringLiteral("mww")},     {27, QStringLiteral("hu")},
        {39, QStringLiteral("sw")},      {40, QStringLiteral("tlh")},
        {41, QStringLiteral("lv")},      {42, QStringLiteral("lt")},
        {43, QStringLiteral("ms")},      {44, QStringLiteral("mt")},
        {45, QStringLiteral("no")},      {46, QStringLiteral("fa")},
        {18, QStringLiteral("pl")},      {47, QStringLiteral("otq")},
        {24, QStringLiteral("ro")},      {48, QStringLiteral("sr-Cyrl")},
        {49, QStringLiteral("sr-Latn")}, {50, QStringLiteral("sk")},
        {26, QStringLiteral("sv")},      {51, QStringLiteral("ty")},
        {10, QStringLiteral("th")},      {52, QStringLiteral("to")},
        {53, QStringLiteral("tr")},      {54, QStringLiteral("uk")},
        {55, QStringLiteral("ur")},      {56, QStringLiteral("cy")},
        {57, QStringLiteral("yua")},     {58, QStringLiteral("sq")},
        {59, QStringLiteral("am")},      {60, QStringLiteral("hy")},
        {61, QStringLiteral("az")},      {62, QStringLiteral("bn")},
        {63, QStringLiteral("eu")},      {64, QStringLiteral("be")},
        {65, QStringLiteral("ceb")},     {66, QStringLiteral("co")},
        {67, QStringLiteral("eo")},      {68, QStringLiteral("tl")},
        {69, QStringLiteral("fy")},      {70, QStringLiteral("gl")},
        {71, QStringLiteral("ka")},      {72, QStringLiteral("gu")},
        {73, QStringLiteral("ha")},      {74, QStringLiteral("haw")},
        {75, QStringLiteral("is")},      {76, QStringLiteral("ig")},
        {77, QStringLiteral("ga")},      {78, QStringLiteral("jw")},
        {79, QStringLiteral("kn")},      {80, QStringLiteral("kk")},
        {81, QStringLiteral("km")},      {82, QStringLiteral("ku")},
        {83, QStringLiteral("ky")},      {84, QStringLiteral("lo")},
        {85, QStringLiteral("la")},      {86, QStringLiteral("lb")},
        {87, QStringLiteral("mk")},      {88, QStringLiteral("mg")},
        {90, QStringLiteral("mi")},      {89, QStringLiteral("ml")},
        {91, QStringLiteral("mr")},      {92, QStringLiteral("mn")},
        {93, QStringLiteral("my")},      {94, QStringLiteral("ne")},
        {95, QStringLiteral("ny")},      {96, QStringLiteral("ps")},
        {97, QStringLiteral("pa")},      {98, QStringLiteral("sm")},
        {99, QStringLiteral("gd")},      {100, QStringLiteral("st")},
        {101, QStringLiteral("sn")},     {102, QStringLiteral("sd")},
        {103, QStringLiteral("si")},     {104, QStringLiteral("so")},
        {105, QStringLiteral("su")},     {106, QStringLiteral("tg")},
        {107, QStringLiteral("ta")},     {108, QStringLiteral("te")},
        {109, QStringLiteral("uz")},     {110, QStringLiteral("xh")},
        {111, QStringLiteral("yi")},     {112, QStringLiteral("yo")},
        {113, QStringLiteral("zu")},
    });
}

void YoudaoTranslate::audio(const QString &text, TranslateLanguage, AudioCompletion completion)
{
    if (text.isEmpty()) {
        completion(QString(), emptyAudioTextError());
        return;
    }
    completion(QString(),
               TranslateError::errorWithType(TranslateErrorTypeUnsupportLanguage,
                                             QStringLiteral("有道翻译不支持获取该语言音频")));
}
