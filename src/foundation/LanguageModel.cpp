#include "foundation/LanguageModel.h"

LanguageModel LanguageModel::initWithLanguage(const QString &language, const QString &system,
                                              const QString &aiui, const QString &ifly,
                                              const QString &google)
{
    LanguageModel m;
    m.m_language = language;
    m.m_system = system;
    m.m_aiui = aiui;
    m.m_ifly = ifly;
    m.m_google = google;
    return m;
}

LanguageModel LanguageModel::initWithLanguageBaidu(const QString &language, const QString &baidu)
{
    LanguageModel m;
    m.m_language = language;
    m.m_baidu = baidu;
    return m;
}

LanguageModel LanguageModel::initWithLanguageSystem(const QString &language, const QString &system)
{
    LanguageModel m;
    m.m_language = language;
    m.m_system = system;
    return m;
}
