#include "support/page_rules.h"

#include <algorithm>
#include <array>
#include <vector>

namespace lunisolar::testing {
namespace {

constexpr std::array<std::string_view, 5> references = {"&amp;", "&lt;", "&gt;", "&quot;", "&#39;"};
constexpr std::array<std::string_view, 3> void_elements = {"meta", "br", "link"};

std::string at(std::size_t offset) { return " at byte " + std::to_string(offset); }

// Empty when every '&' of `text` (from `offset` in the page) starts a reference.
std::string check_references(std::string_view text, std::size_t offset) {
    for (std::size_t k = text.find('&'); k != std::string_view::npos; k = text.find('&', k + 1)) {
        const std::string_view rest = text.substr(k);
        if (std::ranges::none_of(references,
                                 [rest](std::string_view r) { return rest.starts_with(r); })) {
            return "an '&' that starts no reference" + at(offset + k);
        }
    }
    return {};
}

}  // namespace

std::string check_page_markup(std::string_view page) {
    std::vector<std::string> open;
    std::size_t i = 0;
    while (i < page.size()) {
        const std::size_t tag = page.find_first_of("<>", i);
        const std::string_view text =
            page.substr(i, tag == std::string_view::npos ? std::string_view::npos : tag - i);
        if (std::string fault = check_references(text, i); !fault.empty()) return fault;
        if (tag == std::string_view::npos) break;
        if (page[tag] == '>') return "a '>' in text" + at(tag);
        const std::size_t end = page.find('>', tag);
        if (end == std::string_view::npos) return "a tag that does not end" + at(tag);
        const std::string_view inside = page.substr(tag + 1, end - tag - 1);
        i = end + 1;
        if (inside.find('<') != std::string_view::npos) return "a '<' in a tag" + at(tag);
        if (std::ranges::count(inside, '"') % 2 != 0) return "an unquoted value" + at(tag);
        if (std::string fault = check_references(inside, tag + 1); !fault.empty()) return fault;
        if (inside.starts_with("!DOCTYPE ")) continue;
        if (inside.starts_with('/')) {
            if (open.empty() || open.back() != inside.substr(1)) {
                return "</" + std::string(inside.substr(1)) + "> closes " +
                       (open.empty() ? std::string("nothing") : "<" + open.back() + ">") + at(tag);
            }
            open.pop_back();
            continue;
        }
        const std::string name(inside.substr(0, inside.find(' ')));
        if (name.empty()) return "a tag without a name" + at(tag);
        // Every value in double quotes: a name, '=' and a quote.
        for (std::size_t k = inside.find('='); k != std::string_view::npos;
             k = inside.find('=', inside.find('"', k + 2) + 1)) {
            if (k + 1 >= inside.size() || inside[k + 1] != '"') {
                return "an unquoted value" + at(tag);
            }
        }
        if (std::ranges::find(void_elements, name) != void_elements.end()) continue;
        if (name == "style") {
            const std::size_t close = page.find("</style>", i);
            if (close == std::string_view::npos) return "a style sheet that does not end";
            i = close;
        }
        open.push_back(name);
    }
    if (!open.empty()) return "<" + open.back() + "> left open";
    return {};
}

}  // namespace lunisolar::testing
