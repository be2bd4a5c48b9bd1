// The texts that lunar-anniversary writes for people, in the language of the current locale
// through the package's message catalogue (the text domain korean-lunisolar), and the patterns
// they are made from: "{month}" and the like stand for the values that fill them. The dates,
// the TSV's fields and the UIDs never depend on the language.
#pragma once

#include "translations.h"

namespace lunar_anniversary {

// A message of the catalogue in the current locale's language, `message` itself when it has
// none; xgettext finds the calls by this name.
const char* tr(const char* message);

// The same for a text that counts `n` of something: `one` or `many` in English.
const char* ntr(const char* one, const char* many, long long n);

// The patterns' filling and the language's set-up, as every program that speaks the locale's
// has them.
using lunisolar::translations::fill;
using lunisolar::translations::installed_locale_directory;
using lunisolar::translations::use_locale;

}  // namespace lunar_anniversary
