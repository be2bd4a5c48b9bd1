// The characters that show nothing, by which a title is blank, are Unicode's White_Space and
// Default_Ignorable_Code_Point as ICU has them: every code point is held to ICU's properties, and
// the ranges of the table are printed, to be taken into titles.cpp, when they differ.
#include <gtest/gtest.h>
#include <unicode/uchar.h>

#include <cstdint>
#include <ios>
#include <sstream>

#include "titles.h"

namespace lunar_anniversary {
namespace {

bool shows_nothing_by_icu(char32_t c) {
    const auto code_point = static_cast<UChar32>(c);
    return u_hasBinaryProperty(code_point, UCHAR_WHITE_SPACE) != 0 ||
           u_hasBinaryProperty(code_point, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) != 0;
}

// ICU's ranges, as titles.cpp writes them.
std::string icu_table() {
    std::ostringstream table;
    table << std::hex << std::uppercase;
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        if (!shows_nothing_by_icu(c)) continue;
        char32_t last = c;
        while (last < 0x10FFFF && shows_nothing_by_icu(last + 1)) ++last;
        table << "{0x" << static_cast<std::uint32_t>(c) << ", 0x"
              << static_cast<std::uint32_t>(last) << "},\n";
        c = last;
    }
    return table.str();
}

TEST(AnniversaryTitles, ShowNothingAsUnicodesWhiteSpaceAndDefaultIgnorableByIcu) {
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        if (shows_nothing(c) != shows_nothing_by_icu(c)) {
            FAIL() << "U+" << std::hex << std::uppercase << static_cast<std::uint32_t>(c)
                   << " differs from ICU " << U_UNICODE_VERSION << ", whose table is:\n"
                   << icu_table();
        }
    }
}

}  // namespace
}  // namespace lunar_anniversary
