#pragma once

#include "foundation/DarkModeManager.h"
#include "platform/Platform.h"
#include "support/FakeAppearanceSource.h"

// The appearance the panel's views follow in these tests: a fake source behind the shared
// DarkModeManager, light at first. Call before any view is built.
inline FakeAppearanceSource *viewTestAppearance()
{
    static FakeAppearanceSource *fake = [] {
        auto owned = std::make_unique<FakeAppearanceSource>();
        FakeAppearanceSource *source = owned.get();
        Platform::install<AppearanceSource>(std::move(owned));
        DarkModeManager::shared();
        return source;
    }();
    return fake;
}
