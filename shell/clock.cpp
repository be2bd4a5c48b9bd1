#include "clock.h"

#include <cstdlib>
#include <ctime>

namespace lunisolar::shell {

Clock process_clock() {
    const auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    const char* source_date_epoch =
        std::getenv("SOURCE_DATE_EPOCH");  // NOLINT(concurrency-mt-unsafe)
    return {.source_date_epoch = source_date_epoch != nullptr
                                     ? std::optional<std::string>(source_date_epoch)
                                     : std::nullopt,
            .now = now,
            .local_today = std::chrono::year{local.tm_year + 1900} /
                           std::chrono::month{static_cast<unsigned>(local.tm_mon + 1)} /
                           std::chrono::day{static_cast<unsigned>(local.tm_mday)}};
}

std::chrono::sys_seconds epoch_time(std::string_view text, Refusal refusal) {
    const auto seconds = decimal(text);
    if (!seconds || *seconds < 0 || *seconds > last_epoch_second) {
        throw bad_input(refusal(), {{"value", quoted(text)}});
    }
    return std::chrono::sys_seconds{std::chrono::seconds{*seconds}};
}

Moment moment_of(const Clock& clock, Refusal refusal) {
    if (!clock.source_date_epoch || clock.source_date_epoch->empty()) {
        return {.now = clock.now, .today = clock.local_today};
    }
    const std::chrono::sys_seconds now = epoch_time(*clock.source_date_epoch, refusal);
    return {.now = now, .today = std::chrono::floor<std::chrono::days>(now)};
}

}  // namespace lunisolar::shell
