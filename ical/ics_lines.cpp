// The writer's functions that need no libical: the programs link them in, the module too.
#include <cstddef>
#include <string>
#include <string_view>

#include "build_version.h"
#include "ics_text.h"

namespace lunisolar::ical {

void append_folded(std::string& out, std::string_view line) {
    constexpr std::size_t longest = 75;
    const auto inside_a_character = [&](std::size_t at) {
        return at < line.size() && (static_cast<unsigned char>(line[at]) & 0xC0U) == 0x80U;
    };
    std::size_t room = longest;
    while (line.size() > room) {
        std::size_t cut = room;
        while (cut > 0 && inside_a_character(cut)) --cut;
        if (cut == 0) cut = room;  // not UTF-8: cut by octets alone
        out.append(line.substr(0, cut));
        out += "\r\n ";
        line.remove_prefix(cut);
        room = longest - 1;
    }
    out.append(line);
    out += "\r\n";
}

std::string product_id(std::string_view program) {
    return "-//" + std::string(build::package) + "//" + std::string(program) + " " +
           std::string(build::major_minor) + "//EN";
}

}  // namespace lunisolar::ical
