// What the library gives for everything the JavaScript package's tests ask of the package, one
// line a case, for them to compare with what the package gives:
//   every_day              every day of the table: the solar date, the lunar date (an L after
//                          the month of a leap month), the weekday, the names of the lunar year
//                          (with its animal), month and day, the length of the lunar month, the
//                          leap month of the lunar year, 1 on a holiday, else 0, the lunar
//                          date's text form, the index of the solar term on the day (empty
//                          on a day without one), and the names of the year (with its animal
//                          in English), month and day in the Revised Romanization, and
//                          whether the solar date, the lunar date and the lunar year are
//                          computed (1 or 0 each)
//   every_day holidays     every holiday of the years around the holidays' range
//   every_day observances  every lunar month and day, regular and leap, kept in every year
//                          around the table's under the four customs
//   every_day terms        every solar term of the years around the terms' (1880 to 2102: none
//                          before 1881 or after 2101): its index, names and longitude, 1 for a
//                          절, its instant in UTC, its date and time in Korea's calendar time;
//                          then the almanac's names at that minute and at the minute before,
//                          and last its year and month at both in the Revised Romanization
#include <lunisolar/calendar.h>
#include <lunisolar/holidays.h>
#include <lunisolar/observance.h>
#include <lunisolar/solar_terms.h>

#include <array>
#include <charconv>
#include <chrono>
#include <iostream>
#include <optional>
#include <string_view>

namespace {

void names(std::ostream& out, lunisolar::Ganji name) {
    out << '\t' << lunisolar::romanized(name) << '\t' << lunisolar::hangul(name) << '\t'
        << lunisolar::hanja(name);
}

void solar(std::ostream& out, lunisolar::SolarDate s) {
    out << s.year << '-' << s.month << '-' << s.day;
}

void lunar(std::ostream& out, lunisolar::LunarDate l) {
    out << l.year << '-' << l.month << (l.leap ? "L" : "") << '-' << l.day;
}

void every_day(std::ostream& out) {
    using namespace std::chrono;
    const sys_days end{year_month_day(lunisolar::last_solar_day)};
    for (sys_days day{year_month_day(lunisolar::first_solar_day)}; day <= end; day += days{1}) {
        const std::optional<lunisolar::CalendarDay> entry =
            lunisolar::calendar_day(lunisolar::solar_date(day));
        if (!entry) return;
        const lunisolar::LunarDate l = entry->lunar;
        solar(out, entry->solar);
        out << '\t';
        lunar(out, l);
        out << '\t' << lunisolar::weekday_name(entry->weekday);
        names(out, entry->year_name);
        out << '\t' << lunisolar::animal(entry->year_name) << '\t'
            << lunisolar::animal_hangul(entry->year_name);
        names(out, lunisolar::month_ganji(l));
        names(out, entry->day_name);
        out << '\t' << lunisolar::lunar_month_days(l.year, l.month, l.leap) << '\t'
            << lunisolar::leap_month(l.year) << '\t'
            << (lunisolar::is_holiday(entry->solar) ? 1 : 0) << '\t';
        std::array<char, 32> text{};
        const std::to_chars_result written =
            lunisolar::to_chars(text.data(), text.data() + text.size(), l);
        out << std::string_view(text.data(), static_cast<std::size_t>(written.ptr - text.data()))
            << '\t';
        const std::optional<lunisolar::SolarTermTime> term = lunisolar::solar_term_on(entry->solar);
        if (term) out << static_cast<int>(term->term);
        out << '\t' << lunisolar::revised_romanization(entry->year_name) << '\t'
            << lunisolar::animal_english(entry->year_name) << '\t'
            << lunisolar::revised_romanization(lunisolar::month_ganji(l)) << '\t'
            << lunisolar::revised_romanization(entry->day_name) << '\t'
            << (lunisolar::is_computed(entry->solar) ? 1 : 0) << '\t'
            << (lunisolar::is_computed(l) ? 1 : 0) << '\t'
            << (lunisolar::is_computed(l.year) ? 1 : 0) << '\n';
    }
}

constexpr std::array<std::string_view, 4> kinds{"regular", "substitute", "election", "designated"};
constexpr std::array<std::string_view, 3> leap_moves{"none", "regular_month", "no_leap_month"};
constexpr std::array<std::string_view, 3> day_moves{"none", "last_day", "next_day"};

void holidays(std::ostream& out) {
    for (int year = lunisolar::first_holiday_year - 1; year <= lunisolar::last_holiday_year + 1;
         ++year) {
        for (const lunisolar::Holiday& holiday : lunisolar::holidays(year)) {
            solar(out, holiday.date);
            out << '\t' << kinds.at(static_cast<std::size_t>(holiday.kind)) << '\t'
                << holiday.korean << '\t' << holiday.english << '\n';
        }
    }
}

void observances(std::ostream& out) {
    for (int year = lunisolar::first_lunar_year - 1; year <= lunisolar::last_lunar_year + 1;
         ++year) {
        for (int month = 1; month <= 12; ++month) {
            for (const bool leap : {false, true}) {
                for (int day = 1; day <= 30; ++day) {
                    for (const bool keep_leap : {false, true}) {
                        for (const lunisolar::ShortMonth short_month :
                             {lunisolar::ShortMonth::last, lunisolar::ShortMonth::next}) {
                            const std::optional<lunisolar::Observance> kept = lunisolar::observance(
                                {month, day, leap}, year, {keep_leap, short_month});
                            out << month << (leap ? "L" : "") << '-' << day << '\t' << year << '\t'
                                << (keep_leap ? "keep" : "") << '\t'
                                << (short_month == lunisolar::ShortMonth::next ? "next" : "last")
                                << '\t';
                            if (!kept) {
                                out << "none\n";
                                continue;
                            }
                            solar(out, kept->solar);
                            out << '\t';
                            lunar(out, kept->kept);
                            out << '\t' << leap_moves.at(static_cast<std::size_t>(kept->leap_move))
                                << '\t' << day_moves.at(static_cast<std::size_t>(kept->day_move))
                                << '\n';
                        }
                    }
                }
            }
        }
    }
}

// A date and time of Korea's calendar time as 1881-01-05T12:34, and the almanac's names then.
void almanac(std::ostream& out, std::chrono::local_time<std::chrono::minutes> time) {
    using namespace std::chrono;
    const auto day = floor<days>(time);
    const hh_mm_ss<minutes> clock{time - day};
    solar(out, lunisolar::solar_date(sys_days{day.time_since_epoch()}));
    out << 'T' << clock.hours().count() << ':' << clock.minutes().count();
    const std::optional<lunisolar::AlmanacNames> found = lunisolar::almanac_names(time);
    if (!found) {
        out << "\tnone";
        return;
    }
    names(out, found->year);
    names(out, found->month);
    names(out, found->day);
}

// The almanac's year and month at a time in the Revised Romanization, both empty where it has
// none.
void almanac_revised(std::ostream& out, std::chrono::local_time<std::chrono::minutes> time) {
    const std::optional<lunisolar::AlmanacNames> found = lunisolar::almanac_names(time);
    out << '\t' << (found ? lunisolar::revised_romanization(found->year) : "") << '\t'
        << (found ? lunisolar::revised_romanization(found->month) : "");
}

void terms(std::ostream& out) {
    using namespace std::chrono;
    for (int year = lunisolar::first_lunar_year - 1; year <= lunisolar::last_solar_day.year + 1;
         ++year) {
        for (const lunisolar::SolarTermTime& term : lunisolar::solar_terms(year)) {
            const hh_mm_ss<minutes> utc{term.instant - floor<days>(term.instant)};
            const hh_mm_ss<minutes> clock{term.time};
            out << static_cast<int>(term.term) << '\t' << lunisolar::hangul(term.term) << '\t'
                << lunisolar::hanja(term.term) << '\t' << lunisolar::english(term.term) << '\t'
                << lunisolar::longitude(term.term) << '\t'
                << (lunisolar::is_sectional(term.term) ? 1 : 0) << '\t';
            solar(out, lunisolar::solar_date(floor<days>(term.instant)));
            out << 'T' << utc.hours().count() << ':' << utc.minutes().count() << "Z\t";
            solar(out, term.date);
            out << '\t' << clock.hours().count() << ':' << clock.minutes().count() << '\t';
            const local_time<minutes> local = lunisolar::calendar_time(term.instant);
            almanac(out, local);
            out << '\t';
            almanac(out, local - minutes{1});
            almanac_revised(out, local);
            almanac_revised(out, local - minutes{1});
            out << '\n';
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view what = argc > 1 ? argv[1] : "";  // NOLINT: argv is an array
    if (what.empty()) {
        every_day(std::cout);
    } else if (what == "holidays") {
        holidays(std::cout);
    } else if (what == "observances") {
        observances(std::cout);
    } else if (what == "terms") {
        terms(std::cout);
    } else {
        std::cerr << "usage: every_day [holidays | observances | terms]\n";
        return 2;
    }
    return std::cout ? 0 : 1;
}
