#include <string>
#include <vector>

#include "program.h"
#include "shell.h"
#include "translations.h"

int main(int argc, char* argv[]) {
    if (const std::string refused = lunisolar::translations::use_locale(
            lunisolar::translations::installed_locale_directory().c_str());
        !refused.empty()) {
        lunisolar::shell::report("lunar-cal", {refused});
        return lunisolar::shell::status_bad_input;
    }
    return lunisolar::shell::run(
        "lunar-cal", lunar_cal::shell_phrases(), [&](lunisolar::shell::Process& process) {
            const std::vector<std::string> arguments(argv + 1, argv + argc);
            return lunisolar::shell::deliver(
                lunar_cal::run(arguments, lunar_cal::process_environment()), process);
        });
}
