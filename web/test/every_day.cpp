// What the library gives for everything the JavaScript package's tests ask of the package, one
// line a case, for them to compare with what the package gives:
//   every_day              every day of the table: the solar date, the lunar date (an L after
//                          the month of a leap month), the weekday, the names of the lunar year
//                          (with its animal), month and day, the length of the lunar month, the
//                          leap month of the lunar year, 1 on a holiday, else 0, and the lunar
//                          date's text form
//   every_day holidays     every holiday of the years around the holidays' range
//   every_day observances  every lunar month and day, regular and leap, kept in every year
//                          around the table's under the four customs
#include <lunisolar/calendar.h>
#include <lunisolar/holidays.h>
#include <lunisolar/observance.h>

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
            << '\n';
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

}  // namespace

int main(int argc, char** argv) {
    const std::string_view what = argc > 1 ? argv[1] : "";  // NOLINT: argv is an array
    if (what.empty()) {
        every_day(std::cout);
    } else if (what == "holidays") {
        holidays(std::cout);
    } else if (what == "observances") {
        observances(std::cout);
    } else {
        std::cerr << "usage: every_day [holidays | observances]\n";
        return 2;
    }
    return std::cout ? 0 : 1;
}
