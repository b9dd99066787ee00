#pragma once

#include "platform/locale/PreferredLanguages.h"

// The user's preferred languages as the test sets them.
class FakePreferredLanguages final : public PreferredLanguages
{
public:
    explicit FakePreferredLanguages(QStringList preferred = {QStringLiteral("zh-Hans-CN")})
        : languages(std::move(preferred))
    {}
    QStringList preferredLanguages() const override { return languages; }

    QStringList languages;
};
