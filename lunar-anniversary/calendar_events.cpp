#include "calendar_events.h"

#include <lunisolar/calendar.h>

#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>

#include "texts.h"

namespace lunar_anniversary {

std::string event_uid(const Anniversary& anniversary, int lunar_year) {
    const Customs& customs = anniversary.customs;
    if (!anniversary.key.empty()) {
        // The key's characters are those of a UID's text as they are; the year is last, four
        // digits, so that no two keys and years give one UID.
        std::string uid = "lunar-anniversary-key-" + anniversary.key + '-';
        append_number(uid, lunar_year);
        return uid + "@korean-lunisolar.invalid";
    }
    std::string key = anniversary.title;
    key += '\x1f';
    append_number(key, anniversary.month);
    key += '\x1f';
    append_number(key, anniversary.day);
    if (anniversary.leap) key += customs.keep_leap ? "\x1fleap\x1fkeep-leap" : "\x1fleap";
    if (anniversary.day == 30) {
        key += customs.short_month == ShortMonth::last ? "\x1fshort-month=last"
                                                       : "\x1fshort-month=next";
    }
    if (anniversary.eve)
        key +=
            "\x1f"
            "eve";
    // 64-bit FNV-1a: a few lines, the same on every machine.
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const char c : key) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3;
    }
    std::array<char, 16> hex{};
    const auto [end, ec] = std::to_chars(hex.data(), hex.data() + hex.size(), hash, 16);
    std::string uid = "lunar-anniversary-";
    append_number(uid, lunar_year);
    uid += '-';
    uid.append(static_cast<std::size_t>(hex.data() + hex.size() - end), '0');
    uid.append(hex.data(), end);
    return uid + "@korean-lunisolar.invalid";
}

std::string event_description(const Event& event) {
    const lunisolar::LunarDate kept = event.occurrence.kept;
    std::string description = fill(
        lunisolar::is_computed(kept)
            // TRANSLATORS: the lunar date an event is kept on, as 2033-11L-01 gives it (L: leap
            // month), of a year after 2050, which KASI has not published and which is computed.
            ? tr("lunar {date} (computed)")
            // TRANSLATORS: the lunar date an event is kept on, as 2033-11L-01 gives it (L: leap
            // month).
            : tr("lunar {date}"),
        {{"date", lunar_date_text(kept)}});
    if (event.occurrence.moved()) {
        description += '\n';
        description += custom_text(*event.anniversary, event.occurrence);
    }
    return description;
}

EventTexts event_texts(const Event& event) {
    return {.uid = event_uid(*event.anniversary, event.occurrence.lunar_year),
            .summary = shown_title(*event.anniversary),
            .description = event_description(event)};
}

lunisolar::ical::AllDayEvent all_day_event(const Event& event, const EventTexts& texts,
                                           std::span<const std::chrono::minutes> reminders) {
    return {.uid = texts.uid,
            .day = days_of(event.occurrence.solar),
            .summary = texts.summary,
            .description = texts.description,
            .transparent = true,
            .category = "ANNIVERSARY",
            .reminders = reminders};
}

const char* default_calendar_name() {
    // TRANSLATORS: the name of the anniversaries' calendar in calendar applications.
    return tr("Lunar anniversaries");
}

}  // namespace lunar_anniversary
