// The generators' data files: lines of fields separated by tabs, with comments and blank lines.
#pragma once

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace lunisolar::generation {

// The fields of each line of the file at `path`, but for blank lines and those that start with
// '#'; at least `fields` of them, the missing ones empty.
inline std::vector<std::vector<std::string>> tsv_lines(const std::string& path,
                                                       std::size_t fields) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error(path + ": cannot be read");
    std::vector<std::vector<std::string>> lines;
    for (std::string line; std::getline(file, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> parts;
        std::istringstream in(line);
        for (std::string part; std::getline(in, part, '\t');) parts.push_back(part);
        if (parts.size() < fields) parts.resize(fields);
        lines.push_back(parts);
    }
    return lines;
}

}  // namespace lunisolar::generation
