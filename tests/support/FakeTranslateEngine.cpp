#include "support/FakeTranslateEngine.h"

#include "translate/BaiduTranslate.h"

Translate::LanguageTable FakeTranslateEngine::supportLanguagesDictionary() const
{
    return BaiduTranslate().supportLanguagesDictionary();
}
