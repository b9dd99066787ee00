#pragma once

#include <QStringList>
#include <memory>

// The user's preferred languages, most preferred first, as language tags in the form
// "language[-Script]-REGION" ("zh-Hans-CN", "en-GB", "fr-FR"); the script appears only where the
// language is written in more than one (Chinese).
class PreferredLanguages
{
public:
    virtual ~PreferredLanguages() = default;
    virtual QStringList preferredLanguages() const = 0;
};
