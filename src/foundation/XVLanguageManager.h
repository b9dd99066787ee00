#pragma once

#include "foundation/LanguageModel.h"

#include <QList>
#include <QStringList>
#include <QVariantMap>
#include <atomic>
#include <optional>

class UserDefaults;

// The language and key settings (interface language, recognition language, translation target,
// web-search engine, M-key function, paste command, recognition engine number) and the fixed
// tables behind them.
//
// A stored index that lies outside its table reads as 0, so no code ever indexes past a table.
// Main thread only.
class XVLanguageManager
{
public:
    static XVLanguageManager *sharedXVLanguageManager();

    // Reads the stored indexes and starts observing "HadMagnifierSwitchChangeNotifation". A null
    // store means the standard one, looked up on every use.
    explicit XVLanguageManager(UserDefaults *defaults = nullptr);
    ~XVLanguageManager();
    XVLanguageManager(const XVLanguageManager &) = delete;
    XVLanguageManager &operator=(const XVLanguageManager &) = delete;

    // Stored settings: the setters write their key and synchronise on every call.
    uint uiLanguageIndex() const { return m_uiLanguageIndex.load(); }
    void setUiLanguageIndex(uint index);
    uint audioLanguageIndex() const { return m_audioLanguageIndex; }
    void setAudioLanguageIndex(uint index);
    uint toLanguageIndex() const { return m_toLanguageIndex; }
    void setToLanguageIndex(uint index);
    // 0 Baidu, 1 Google, 2 Yahoo.
    uint searchEngineTag() const { return m_searchEngineTag; }
    void setSearchEngineTag(uint tag);
    uint mKeyIndex() const { return m_mKeyIndex; }
    void setMKeyIndex(uint index);
    uint copyCmdIndex() const { return m_copyCmdIndex; }
    void setCopyCmdIndex(uint index);

    // Memory only.
    uint wordInputTag() const { return m_wordInputTag; }
    void setWordInputTag(uint tag) { m_wordInputTag = tag; }
    // The recognition engine number (0 system, 1 iFlytek, 2 relay, 3 and 4 AIUI).
    int asrLanguageType() const { return m_asrLanguageType; }
    void setAsrLanguageType(int type) { m_asrLanguageType = type; }
    bool isInternational() const { return m_isInternational; }
    void setIsInternational(bool on) { m_isInternational = on; }

    // The fixed tables, a new copy on every call. Language names are in the interface language
    // of the moment.
    QList<QVariantMap> getUILanguageDicList() const; // {"title", "code"}
    QList<LanguageModel> audioAsrArray() const;
    QList<LanguageModel> baiduTranslateArray() const;

    // Display names in index order, rebuilt on every call.
    QStringList uiLanguageArray() const;
    QStringList asrLanguageArray() const;
    QStringList toLanguageArray() const;

    // Display names in index order, built on the first call and kept until the interface
    // language changes.
    QStringList mKeyArray();
    QStringList deviceTypeArray();
    QStringList searchEngineArray();

    QString readUILanguageCode() const;
    // Right to left for the interface languages read from the right (Arabic, Persian).
    Qt::LayoutDirection readUILayoutDirection() const;
    // Lays the application out in the direction of the interface language: every window and
    // pop-up list, those already open included, reads right to left in Arabic and Persian. The
    // shared manager does this when it is made and whenever the interface language is set.
    void applyUILayoutDirection() const;
    // The code of the recognition language for the current engine number.
    QString readAudioLanguageCode() const;
    QString readToLanguageCode() const;
    QString readUILanguageName() const;
    QString readAudioLanguageName() const;
    QString readToLanguageName() const;

    // Rebuilds the interface, recognition and target name lists in the current interface
    // language (run when "HadMagnifierSwitchChangeNotifation" is posted).
    void initLanguageArray();

    static constexpr int uiLanguageCount = 19;
    static constexpr int audioLanguageCount = 21;
    static constexpr int toLanguageCount = 20;

private:
    UserDefaults *store() const;
    void storeIndex(const char *key, uint value);
    QString localized(const QString &source) const;

    UserDefaults *m_defaults;
    bool m_isApplicationLanguage = false; // the shared manager's language is the application's
    quint64 m_observer = 0;
    // Read by the localisation lookup from any thread.
    std::atomic<uint> m_uiLanguageIndex{0};
    uint m_audioLanguageIndex = 0;
    uint m_toLanguageIndex = 2;
    uint m_searchEngineTag = 0;
    uint m_mKeyIndex = 0;
    uint m_copyCmdIndex = 0;
    uint m_wordInputTag = 0;
    int m_asrLanguageType = 0;
    bool m_isInternational = false;
    QStringList m_uiLanguageArray;
    QStringList m_asrLanguageArray;
    QStringList m_toLanguageArray;
    std::optional<QStringList> m_mKeyArray;
    std::optional<QStringList> m_deviceTypeArray;
    std::optional<QStringList> m_searchEngineArray;
};
