// The library's solar terms against the minutes that KASI published (data/kasi-solar-terms.tsv,
// which the terms' generator reads too): each of them, in Korea Standard Time, is the library's
// minute; the three that the record marks as wrong give way to the computed minute, which their
// notes give.
#include <gtest/gtest.h>
#include <lunisolar/detail/solar_terms.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <iomanip>
#include <sstream>
#include <string>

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

TEST(KasiSolarTerms, EveryPublishedMinuteIsTheLibrarys) {
    int records = 0;
    for (const auto& fields : testing::read_tsv(KASI_SOLAR_TERMS_TSV)) {
        ASSERT_GE(fields.size(), 3U);
        if (fields.size() > 3) continue;
        const Record record = record_of(fields);
        EXPECT_EQ(kst_text(detail::solar_term_minute(record.year, record.index)), fields[0])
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
        const std::string library = kst_text(detail::solar_term_minute(record.year, record.index));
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

}  // namespace
}  // namespace lunisolar
