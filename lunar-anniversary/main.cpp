#include <cstdlib>
#include <iostream>

#include "program.h"

int main(int argc, char* argv[]) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const auto environment = lunar_anniversary::environment_of(std::getenv("SOURCE_DATE_EPOCH"));
    return lunar_anniversary::deliver(lunar_anniversary::run(arguments, environment, std::cin));
}
