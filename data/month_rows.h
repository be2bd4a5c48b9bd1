// The lunar month table as KASI prints it: the months of every lunar year that it published,
// 1881 to 2050, one row a year. The library holds no rows: data/derive_tables derives its lookup
// tables from these and the computed rows of the years after them (table_rows.h lists both) and
// writes them out as include/lunisolar/detail/generated/tables.h.
//
// Each row holds the 13 slots of one year in calendar order, slot 0 first. A year of twelve
// months fills slots 0 to 11 with its regular months 1 to 12 and leaves slot 12 as no_month. A
// year of thirteen months has one leap slot k (1 <= k <= 12): slots 0 to k - 1 hold months 1 to
// k, slot k the leap month that follows month k and bears its number, and slots k + 1 to 12
// months k + 1 to 12. So the month in slot j is the count of regular codes in slots 0 to j.
//
// Lunar 1881-01-01 is solar 1881-01-30 (day number EPOCH_DAY_NUMBER), and these rows run on to
// lunar 2050-12-29, solar 2051-02-10.
#pragma once

#include <lunisolar/detail/table_range.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace lunisolar::derivation {

using namespace lunisolar::detail;  // NOLINT(google-build-using-namespace): the table's terms

enum class MonthCode : std::uint8_t {
    no_month = 0,     // the 13th slot of a year without a leap month
    short_month = 1,  // regular month of 29 days
    long_month = 2,   // regular month of 30 days
    short_leap = 3,   // leap month of 29 days
    long_leap = 4,    // leap month of 30 days
};

// A year of the table has 12 months, or 13 with its leap month: 13 slots.
inline constexpr std::size_t SLOTS_PER_YEAR = 13;

using LunarYearRow = std::array<MonthCode, SLOTS_PER_YEAR>;
using LunarMonthTable = std::array<LunarYearRow, TABLE_YEARS>;

constexpr int slot_days(MonthCode code) {
    switch (code) {
        case MonthCode::short_month:
        case MonthCode::short_leap: return 29;
        case MonthCode::long_month:
        case MonthCode::long_leap: return 30;
        case MonthCode::no_month: break;
    }
    return 0;
}

constexpr bool is_leap_code(MonthCode code) {
    return code == MonthCode::short_leap || code == MonthCode::long_leap;
}
constexpr bool is_regular_code(MonthCode code) {
    return code == MonthCode::short_month || code == MonthCode::long_month;
}

constexpr int row_days(const LunarYearRow& row) {
    int days = 0;
    for (const MonthCode code : row) days += slot_days(code);
    return days;
}

constexpr int month_count(const LunarYearRow& row) {
    return row[SLOTS_PER_YEAR - 1] == MonthCode::no_month ? 12 : 13;
}

// The table as it is printed: the year, then its 13 codes, slot 0 first. The rows marked * are
// those where tables that reckon the new moon at China's meridian (UTC+8) differ: here the
// months start on the day of the new moon in Korean time (UTC+9), and the leap month of 2033
// follows month 11, not month 7.
struct PrintedRow {
    int year;
    std::string_view codes;
};

inline constexpr PrintedRow printed_rows[] = {
    {1881, "1212122322121"},
    {1882, "1212121221220"},
    {1883, "1121121222120"},
    {1884, "2112132122122"},
    {1885, "2112112121220"},
    {1886, "2121211212120"},
    {1887, "2212321121212"},
    {1888, "2122121121210"},
    {1889, "2122121212120"},
    {1890, "1232122121212"},
    {1891, "1212121221220"},
    {1892, "1121123221222"},
    {1893, "1121121212220"},
    {1894, "1212112121220"},
    {1895, "2121231212121"},
    {1896, "2221211212120"},
    {1897, "1221212121210"},
    {1898, "2123221212121"},
    {1899, "2121212212120"},
    {1900, "1211212232212"},
    {1901, "1211212122210"},
    {1902, "2121121212220"},
    {1903, "1212132112212"},
    {1904, "2212112112210"},
    {1905, "2212211212120"},
    {1906, "1221412121212"},
    {1907, "1212122121210"},
    {1908, "2112212122120"},
    {1909, "1231212122212"},
    {1910, "1211212122210"},
    {1911, "2121123122122"},
    {1912, "2121121122120"},
    {1913, "2212112112120"},
    {1914, "2212231212112"},
    {1915, "2122121212120"},
    {1916, "1212122121210"},
    {1917, "2132122122121"},
    {1918, "2112121222120"},
    {1919, "1211212322122"},
    {1920, "1211211221220"},
    {1921, "2121121121220"},
    {1922, "2122132112122"},
    {1923, "1221212121120"},
    {1924, "2121221212110"},
    {1925, "2122321221212"},
    {1926, "1121212212210"},
    {1927, "2112121221220"},
    {1928, "1231211221222"},
    {1929, "1211211212220"},
    {1930, "1221123121221"},
    {1931, "2221121121210"},
    {1932, "2221212112120"},
    {1933, "1221241212112"},
    {1934, "1212212212120"},
    {1935, "1121212212210"},
    {1936, "2114121212221"},
    {1937, "2112112122210"},
    {1938, "2211211412212"},
    {1939, "2211211212120"},
    {1940, "2212121121210"},
    {1941, "2212214112121"},
    {1942, "2122122121120"},
    {1943, "1212122122120"},
    {1944, "1121412122122"},
    {1945, "1121121222120"},
    {1946, "2112112122120"},
    {1947, "2231211212122"},
    {1948, "2121211212120"},
    {1949, "2212121321212"},
    {1950, "2122121121210"},
    {1951, "2122121212120"},
    {1952, "1212142121212"},
    {1953, "1211221221220"},
    {1954, "1121121221220"},
    {1955, "2114112121222"},
    {1956, "1212112121220"},
    {1957, "2121211232122"},
    {1958, "1221211212120"},
    {1959, "1221212121210"},
    {1960, "2121223212121"},
    {1961, "2121212212120"},
    {1962, "1211212212210"},
    {1963, "2121321212221"},
    {1964, "2121121212220"},
    {1965, "1212112112220"},  // *
    {1966, "1223211211221"},  // *
    {1967, "2212211212120"},
    {1968, "1221212321212"},
    {1969, "1212122121210"},
    {1970, "2112212122120"},
    {1971, "1211232122212"},
    {1972, "1211212122210"},
    {1973, "2121121122210"},
    {1974, "2212312112212"},
    {1975, "2212112112120"},
    {1976, "2212121232112"},
    {1977, "2122121212110"},
    {1978, "2212122121210"},
    {1979, "2112124122121"},
    {1980, "2112121221220"},
    {1981, "1211211221220"},
    {1982, "2121321122122"},
    {1983, "2121121121220"},
    {1984, "2122112112322"},
    {1985, "1221212112120"},
    {1986, "1221221212110"},
    {1987, "2122123221212"},
    {1988, "1121212212210"},
    {1989, "2112121221220"},
    {1990, "1211231221222"},  // *
    {1991, "1211211212220"},
    {1992, "1221121121220"},
    {1993, "1223212112121"},
    {1994, "2221212112120"},
    {1995, "1221221232112"},
    {1996, "1212212122120"},
    {1997, "1121212212210"},
    {1998, "2112132212221"},
    {1999, "2112112122210"},
    {2000, "2211211212210"},
    {2001, "2221321121212"},
    {2002, "2212121121210"},
    {2003, "2212212112120"},
    {2004, "1232212121212"},  // *
    {2005, "1212122122110"},  // *
    {2006, "2121212322122"},  // *
    {2007, "1121121222120"},
    {2008, "2112112122120"},
    {2009, "2211231212122"},
    {2010, "2121211212120"},
    {2011, "2122121121210"},
    {2012, "2124212112121"},
    {2013, "2122121212120"},
    {2014, "1212121223212"},
    {2015, "1211212221210"},  // *
    {2016, "2121121221220"},  // *
    {2017, "1212132121222"},  // *
    {2018, "1212112121220"},
    {2019, "2121211212120"},
    {2020, "2122321121212"},
    {2021, "1221212121210"},
    {2022, "2121221212120"},
    {2023, "1232121221212"},
    {2024, "1211212212210"},
    {2025, "2121123212221"},
    {2026, "2121121212220"},
    {2027, "1212112112220"},
    {2028, "1221231211221"},
    {2029, "2212211211220"},
    {2030, "1212212121210"},
    {2031, "2123212212121"},
    {2032, "2112122122120"},
    {2033, "1211212122232"},  // *
    {2034, "1211212122210"},
    {2035, "2121121122120"},
    {2036, "2212114112212"},  // *
    {2037, "2212112112120"},
    {2038, "2212121211210"},
    {2039, "2212232121211"},
    {2040, "2122122121210"},
    {2041, "2112122122120"},
    {2042, "1231212122122"},  // *
    {2043, "1211211221220"},
    // The converters' years end here; the library's table runs on to lunar 2050, with leap
    // months in 2044 (after month 7), 2047 (after month 5) and 2050 (after month 3).
    {2044, "2121121321222"},
    {2045, "2121121121220"},
    {2046, "2122112112120"},
    {2047, "2122141211212"},
    {2048, "1221221212110"},
    {2049, "2121221221210"},
    {2050, "2114121221221"},
};

// Whether rows are, in order, the years from `year` on, each with 13 codes from 0 to 4.
template <typename Rows>
constexpr bool rows_are_well_formed(const Rows& rows, int year) {
    for (const PrintedRow& printed : rows) {
        if (printed.year != year++ || printed.codes.size() != SLOTS_PER_YEAR) return false;
        for (const char c : printed.codes) {
            if (c < '0' || c > '4') return false;
        }
    }
    return true;
}

// The format of a row: twelve regular months; at most one leap month, never in slot 0; slot 12
// empty exactly when there is no leap month, and no other slot empty.
constexpr bool row_is_well_formed(const LunarYearRow& row) {
    int regular = 0;
    int leap = 0;
    for (std::size_t s = 0; s < SLOTS_PER_YEAR; ++s) {
        const MonthCode code = row[s];
        if (is_regular_code(code)) ++regular;
        if (is_leap_code(code)) {
            if (s == 0) return false;
            ++leap;
        }
        if (code == MonthCode::no_month && s != SLOTS_PER_YEAR - 1) return false;
    }
    const bool slot12_empty = row[SLOTS_PER_YEAR - 1] == MonthCode::no_month;
    return regular == 12 && leap <= 1 && slot12_empty == (leap == 0);
}

}  // namespace lunisolar::derivation
