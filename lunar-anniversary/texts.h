// The texts that lunar-anniversary writes for people, in the language of the current locale
// through the package's message catalogue (the text domain korean-lunisolar), and the patterns
// they are made from: "{month}" and the like stand for the values that fill them. The dates,
// the TSV's fields and the UIDs never depend on the language.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace lunar_anniversary {

// A message of the catalogue in the current locale's language, `message` itself when it has
// none; xgettext finds the calls by this name.
const char* tr(const char* message);

// The same for a text that counts `n` of something: `one` or `many` in English.
const char* ntr(const char* one, const char* many, long long n);

// `pattern` with each "{name}" of `values` replaced by its value; other braces stay as they are.
std::string fill(std::string_view pattern,
                 std::initializer_list<std::pair<std::string_view, std::string_view>> values);

// Makes the program speak the locale's language, with the message catalogues under
// `locale_directory`.
void use_locale(const char* locale_directory);

// The message catalogues of the program: under the data directory beside its own folder, so
// that a build tree's program finds the build tree's catalogues and an installed one those of
// its prefix.
std::string installed_locale_directory();

}  // namespace lunar_anniversary
