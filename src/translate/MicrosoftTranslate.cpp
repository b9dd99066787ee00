#include "translate/MicrosoftTranslate.h"

#include "foundation/net/XVHttpRequestManager.h"
#include "translate/XVMicrosoftTransNetScene.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// The scene with the source the caller chose instead of the voice recognition language, which
// has nothing to do with a text typed into the panel.
class EngineScene : public XVMicrosoftTransNetScene
{
public:
    EngineScene(XVLanguageManager *languages, QString sourceCode)
        : XVMicrosoftTransNetScene(languages)
        , m_sourceCode(std::move(sourceCode))
    {}

protected:
    QString sourceLanguageCode() const override { return m_sourceCode; }

private:
    QString m_sourceCode;
};

} // namespace

MicrosoftTranslate::MicrosoftTranslate(XVHttpRequestManager *manager, XVLanguageManager *languages)
    : m_manager(manager)
    , m_languages(languages)
{}

Translate::LanguageTable MicrosoftTranslate::supportLanguagesDictionary() const
{
    return *LanguageTable::initWithKeysAndObjects({
        {0, QStringLiteral("")},          {1, QStringLiteral("zh-Hans")},
        {2, QStringLiteral("zh-Hant")},   {5, QStringLiteral("en")},
        {11, QStringLiteral("ar")},       {20, QStringLiteral("et")},
        {19, QStringLiteral("bg")},       {18, QStringLiteral("pl")},
        {21, QStringLiteral("da")},       {14, QStringLiteral("de")},
        {12, QStringLiteral("ru")},       {8, QStringLiteral("fr")},
        {22, QStringLiteral("fi")},       {7, QStringLiteral("ko")},
        {17, QStringLiteral("nl")},       {23, QStringLiteral("cs")},
        {13, QStringLiteral("pt")},       {6, QStringLiteral("ja")},
        {26, QStringLiteral("sv")},       {25, QStringLiteral("sl")},
        {10, QStringLiteral("th")},       {9, QStringLiteral("es")},
        {16, QStringLiteral("el")},       {27, QStringLiteral("hu")},
        {15, QStringLiteral("it")},       {28, QStringLiteral("vi")},
        {3, QStringLiteral("yue")},       {24, QStringLiteral("ro")},
        {30, QStringLiteral("af")},       {62, QStringLiteral("bn")},
        {31, QStringLiteral("bs")},       {32, QStringLiteral("ca")},
        {33, QStringLiteral("hr")},       {34, QStringLiteral("fj")},
        {68, QStringLiteral("fil")},      {35, QStringLiteral("ht")},
        {36, QStringLiteral("he")},       {37, QStringLiteral("hi")},
        {38, QStringLiteral("mww")},      {75, QStringLiteral("is")},
        {29, QStringLiteral("id")},       {39, QStringLiteral("sw")},
        {40, QStringLiteral("tlh")},      {41, QStringLiteral("lv")},
        {42, QStringLiteral("lt")},       {88, QStringLiteral("mg")},
        {43, QStringLiteral("ms")},       {44, QStringLiteral("mt")},
        {45, QStringLiteral("nb")},       {46, QStringLiteral("fa")},
        {47, QStringLiteral("otq")},      {98, QStringLiteral("sm")},
        {115, QStringLiteral("sr-Cyrl")}, {50, QStringLiteral("sk")},
        {51, QStringLiteral("ty")},       {107, QStringLiteral("ta")},
        {108, QStringLiteral("te")},      {52, QStringLiteral("to")},
        {53, QStringLiteral("tr")},       {54, QStringLiteral("uk")},
        {55, QStringLiteral("ur")},       {56, QStringLiteral("cy")},
        {57, QStringLiteral("yua")},
    });
}

void MicrosoftTranslate::translate(const QString &text, TranslateLanguage from,
                                   TranslateLanguage to, TranslateCompletion completion)
{
    if (text.isEmpty()) {
        completion(std::nullopt, emptyTextError());
        return;
    }
    const std::optional<QString> toCode = languageStringFromEnum(to);
    if (!toCode) {
        completion(std::nullopt, unsupportedLanguageError(to));
        return;
    }
    auto scene = std::make_shared<EngineScene>(m_languages,
                                               languageStringFromEnum(from).value_or(QString()));
    scene->setAssignLanguageCode(*toCode);
    const QJsonArray body{QJsonObject{{QStringLiteral("Text"), text}}};
    scene->setMyRequestBody(QJsonDocument(body).toJson(QJsonDocument::Compact));

    XVHttpRequestManager *manager =
        m_manager ? m_manager : XVHttpRequestManager::sharedXVHttpRequestManager();
    manager->httpRequestWithScene(scene, [text, from, to, completion](bool success,
                                                                      const QVariant &value) {
        if (!success) {
            qInfo().noquote() << QStringLiteral("文本翻译失败！");
            completion(std::nullopt,
                       TranslateError::errorWithType(TranslateErrorTypeRequest,
                                                     XVHttpRequestManager::failureReason(value)));
            return;
        }
        if (value.typeId() != QMetaType::QString) {
            // A reply without a translation text is no translation.
            completion(std::nullopt,
                       TranslateError::errorWithType(TranslateErrorTypeApi,
                                                     QStringLiteral("no translation text")));
            return;
        }
        TranslateResult result;
        result.text = text;
        result.from = from;
        result.to = to;
        result.normalResults = QStringList{value.toString()};
        result.raw = value;
        completion(result, std::nullopt);
    });
}
