// The tests' data files: lines of fields separated by tabs, with comments and blank lines.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace lunisolar::testing {

// The fields of each line of the file at `path`, but for blank lines and those that start with
// '#'. A line that ends with a tab has a last field, empty. A file that cannot be read is a
// failure.
inline std::vector<std::vector<std::string>> read_tsv(const std::string& path) {
    std::ifstream file(path);
    EXPECT_TRUE(file) << path;
    std::vector<std::vector<std::string>> lines;
    for (std::string line; std::getline(file, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> fields;
        std::istringstream in(line);
        for (std::string field; std::getline(in, field, '\t');) fields.push_back(field);
        if (line.back() == '\t') fields.emplace_back();
        lines.push_back(fields);
    }
    return lines;
}

}  // namespace lunisolar::testing
