// The writer's functions that use libical, for the programs: from the writer's module, loaded
// the first time one is called. The module lies where it is installed, LUNISOLAR_ICAL_MODULE
// beside the program's own folder (../lib/korean-lunisolar/modules/ical-writer.so), and the build
// puts it at the same place beside the programs' folders.
#include <dlfcn.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "ics_text.h"
#include "writer_module.h"

namespace lunisolar::ical {
namespace {

// The module's path: LUNISOLAR_ICAL_MODULE from the folder of the running program.
std::filesystem::path module_path() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return LUNISOLAR_ICAL_MODULE;
    return (program.parent_path() / LUNISOLAR_ICAL_MODULE).lexically_normal();
}

// The table, loaded once; the module stays loaded until the process ends.
const WriterFunctions& writer() {
    static const WriterFunctions* const functions = [] {
        const std::string path = module_path().string();
        void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (module == nullptr) {
            const char* reason = ::dlerror();
            throw WriterMissing(reason != nullptr ? reason : path + ": cannot be loaded");
        }
        // POSIX gives a function's address as dlsym's void*.
        using Entry = decltype(&lunisolar_ical_writer);
        void* const address = ::dlsym(module, writer_entry);
        const auto entry = reinterpret_cast<Entry>(address);  // NOLINT(*-reinterpret-cast)
        const WriterFunctions* table = entry != nullptr ? entry() : nullptr;
        if (table == nullptr || table->version != writer_version)
            throw WriterMissing(path + ": not the iCalendar writer of this build");
        return table;
    }();
    return *functions;
}

}  // namespace

// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): the identifier, then the name
std::string calendar_start(std::string_view product_id, std::string_view name) {
    return writer().calendar_start(product_id, name);
}

std::string event_text(const AllDayEvent& event, std::chrono::sys_seconds stamp) {
    return writer().event_text(event, stamp);
}

std::string timed_event_text(const TimedEvent& event, std::chrono::sys_seconds stamp) {
    return writer().timed_event_text(event, stamp);
}

}  // namespace lunisolar::ical
