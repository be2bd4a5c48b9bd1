#include <string>
#include <vector>

#include "program.h"
#include "shell.h"

int main(int argc, char* argv[]) {
    lunar_cal::use_locale(lunar_cal::installed_locale_directory().c_str());
    return lunisolar::shell::run("lunar-cal", [&](lunisolar::shell::Process& process) {
        const std::vector<std::string> arguments(argv + 1, argv + argc);
        return lunar_cal::deliver(lunar_cal::run(arguments, lunar_cal::process_environment()),
                                  process);
    });
}
