// ICU's Korean (Dangi) calendar, an astronomical reckoning independent of our month table.
#pragma once

#include <unicode/calendar.h>
#include <unicode/timezone.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <stdexcept>

namespace lunisolar::testing {

struct IcuLunarDate {
    int year;  // lunar year, counted as the solar year it mostly falls in
    int month;
    bool leap;
    int day;

    friend bool operator==(const IcuLunarDate&, const IcuLunarDate&) = default;
    friend std::ostream& operator<<(std::ostream& os, const IcuLunarDate& d) {
        return os << d.year << '-' << d.month << (d.leap ? " leap" : "") << '-' << d.day;
    }
};

class IcuDangi {
  public:
    IcuDangi() {
        UErrorCode status = U_ZERO_ERROR;
        calendar_.reset(icu::Calendar::createInstance(icu::TimeZone::getGMT()->clone(),
                                                      icu::Locale("ko_KR@calendar=dangi"), status));
        if (U_FAILURE(status) || calendar_ == nullptr) {
            throw std::runtime_error("ICU has no Dangi calendar");
        }
    }

    // The lunar date of the solar day with day number `dn` (0001-01-01 is day 1), taken at noon.
    IcuLunarDate lunar_date(std::int32_t dn) {
        constexpr std::int64_t day_number_of_1970_01_01 = 719163;
        constexpr double ms_per_day = 86'400'000.0;
        UErrorCode status = U_ZERO_ERROR;
        calendar_->setTime(
            static_cast<double>(dn - day_number_of_1970_01_01) * ms_per_day + ms_per_day / 2,
            status);
        const IcuLunarDate date{
            calendar_->get(UCAL_EXTENDED_YEAR, status) - dangi_offset,
            calendar_->get(UCAL_MONTH, status) + 1,
            calendar_->get(UCAL_IS_LEAP_MONTH, status) != 0,
            calendar_->get(UCAL_DATE, status),
        };
        if (U_FAILURE(status)) throw std::runtime_error(u_errorName(status));
        return date;
    }

  private:
    static constexpr int dangi_offset = 2333;  // ICU counts the year in the Dangi era
    std::unique_ptr<icu::Calendar> calendar_;
};

}  // namespace lunisolar::testing
