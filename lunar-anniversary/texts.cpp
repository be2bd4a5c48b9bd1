#include "texts.h"

#include <libintl.h>

#include "translations.h"

namespace lunar_anniversary {
using lunisolar::translations::text_domain;

const char* tr(const char* message) { return dgettext(text_domain, message); }

const char* ntr(const char* one, const char* many, long long n) {
    // Counts past an unsigned long's are many in every language.
    const auto count = n < 0 || n > 1'000'000'000 ? 1'000'000'000UL : static_cast<unsigned long>(n);
    return dngettext(text_domain, one, many, count);
}

}  // namespace lunar_anniversary
