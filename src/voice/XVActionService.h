#pragma once

#include <QtGlobal>

// Chooses the recognition engine of a session.
class XVActionService
{
public:
    XVActionService() = delete;

    // The engine number for the recognition language and the client's location, also stored as
    // the language manager's `asrLanguageType` (which picks the language-code column):
    //   simplified Chinese, the Min, Shanghai and Sichuan dialects, English: 3 in China, else 4;
    //   traditional Chinese, Cantonese: 1 in China, else 0; any other language: 0.
    // The client is in China when its location text begins with "中国".
    static qint64 getASRLanguageType();
};
