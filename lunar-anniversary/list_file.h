// A list of anniversaries, one a line: TITLE<TAB>MONTH<TAB>DAY and, in a fourth field, words
// for the line's own customs: leap for a date of a leap month, keep-leap, short-month=last,
// short-month=next, eve, key=WORD, separated by commas or spaces. A line without a tab (its tabs
// turned to spaces on the way) is read from its end: the words, DAY, MONTH, and the title.
#pragma once

#include <cstddef>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "anniversary.h"

namespace lunar_anniversary {

// The longest line a list may hold, its line end excluded.
inline constexpr std::size_t longest_list_line = 65536;

// The anniversaries of one or more lists, read one after the other as one list, in the order of
// their first lines. Lines that begin with # and lines of nothing but spaces and tabs are
// skipped; a line may end in CRLF; a UTF-8 byte order mark may open each list; a line that
// repeats an earlier anniversary, of the same list or of another, adds nothing, and then two
// lines of the same key are refused. Spaces around a field are no part of it; a byte order mark
// at the start of a line is passed over. The text comes in pieces of any size, so that a list is
// never held whole.
class ListReader {
  public:
    // `customs` and `eve`: the command line's, for the lines that do not give their own.
    explicit ListReader(Customs customs = {}, bool eve = false);
    ListReader(const ListReader&) = delete;  // its set refers to its own list
    ListReader& operator=(const ListReader&) = delete;
    ListReader(ListReader&&) = delete;
    ListReader& operator=(ListReader&&) = delete;
    ~ListReader() = default;

    // Starts the next list, called `name` in messages ("family.tsv:3: ...").
    void begin(std::string name);
    // The next bytes of the list. Throws BadInput naming the list and the line number for a
    // line that is not an anniversary, or one longer than longest_list_line.
    void read(std::string_view bytes);
    // The end of the list: its last line, if it has no line end, is read.
    void end();

    [[nodiscard]] const std::vector<Anniversary>& anniversaries() const { return list_; }
    // The list, taken out: the reader reads no more after it.
    std::vector<Anniversary> take_anniversaries() { return std::move(list_); }

    // The lines to show on standard error, each "NAME:N: ..." and a line end: comments that
    // would be anniversaries without their #, and the lines that repeat an earlier anniversary
    // (its title, date and customs) under another key or without one, which are written once
    // for each key.
    [[nodiscard]] const std::string& warnings() const { return warnings_; }

  private:
    void line(std::string_view text);
    [[noreturn]] void refuse(std::string_view why) const;
    [[nodiscard]] std::string here() const;  // "NAME:N", the line being read

    struct Hash {
        const std::vector<Anniversary>* list;
        std::size_t operator()(std::size_t index) const;
    };
    struct Same {
        const std::vector<Anniversary>* list;
        bool operator()(std::size_t a, std::size_t b) const;
    };
    // The same but for the key.
    struct Alike {
        const std::vector<Anniversary>* list;
        bool operator()(std::size_t a, std::size_t b) const;
    };
    // Where an anniversary was read: the list (of names_) and the line.
    struct Where {
        std::size_t list;
        std::size_t line;
    };

    Customs customs_;
    bool eve_ = false;
    std::vector<Anniversary> list_;
    std::unordered_set<std::size_t, Hash, Same> seen_;    // indexes into list_
    std::unordered_set<std::size_t, Hash, Alike> alike_;  // the first of each but for its key
    std::vector<Where> where_;                            // of each of list_
    std::vector<std::string> names_;                      // of each list begun
    std::unordered_map<std::string, std::string> keys_;   // each key's line: "NAME:N"
    std::string name_;
    std::string partial_;  // a line begun in one piece that ends in a later one
    std::size_t number_ = 0;
    bool at_start_ = true;  // before the list's first byte
    std::string warnings_;
};

// Reads one list, "-" from standard input, into `reader`: begins it, reads it in blocks and ends
// it. Throws BadInput naming the file when it cannot be read, as for a line that is no
// anniversary.
void read_list_file(const std::string& file, std::istream& standard_input, ListReader& reader);

// A file's name in messages, those of the lists and of --output; "" stays visible.
std::string file_name(const std::string& file);

// The anniversaries of a list held whole, called `name` in messages, as ListReader reads it.
std::vector<Anniversary> read_list(std::string_view text, std::string_view name,
                                   const Customs& customs = {}, bool eve = false);

// A number read, and a number of the input as a message shows it: the shell's, as both programs
// read and show them.
using lunisolar::shell::decimal;
using lunisolar::shell::shown;

// The MONTH and DAY of an anniversary, checked: throws BadInput, its message starting with
// "MONTH" or "DAY", for text that is not a number or a number outside 1-12 or 1-30.
int month_number(std::string_view text);
int day_number(std::string_view text);

}  // namespace lunar_anniversary
