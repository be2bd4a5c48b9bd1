#include <string>
#include <vector>

#include "clock.h"
#include "program.h"
#include "shell.h"
#include "texts.h"

int main(int argc, char* argv[]) {
    if (const std::string refused =
            lunar_anniversary::use_locale(lunar_anniversary::installed_locale_directory().c_str());
        !refused.empty()) {
        lunisolar::shell::report("lunar-anniversary", {refused});
        return lunisolar::shell::status_bad_input;
    }
    return lunisolar::shell::run(
        "lunar-anniversary", lunar_anniversary::shell_phrases(),
        [&](lunisolar::shell::Process& process) {
            const std::vector<std::string> arguments(argv + 1, argv + argc);
            const auto environment = lunisolar::shell::process_clock();
            return lunisolar::shell::deliver(
                lunar_anniversary::run(arguments, environment, process.in(), process.out()),
                process);
        });
}
