#include "translations.h"

#include <langinfo.h>
#include <libintl.h>
#include <unistd.h>

#include <clocale>
#include <string_view>

#include "locale_paths.h"

namespace lunisolar::translations {

std::string use_locale(const char* locale_directory) {
    std::setlocale(LC_ALL, "");  // NOLINT(concurrency-mt-unsafe): before any thread
    // The C and POSIX locales' character set is ASCII, which UTF-8 holds.
    const std::string_view ctype =
        std::setlocale(LC_CTYPE, nullptr);                  // NOLINT(concurrency-mt-unsafe)
    const std::string_view charset = nl_langinfo(CODESET);  // NOLINT(concurrency-mt-unsafe)
    if (charset != "UTF-8" && ctype != "C" && ctype != "POSIX") {
        std::string refusal = "the locale's character set, " + std::string(charset) +
                              ", is not UTF-8, which this program writes: set LC_ALL, LC_CTYPE "
                              "or LANG to a UTF-8 locale (C.UTF-8, ko_KR.UTF-8)";
        std::setlocale(LC_ALL, "C");  // NOLINT(concurrency-mt-unsafe)
        return refusal;
    }
    bindtextdomain(text_domain, locale_directory);
    bind_textdomain_codeset(text_domain, "UTF-8");
    return {};
}

std::string installed_locale_directory() {
    std::string self(4096, '\0');
    const ssize_t n = ::readlink("/proc/self/exe", self.data(), self.size() - 1);
    if (n <= 0) return build::locale_directory;
    self.resize(static_cast<std::size_t>(n));
    const std::size_t slash = self.rfind('/');
    if (slash == std::string::npos) return build::locale_directory;
    return self.substr(0, slash + 1) + build::locale_from_programs;
}

}  // namespace lunisolar::translations
