#include "holiday_calendar.h"

#include <lunisolar/holidays.h>
#include <lunisolar/solar_terms.h>

#include <string_view>

#include "ics_text.h"
#include "month_grid.h"

namespace lunar_cal {

bool writes_calendars() { return true; }

namespace {

// What the summary does not tell: the name in the other language, the lunar date, the kind.
std::string holiday_description(const lunisolar::Holiday& holiday, const Texts& texts) {
    const auto names = {std::pair<std::string_view, std::string_view>{"korean", holiday.korean},
                        {"english", holiday.english}};
    std::string text = fill(texts.other_name, names);
    text += '\n';
    if (const std::optional<lunisolar::LunarDate> lunar = lunisolar::to_lunar(holiday.date)) {
        text += fill(texts.lunar_date, {{"date", lunisolar::month_view::lunar_text(*lunar)}});
        text += '\n';
    }
    const auto kind = static_cast<std::size_t>(holiday.kind);
    if (kind < texts.kinds.size()) text += texts.kinds[kind];
    return text;
}

}  // namespace

// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): from, then to
std::string holiday_calendar(int from, int to, const Texts& texts, std::chrono::sys_seconds stamp) {
    namespace ical = lunisolar::ical;
    std::string text;
    try {
        text = ical::calendar_start(ical::product_id("lunar-cal"), texts.calendar_name);
    } catch (const ical::WriterMissing& missing) {
        throw WriterMissing(missing.what());
    }
    for (int year = from; year <= to; ++year) {
        const lunisolar::HolidayList list = lunisolar::holidays(year);
        for (std::size_t k = 0; k < list.size(); ++k) {
            const lunisolar::Holiday& holiday = list[k];
            // Two holidays of one kind on one day (2025-05-05) are told apart by their order.
            std::size_t same = 1;
            for (std::size_t j = 0; j < k; ++j) {
                if (list[j].date == holiday.date && list[j].kind == holiday.kind) ++same;
            }
            std::string uid = lunisolar::month_view::solar_text(holiday.date);
            uid += '-';
            uid += lunisolar::to_string(holiday.kind);
            if (same > 1) uid += '-' + std::to_string(same);
            uid += "@holidays.korean-lunisolar";
            const std::string summary = fill(
                texts.holiday_name, {{"korean", holiday.korean}, {"english", holiday.english}});
            const std::string description = holiday_description(holiday, texts);
            text += ical::event_text({.uid = uid,
                                      .day = std::chrono::sys_days(holiday.date),
                                      .summary = summary,
                                      .description = description,
                                      .transparent = true,
                                      .category = "HOLIDAY"},
                                     stamp);
        }
    }
    return text += ical::calendar_end;
}

// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): from, then to
std::string term_calendar(int from, int to, const Texts& texts, std::chrono::sys_seconds stamp) {
    namespace ical = lunisolar::ical;
    std::string text;
    try {
        text = ical::calendar_start(ical::product_id("lunar-cal"), texts.terms_calendar_name);
    } catch (const ical::WriterMissing& missing) {
        throw WriterMissing(missing.what());
    }
    for (int year = from; year <= to; ++year) {
        for (const lunisolar::SolarTermTime& term : lunisolar::solar_terms(year)) {
            // The year and the longitude name the term: 2024-315 is 2024's 입춘.
            const int longitude = lunisolar::longitude(term.term);
            std::string uid = std::to_string(year) + '-';
            if (longitude < 100) uid += longitude < 10 ? "00" : "0";
            uid += std::to_string(longitude);
            uid += "@solar-terms.korean-lunisolar";
            const auto names = {std::pair<std::string_view, std::string_view>{
                                    "korean", lunisolar::hangul(term.term)},
                                {"english", lunisolar::english(term.term)}};
            const std::string summary = fill(texts.holiday_name, names);
            std::string description = fill(texts.other_name, names);
            description += ' ';
            description += lunisolar::hanja(term.term);
            description += '\n';
            description += fill(texts.term_longitude, {{"longitude", std::to_string(longitude)}});
            text += ical::timed_event_text({.uid = uid,
                                            .start = std::chrono::sys_seconds(term.instant),
                                            .summary = summary,
                                            .description = description,
                                            .transparent = true},
                                           stamp);
        }
    }
    return text += ical::calendar_end;
}

}  // namespace lunar_cal
