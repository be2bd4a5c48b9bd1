// The patterns' filling, apart from the message catalogues: it needs nothing of the system, so
// that the web page's WebAssembly fills the programs' patterns with it too.
#include "translations.h"

namespace lunisolar::translations {

std::string fill(std::string_view pattern,
                 std::initializer_list<std::pair<std::string_view, std::string_view>> values) {
    std::string text;
    text.reserve(pattern.size() + 16);
    while (!pattern.empty()) {
        const std::size_t open = pattern.find('{');
        text.append(pattern.substr(0, open));
        if (open == std::string_view::npos) break;
        pattern.remove_prefix(open);
        const std::size_t close = pattern.find('}');
        bool replaced = false;
        if (close != std::string_view::npos) {
            const std::string_view name = pattern.substr(1, close - 1);
            for (const auto& [key, value] : values) {
                if (key == name) {
                    text.append(value);
                    pattern.remove_prefix(close + 1);
                    replaced = true;
                    break;
                }
            }
        }
        if (!replaced) {
            text += '{';
            pattern.remove_prefix(1);
        }
    }
    return text;
}

}  // namespace lunisolar::translations
