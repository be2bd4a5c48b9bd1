// A scratch folder for a test: made under the system's temporary folder, and removed, with all
// that the test wrote into it, when the test ends.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ios>
#include <stdexcept>
#include <string>
#include <string_view>

namespace lunisolar::testing {

class Scratch {
  public:
    // The folder's name starts with `prefix`, and a few random characters end it.
    explicit Scratch(std::string_view prefix) {
        std::string folder =
            std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX");
        if (::mkdtemp(folder.data()) == nullptr) throw std::runtime_error("mkdtemp");
        folder_ = folder;
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    Scratch(Scratch&&) = delete;
    Scratch& operator=(Scratch&&) = delete;
    ~Scratch() { std::filesystem::remove_all(folder_); }

    // The path of `name` in the folder.
    [[nodiscard]] std::string path(const std::string& name) const { return folder_ / name; }
    // Writes `text` to `name` in the folder, byte for byte, and gives its path.
    [[nodiscard]] std::string write(const std::string& name, const std::string& text) const {
        std::ofstream(path(name), std::ios::binary) << text;
        return path(name);
    }

  private:
    std::filesystem::path folder_;
};

}  // namespace lunisolar::testing
