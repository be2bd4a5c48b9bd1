// The library's solar terms against the minutes that KASI published (data/kasi-solar-terms.tsv,
// which the terms' generator reads too): each of them, in Korea Standard Time, is the library's
// date and time; the three that the record marks as wrong give way to the computed minute, which
// their notes give. Then the lookups on every day against a scan of the years' terms, each term's
// date and time against its instant by the rule of Korea's calendar time, and the almanac's
// names on every term's minute and the minute before.
#include <gtest/gtest.h>
#include <lunisolar/solar_terms.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <iomanip>
#include <limits>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "support/tsv.h"

namespace lunisolar {
namespace {

using namespace std::chrono;

constexpr std::int64_t kst_offset = std::int64_t{9} * 60;

// A record's year, term and minute in UTC from 1970, of "YYYY-MM-DDTHH:MM" in KST.
struct Record {
    int year;
    int index;
    std::int64_t minute;
};

Record record_of(const std::vector<std::string>& fields) {
    const std::string& kst = fields[0];
    const auto field = [&](std::size_t at, std::size_t size) {
        int value = 0;
        const char* const first = kst.data() + at;
        EXPECT_EQ(std::from_chars(first, first + size, value).ptr, first + size) << kst;
        return value;
    };
    EXPECT_EQ(kst.size(), 16U) << kst;
    const int year = field(0, 4);
    const auto month = static_cast<unsigned>(field(5, 2));
    const auto day = static_cast<unsigned>(field(8, 2));
    const std::int64_t hour = field(11, 2);
    const std::int64_t minute = field(14, 2);
    const auto* const term = std::ranges::find(detail::SOLAR_TERM_HANGUL, fields[1]);
    EXPECT_NE(term, detail::SOLAR_TERM_HANGUL.end()) << fields[1];
    const sys_days date{std::chrono::year{year} / std::chrono::month{month} /
                        std::chrono::day{day}};
    return {year, static_cast<int>(term - detail::SOLAR_TERM_HANGUL.begin()),
            date.time_since_epoch().count() * 1440 + hour * 60 + minute - kst_offset};
}

// The minute in KST, as the record writes it.
std::string kst_text(std::int64_t utc_minute) {
    const sys_time<minutes> kst{minutes{utc_minute + kst_offset}};
    const auto date = floor<days>(kst);
    const hh_mm_ss time{kst - date};
    const year_month_day ymd{date};
    std::ostringstream text;
    text << std::setfill('0') << std::setw(4) << int{ymd.year()} << '-' << std::setw(2)
         << unsigned{ymd.month()} << '-' << std::setw(2) << unsigned{ymd.day()} << 'T'
         << std::setw(2) << time.hours().count() << ':' << std::setw(2) << time.minutes().count();
    return text.str();
}

// The term's date and time, as the record writes them.
std::string local_text(const SolarTermTime& term) {
    std::ostringstream text;
    text << std::setfill('0') << std::setw(4) << term.date.year << '-' << std::setw(2)
         << term.date.month << '-' << std::setw(2) << term.date.day << 'T' << std::setw(2)
         << term.time.count() / 60 << ':' << std::setw(2) << term.time.count() % 60;
    return text.str();
}

// The library's term of a record, by its public face: the year's list, and the day's term.
std::string library_text(const Record& record) {
    const SolarTermList terms = solar_terms(record.year);
    EXPECT_EQ(terms.size(), 24U);
    const SolarTermTime& term = terms[static_cast<std::size_t>(record.index)];
    EXPECT_EQ(static_cast<int>(term.term), record.index);
    EXPECT_EQ(kst_text(term.instant.time_since_epoch().count()), local_text(term));
    EXPECT_EQ(solar_term_on(term.date), term);
    return local_text(term);
}

TEST(KasiSolarTerms, EveryPublishedMinuteIsTheLibrarys) {
    int records = 0;
    for (const auto& fields : testing::read_tsv(KASI_SOLAR_TERMS_TSV)) {
        ASSERT_GE(fields.size(), 3U);
        if (fields.size() > 3) continue;
        const Record record = record_of(fields);
        EXPECT_EQ(library_text(record), fields[0])
            << record.year << ' ' << fields[1] << " (" << fields[2] << ')';
        ++records;
    }
    EXPECT_GT(records, 400);
}

// A marked record's note gives the computed minute ("computed 03:35") or day ("(2011-01-20)").
TEST(KasiSolarTerms, TheRecordsMarkedWrongGiveWayToTheComputation) {
    int records = 0;
    for (const auto& fields : testing::read_tsv(KASI_SOLAR_TERMS_TSV)) {
        if (fields.size() < 4) continue;
        const Record record = record_of(fields);
        const std::string library = library_text(record);
        const std::string& note = fields[3];
        EXPECT_NE(library, fields[0]) << note;
        if (const auto at = note.find("computed ");
            at != std::string::npos && note[at + 11] == ':') {
            EXPECT_EQ(library, fields[0].substr(0, 11) + note.substr(at + 9, 5)) << note;
        } else {
            const auto open = note.find('(');
            ASSERT_NE(open, std::string::npos) << note;
            EXPECT_EQ(library.substr(0, 10), note.substr(open + 1, 10)) << note;
        }
        ++records;
    }
    EXPECT_EQ(records, 3);
}

// ---------------------------------------------------------------------------------------------
// The lookups.

constexpr std::chrono::minutes at(int hours, int minutes) {
    return std::chrono::hours{hours} + std::chrono::minutes{minutes};
}

// Every term the library knows, year by year, in the order of their instants.
std::vector<SolarTermTime> every_term() {
    std::vector<SolarTermTime> terms;
    for (int year = 1800; year <= 2200; ++year) {
        const SolarTermList list = solar_terms(year);
        terms.insert(terms.end(), list.begin(), list.end());
    }
    return terms;
}

TEST(SolarTerms, TheYearsHoldTheirTermsInOrderFrom1881To2101) {
    const std::vector<SolarTermTime> terms = every_term();
    ASSERT_EQ(terms.size(), 220U * 24 + 2);
    EXPECT_EQ(terms.front().date, (SolarDate{1881, 1, 5}));
    EXPECT_EQ(terms.back().term, SolarTerm::major_cold);
    EXPECT_EQ(terms.back().date, (SolarDate{2101, 1, 20}));
    for (std::size_t k = 0; k < terms.size(); ++k) {
        EXPECT_EQ(static_cast<std::size_t>(terms[k].term), k % 24);
        if (k > 0) {
            EXPECT_GT(terms[k].instant - terms[k - 1].instant, std::chrono::days{14});
        }
    }
    EXPECT_TRUE(solar_terms(1880).empty());
    EXPECT_TRUE(solar_terms(2102).empty());
    EXPECT_TRUE(solar_terms(std::numeric_limits<int>::min()).empty());
    EXPECT_TRUE(solar_terms(std::numeric_limits<int>::max()).empty());
}

// Korea's calendar time: UTC+8 up to 1911-12-31 16:00 UTC, UTC+9 from then on.
TEST(SolarTerms, EachDateAndTimeIsTheInstantInKoreasCalendarTime) {
    const sys_time<minutes> kst_from = sys_days{1912y / 1 / 1} - hours{8};
    for (const SolarTermTime& term : every_term()) {
        const local_time<minutes> local{term.instant.time_since_epoch() +
                                        (term.instant < kst_from ? hours{8} : hours{9})};
        const auto day = floor<days>(local);
        EXPECT_EQ(term.date, solar_date(sys_days{day.time_since_epoch()})) << local_text(term);
        EXPECT_EQ(term.time, local - day) << local_text(term);
        EXPECT_EQ(calendar_time(term.instant), local);
    }
    EXPECT_EQ(calendar_offset(kst_from - minutes{1}), hours{8});
    EXPECT_EQ(calendar_offset(kst_from), hours{9});
}

// On every day the terms are known, by every kind of date: the term on it, the last on or before
// it and the first after it, found by walking the list of every term.
TEST(SolarTerms, EveryDaysTermsAreTheListsFromA1881To2101Walk) {
    const std::vector<SolarTermTime> terms = every_term();
    const sys_days last{year_month_day{last_solar_day}};
    std::size_t next = 0;  // the first term after the day
    int term_days = 0;
    for (sys_days day{1881y / 1 / 1}; day <= last; day += days{1}) {
        const SolarDate date = solar_date(day);
        while (next < terms.size() && terms[next].date <= date) ++next;
        const std::optional<SolarTermTime> in_force =
            next > 0 ? std::optional{terms[next - 1]} : std::nullopt;
        const std::optional<SolarTermTime> after =
            next < terms.size() ? std::optional{terms[next]} : std::nullopt;
        const std::optional<SolarTermTime> on =
            in_force && in_force->date == date ? in_force : std::nullopt;
        term_days += on ? 1 : 0;
        ASSERT_EQ(solar_term_on(date), on) << local_text({{}, {}, date, {}});
        ASSERT_EQ(solar_term_in_force(date), in_force) << local_text({{}, {}, date, {}});
        ASSERT_EQ(next_solar_term(date), after) << local_text({{}, {}, date, {}});
        ASSERT_EQ(solar_term_on(day), on);
        ASSERT_EQ(solar_term_in_force(year_month_day{day}), in_force);
        ASSERT_EQ(next_solar_term(year_month_day{day}), after);
        if (const std::optional<LunarDate> lunar = to_lunar(date)) {
            ASSERT_EQ(solar_term_on(*lunar), on);
            ASSERT_EQ(solar_term_in_force(*lunar), in_force);
            ASSERT_EQ(next_solar_term(*lunar), after);
        }
    }
    EXPECT_EQ(term_days, static_cast<int>(terms.size()));
}

TEST(SolarTerms, DaysBeyondTheTermsAndDatesThatDoNotExistHaveNone) {
    const struct {
        SolarDate date;
        bool on, in_force, next;
    } cases[] = {
        {{1880, 12, 31}, false, false, false},
        {{1881, 1, 4}, false, false, true},
        {{1881, 1, 5}, true, true, true},
        {{2101, 1, 20}, true, true, false},  // 입춘 (02-03) lies past the last day, 01-28
        {{2101, 1, 28}, false, true, false},
        {{2101, 1, 29}, false, false, false},
        {{2024, 2, 30}, false, false, false},
        {{2024, 13, 1}, false, false, false},
        {{2024, 0, 4}, false, false, false},
        {{2024, 2, 0}, false, false, false},
        {{std::numeric_limits<int>::min(), 1, 5}, false, false, false},
        {{std::numeric_limits<int>::max(), 2, 4}, false, false, false},
    };
    for (const auto& c : cases) {
        const std::string what = local_text({{}, {}, c.date, {}});
        EXPECT_EQ(solar_term_on(c.date).has_value(), c.on) << what;
        EXPECT_EQ(solar_term_in_force(c.date).has_value(), c.in_force) << what;
        EXPECT_EQ(next_solar_term(c.date).has_value(), c.next) << what;
    }
    EXPECT_EQ(solar_term_on(LunarDate{2024, 2, 30, true}), std::nullopt);
    EXPECT_EQ(solar_term_on(sys_days{days{std::numeric_limits<int>::max()}}), std::nullopt);
    EXPECT_EQ(solar_term_on(year_month_day_last{2024y / February / last}), std::nullopt);
    EXPECT_EQ(solar_term_on(year_month_weekday{2024y / February / Sunday[1]})->term,
              SolarTerm::beginning_of_spring);
}

// The days that a few seconds decide (docs/solar-terms.md), as the library gives them.
TEST(SolarTerms, TermsNearMidnightFallOnTheDaysTheDocumentGives) {
    const struct {
        SolarDate date;
        SolarTerm term;
        std::chrono::minutes time;
    } cases[] = {
        {{1950, 1, 21}, SolarTerm::major_cold, at(0, 0)},
        {{1964, 9, 7}, SolarTerm::white_dew, at(23, 59)},
        {{2030, 2, 19}, SolarTerm::rain_water, at(0, 0)},
        {{2024, 10, 8}, SolarTerm::cold_dew, at(4, 0)},
    };
    for (const auto& c : cases) {
        const std::optional<SolarTermTime> term = solar_term_on(c.date);
        ASSERT_TRUE(term) << local_text({{}, {}, c.date, {}});
        EXPECT_EQ(term->term, c.term);
        EXPECT_EQ(term->time, c.time);
    }
}

TEST(SolarTerms, NamesAndLongitudes) {
    std::set<std::string_view> hanja_names;
    std::set<std::string_view> english_names;
    for (int k = 0; k < 24; ++k) {
        const auto term = static_cast<SolarTerm>(k);
        EXPECT_EQ(hangul(term), detail::SOLAR_TERM_HANGUL[static_cast<std::size_t>(k)]);
        hanja_names.insert(hanja(term));
        english_names.insert(english(term));
        EXPECT_EQ(longitude(term), (285 + 15 * k) % 360);
        EXPECT_EQ(is_sectional(term), k % 2 == 0);
    }
    EXPECT_EQ(hanja_names.size(), 24U);
    EXPECT_EQ(english_names.size(), 24U);
    EXPECT_EQ(hanja(SolarTerm::pure_brightness), "淸明");
    EXPECT_EQ(english(SolarTerm::beginning_of_spring), "Beginning of Spring");
    EXPECT_EQ(longitude(SolarTerm::spring_equinox), 0);
    EXPECT_EQ(longitude(SolarTerm::winter_solstice), 270);
    const auto none = static_cast<SolarTerm>(24);
    EXPECT_EQ(hangul(none), "");
    EXPECT_EQ(hanja(none), "");
    EXPECT_EQ(english(none), "");
    EXPECT_EQ(longitude(none), -1);
    EXPECT_FALSE(is_sectional(none));
}

// ---------------------------------------------------------------------------------------------
// The almanac's names.

Ganji cycle(int n) {
    const int k = ((n % 60) + 60) % 60;
    return {static_cast<std::uint8_t>(k % 10), static_cast<std::uint8_t>(k % 12)};
}

// At each term's minute and the minute before it: the months run on through the cycle, one a 절
// from 己丑 at 1881's 소한 (the last month of 庚辰, 1880), and turn at no 중기; the year turns at
// 입춘 alone; the day is day_ganji's.
TEST(AlmanacNames, TheMonthTurnsAtEachSectionalTermAndTheYearAtIpchun) {
    int sectional_terms = 0;  // the 절 that have begun by the term
    for (const SolarTermTime& term : every_term()) {
        const local_time<minutes> local = calendar_time(term.instant);
        sectional_terms += is_sectional(term.term) ? 1 : 0;
        const std::optional<AlmanacNames> now = almanac_names(local);
        ASSERT_TRUE(now) << local_text(term);
        EXPECT_EQ(almanac_names(term.date, term.time), now);
        EXPECT_EQ(now->month, cycle(25 + sectional_terms - 1)) << local_text(term);
        const int year = term.date.year;
        const bool after_spring = term.term >= SolarTerm::beginning_of_spring;
        EXPECT_EQ(now->year, year_ganji(after_spring ? year : year - 1)) << local_text(term);
        EXPECT_EQ(now->day, day_ganji(term.date));

        const local_time<minutes> before_local = local - minutes{1};
        const std::optional<AlmanacNames> before = almanac_names(before_local);
        if (sectional_terms == 1 && term.term == SolarTerm::minor_cold) {
            EXPECT_FALSE(before);  // before the first 절 of the table
            continue;
        }
        ASSERT_TRUE(before) << local_text(term);
        const int turned = is_sectional(term.term) ? 1 : 0;
        EXPECT_EQ(before->month, cycle(25 + sectional_terms - 1 - turned)) << local_text(term);
        const bool spring = term.term == SolarTerm::beginning_of_spring;
        EXPECT_EQ(before->year, year_ganji(after_spring && !spring ? year : year - 1))
            << local_text(term);
        const auto before_day = floor<days>(before_local);
        EXPECT_EQ(before->day, day_ganji(sys_days{before_day.time_since_epoch()}));
    }
}

// As almanacs print them: 2024's 입춘 at 17:27 begins 甲辰年 丙寅月 on a 戊戌 day; 2000-01-01 is
// 己卯年 丙子月 戊午日; 1984's 입춘, 02-04 23:19 in China's time, is 02-05 00:19 in Korea's, so
// that the evening of 02-04 still belongs to 癸亥 here.
TEST(AlmanacNames, AsAlmanacsPrintThem) {
    const struct {
        SolarDate date;
        std::chrono::minutes time;
        std::string_view year, month, day;
    } cases[] = {
        {{2024, 2, 4}, at(17, 26), "癸卯", "乙丑", "戊戌"},
        {{2024, 2, 4}, at(17, 27), "甲辰", "丙寅", "戊戌"},
        {{2000, 1, 1}, at(0, 0), "己卯", "丙子", "戊午"},
        {{1984, 2, 4}, at(23, 59), "癸亥", "乙丑", ""},
        {{1984, 2, 5}, at(0, 18), "癸亥", "乙丑", ""},
        {{1984, 2, 5}, at(0, 19), "甲子", "丙寅", ""},
    };
    for (const auto& c : cases) {
        const std::optional<AlmanacNames> names = almanac_names(c.date, c.time);
        ASSERT_TRUE(names) << local_text({{}, {}, c.date, c.time});
        EXPECT_EQ(hanja(names->year), c.year) << local_text({{}, {}, c.date, c.time});
        EXPECT_EQ(hanja(names->month), c.month) << local_text({{}, {}, c.date, c.time});
        if (!c.day.empty()) {
            EXPECT_EQ(hanja(names->day), c.day) << local_text({{}, {}, c.date, c.time});
        }
    }
}

TEST(AlmanacNames, TimesOutsideTheDayAndDaysBeyondTheTermsHaveNone) {
    EXPECT_FALSE(almanac_names(SolarDate{2024, 2, 4}, minutes{-1}));
    EXPECT_FALSE(almanac_names(SolarDate{2024, 2, 4}, minutes{1440}));
    EXPECT_FALSE(almanac_names(SolarDate{2024, 2, 30}, minutes{0}));
    EXPECT_FALSE(almanac_names(SolarDate{1881, 1, 5}, minutes{0}));  // before 소한's minute
    EXPECT_TRUE(almanac_names(SolarDate{2101, 1, 28}, at(23, 59)));
    EXPECT_FALSE(almanac_names(SolarDate{2101, 1, 29}, minutes{0}));
    EXPECT_FALSE(
        almanac_names(local_time<minutes>{minutes{std::numeric_limits<int>::max()} * 1000}));
}

// The table's invariants, which the lookups rest on: each term in its month, 14 to 17 days after
// the one before.
static_assert(detail::solar_terms_well_placed());

// All of it in a constant expression.
static_assert(solar_term_on(SolarDate{2024, 2, 4})->time ==
              std::chrono::hours{17} + std::chrono::minutes{27});
static_assert(solar_terms(2101).size() == 2);
static_assert(hanja(almanac_names(SolarDate{2024, 2, 4}, std::chrono::hours{18})->month) == "丙寅");

}  // namespace
}  // namespace lunisolar
