#pragma once

#include <QString>

// One language row: its display name and its code for each recognition engine or for the
// translation service. Unused codes are empty.
class LanguageModel
{
public:
    LanguageModel() = default;

    // A recognition-language row.
    static LanguageModel initWithLanguage(const QString &language, const QString &system,
                                          const QString &aiui, const QString &ifly,
                                          const QString &google);
    // A translation-target row.
    static LanguageModel initWithLanguageBaidu(const QString &language, const QString &baidu);
    static LanguageModel initWithLanguageSystem(const QString &language, const QString &system);

    QString language() const { return m_language; }
    QString system() const { return m_system; }
    QString aiui() const { return m_aiui; }
    QString ifly() const { return m_ifly; }
    QString google() const { return m_google; }
    QString baidu() const { return m_baidu; }

    void setLanguage(const QString &v) { m_language = v; }
    void setSystem(const QString &v) { m_system = v; }
    void setAiui(const QString &v) { m_aiui = v; }
    void setIfly(const QString &v) { m_ifly = v; }
    void setGoogle(const QString &v) { m_google = v; }
    void setBaidu(const QString &v) { m_baidu = v; }

private:
    QString m_language;
    QString m_system;
    QString m_aiui;
    QString m_ifly;
    QString m_google;
    QString m_baidu;
};
