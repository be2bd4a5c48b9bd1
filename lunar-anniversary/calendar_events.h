// The events of an anniversary's calendar, what each holds before any writer writes it: the
// program writes them with libical (ics_output.cpp), the web page, compiled to WebAssembly, with
// ical.js. Nothing here needs libical.
#pragma once

#include <chrono>
#include <span>
#include <string>

#include "all_day_event.h"
#include "anniversary.h"

namespace lunar_anniversary {

// The same on every run for the same anniversary, customs and year, so that a calendar imported
// again updates its events instead of repeating them. The customs count only where they can
// move the date: --keep-leap for a leap-month date, --short-month for day 30, and the eve. With
// a key, the key and the year alone: the title and the customs may change.
std::string event_uid(const Anniversary& anniversary, int lunar_year);

// The DESCRIPTION of an event: the lunar date it is kept on, and on a second line which custom
// moved it, if one did.
std::string event_description(const Event& event);

// The texts of an event: its UID, its SUMMARY (the title as shown) and its DESCRIPTION.
struct EventTexts {
    std::string uid;
    std::string summary;
    std::string description;
};

EventTexts event_texts(const Event& event);

// The event as the writers take it, on the day it is kept: all day, transparent, in the
// category ANNIVERSARY, with a reminder `reminders` before it each; its texts are `texts`.
lunisolar::ical::AllDayEvent all_day_event(const Event& event, const EventTexts& texts,
                                           std::span<const std::chrono::minutes> reminders = {});

// The calendar's name when none is given, in the output's language.
const char* default_calendar_name();

}  // namespace lunar_anniversary
