// Texts that would work on a terminal if a message echoed them as they are: controls that move
// the cursor or clear the screen, characters that turn the line around, bytes of no character.
// Each with the way both programs' messages show it, between the quotes.
#pragma once

#include <string>
#include <vector>

namespace lunisolar::testing {

struct HostileInput {
    const char* name;
    std::string text;
    std::string shown;  // between the quotes of the message
};

inline std::vector<HostileInput> hostile_inputs() {
    std::string overrides;
    std::string overrides_shown;
    for (int i = 0; i < 20; ++i) overrides += "\u202E";
    for (int i = 0; i < 14; ++i) overrides_shown += R"(\xE2\x80\xAE)";
    return {
        {"Escape", "\x1B[2J", R"(\x1B[2J)"},
        {"ControlSequenceIntroducer",
         "\xC2\x9B"
         "2J",
         R"(\xC2\x9B2J)"},
        {"NextLine", "a\xC2\x85z", R"(a\xC2\x85z)"},
        {"Delete", "a\x7Fz", R"(a\x7Fz)"},
        {"CarriageReturn", "a\rz", R"(a\x0Dz)"},
        {"VerticalTab", "a\vz", R"(a\x0Bz)"},
        {"RightToLeftOverride", "\u202E1202", R"(\xE2\x80\xAE1202)"},
        {"Isolates", "a\u2067b\u2069", R"(a\xE2\x81\xA7b\xE2\x81\xA9)"},
        {"Marks", "\u200E\u200F\u061C", R"(\xE2\x80\x8E\xE2\x80\x8F\xD8\x9C)"},
        {"OverlongCsi", "\xE0\x82\x9B", R"(\xE0\x82\x9B)"},
        {"Surrogate", "\xED\xA0\x80", R"(\xED\xA0\x80)"},
        {"NoUtf8", "\xFF\xFE", R"(\xFF\xFE)"},
        {"Quote", "a\"b\\", R"(a\"b\\)"},
        {"Hangul", "정월", "정월"},
        // Cut after 40 bytes: at the first character that starts there or past it.
        {"LongOverrides", overrides, overrides_shown + "..."},
    };
}

}  // namespace lunisolar::testing
