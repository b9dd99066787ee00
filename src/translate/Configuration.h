#pragma once

#include "translate/TranslateLanguage.h"

#include <QString>
#include <optional>

// The translation panel's settings, each mirrored at once in the user defaults under a
// "configuration_" key so that it survives a restart.
class Configuration
{
public:
    static constexpr const char *AutoCopyKey = "configuration_auto_copy_translate_result";
    static constexpr const char *TranslateIdentifierKey = "configuration_translate_identifier";
    static constexpr const char *FromKey = "configuration_from";
    static constexpr const char *ToKey = "configuration_to";
    static constexpr const char *PinKey = "configuration_pin";
    static constexpr const char *FoldKey = "configuration_fold";
    static constexpr const char *LaunchAtStartupKey = "configuration_launch_at_startup";

    // The one instance, loaded from the standard user defaults on first use.
    static Configuration *shared();

    // Loads the stored settings from the standard user defaults (tests build their own).
    Configuration();
    Configuration(const Configuration &) = delete;
    Configuration &operator=(const Configuration &) = delete;

    bool autoCopyTranslateResult() const { return m_autoCopyTranslateResult; }
    void setAutoCopyTranslateResult(bool on);
    // The engine to use; nothing means the first engine.
    std::optional<QString> translateIdentifier() const { return m_translateIdentifier; }
    void setTranslateIdentifier(const std::optional<QString> &identifier);
    TranslateLanguage from() const { return m_from; }
    void setFrom(TranslateLanguage language);
    TranslateLanguage to() const { return m_to; }
    void setTo(TranslateLanguage language);
    bool isPin() const { return m_isPin; }
    void setIsPin(bool on);
    bool isFold() const { return m_isFold; }
    void setIsFold(bool on);

    // Stored only: the application's own launch at login is handled by the main window, and
    // there is no separate helper to register on Linux.
    bool launchAtStartup() const;
    void setLaunchAtStartup(bool on);
    bool automaticallyChecksForUpdates() const { return false; }
    void setAutomaticallyChecksForUpdates(bool) {}

private:
    void setup();

    bool m_autoCopyTranslateResult = false;
    std::optional<QString> m_translateIdentifier;
    TranslateLanguage m_from = TranslateLanguageAuto;
    TranslateLanguage m_to = TranslateLanguageAuto;
    bool m_isPin = false;
    bool m_isFold = false;
};
