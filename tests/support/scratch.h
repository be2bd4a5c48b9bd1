// A scratch folder for a test: made under the system's temporary folder, with a name of its own
// so that the same test run elsewhere at the same time (another checkout, another preset) has
// its own, and removed, with all that the test wrote into it, when the test ends.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ios>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace lunisolar::testing {

// All the bytes of the file at `path`; empty when it cannot be read.
inline std::string file_text(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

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
    // Removed even when the test took away its owner's permissions.
    ~Scratch() {
        std::error_code ignored;
        std::filesystem::permissions(folder_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(folder_, ignored);
    }

    [[nodiscard]] const std::filesystem::path& folder() const { return folder_; }
    // The path of `name` in the folder.
    [[nodiscard]] std::string path(const std::string& name) const { return folder_ / name; }
    // Writes `text` to `name` in the folder, byte for byte, and gives its path.
    [[nodiscard]] std::string write(const std::string& name, const std::string& text) const {
        std::ofstream(path(name), std::ios::binary) << text;
        return path(name);
    }
    // What `name` in the folder holds.
    [[nodiscard]] std::string read(const std::string& name) const { return file_text(path(name)); }
    // The names in the folder, in order.
    [[nodiscard]] std::vector<std::string> names() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
            names.push_back(entry.path().filename());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

  private:
    std::filesystem::path folder_;
};

}  // namespace lunisolar::testing
