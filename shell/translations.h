// The language of the programs that speak the locale's (the converters do not): their one
// message catalogue, the text domain korean-lunisolar, found beside the program, and the
// patterns their texts are made from, in which "{name}" stands for a value that fills it.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace lunisolar::translations {

// The text domain of every program's messages.
inline constexpr const char* text_domain = "korean-lunisolar";

// Makes the program speak the locale's language (LC_ALL, LC_MESSAGES, LANG, as gettext reads
// them), with the message catalogues under `locale_directory`, their texts in UTF-8. The
// programs write UTF-8 alone: a locale of another character set (ko_KR.EUC-KR) would get the
// system's own texts (strerror's) in that set among them, so it is refused. Empty when the
// locale is taken; else the refusal, one line in ASCII, and the locale is left at C.
[[nodiscard]] std::string use_locale(const char* locale_directory);

// The message catalogues of the program: under the data directory beside its own folder, so
// that a build tree's program finds the build tree's catalogues and an installed one those of
// its prefix.
std::string installed_locale_directory();

// `pattern` with each "{name}" of `values` replaced by its value; other braces stay as they are.
std::string fill(std::string_view pattern,
                 std::initializer_list<std::pair<std::string_view, std::string_view>> values);

}  // namespace lunisolar::translations
