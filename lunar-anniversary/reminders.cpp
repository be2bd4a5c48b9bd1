#include "reminders.h"

#include <algorithm>
#include <optional>

#include "input.h"

namespace lunar_anniversary {

ReminderFault read_reminders(std::string_view text, std::vector<std::chrono::minutes>& reminders) {
    using Kind = ReminderFault::Kind;
    if (text.empty()) return {.kind = Kind::empty};
    const long long longest = longest_reminder.count();
    while (true) {
        const std::size_t comma = text.find(',');
        const std::string_view item = text.substr(0, comma);
        // A time before the day: its number takes no sign.
        const bool digit_first = !item.empty() && item.front() >= '0' && item.front() <= '9';
        const auto value =
            digit_first ? lunisolar::shell::decimal(item.substr(0, item.size() - 1)) : std::nullopt;
        const char unit = item.empty() ? '\0' : item.back();
        if (!value || (unit != 'd' && unit != 'h' && unit != 'm')) {
            return {.kind = Kind::not_a_time, .item = item};
        }
        long long minutes = *value;
        if (unit == 'd') minutes = *value > longest ? longest + 1 : *value * 24 * 60;
        if (unit == 'h') minutes = *value > longest ? longest + 1 : *value * 60;
        if (minutes > longest) return {.kind = Kind::too_early, .item = item};
        const std::chrono::minutes before{minutes};
        if (std::find(reminders.begin(), reminders.end(), before) == reminders.end()) {
            reminders.push_back(before);
        }
        if (comma == std::string_view::npos) return {};
        text.remove_prefix(comma + 1);
    }
}

}  // namespace lunar_anniversary
