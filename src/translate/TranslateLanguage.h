#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

// A translation language, 0 to 115. 0 means automatic: detect the source language, or let the
// engine choose the target. Every engine maps these values to its own codes.
using TranslateLanguage = quint64;

inline constexpr TranslateLanguage TranslateLanguageAuto = 0;
inline constexpr TranslateLanguage TranslateLanguageCount = 116;

// The Chinese display name of a language; nothing for a value outside 0 to 115.
std::optional<QString> TranslateLanguageDisplayName(TranslateLanguage language);
