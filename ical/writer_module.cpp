// The writer's module: ics_text.cpp's functions through the one function the module exports.
#include "writer_module.h"

#include "ics_text.h"

namespace {

constexpr lunisolar::ical::WriterFunctions functions{
    .version = lunisolar::ical::writer_version,
    .calendar_start = &lunisolar::ical::calendar_start,
    .event_text = &lunisolar::ical::event_text,
    .timed_event_text = &lunisolar::ical::timed_event_text,
};

}  // namespace

extern "C" __attribute__((visibility("default"))) const lunisolar::ical::WriterFunctions*
lunisolar_ical_writer() {
    return &functions;
}
