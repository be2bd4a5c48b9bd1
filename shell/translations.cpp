#include "translations.h"

#include <libintl.h>
#include <unistd.h>

#include <clocale>

#include "locale_paths.h"

namespace lunisolar::translations {

void use_locale(const char* locale_directory) {
    std::setlocale(LC_ALL, "");  // NOLINT(concurrency-mt-unsafe): before any thread
    bindtextdomain(text_domain, locale_directory);
    bind_textdomain_codeset(text_domain, "UTF-8");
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
