#include "list_file.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "streams.h"
#include "texts.h"
#include "titles.h"

namespace lunar_anniversary {

static_assert(longest_title == longest_list_line, "a title as long as a list's line");

namespace {

int checked_number(std::string_view what, std::string_view text, long long high) {
    const auto value = decimal(text);
    if (!value) {
        throw BadInput(
            fill(tr("{what} {value} is not a number"), {{"what", what}, {"value", quoted(text)}}));
    }
    if (*value < 1 || *value > high) {
        throw BadInput(
            fill(tr("{what} {value} is outside 1-{high}"),
                 {{"what", what}, {"value", shown(text)}, {"high", std::to_string(high)}}));
    }
    return static_cast<int>(*value);
}

std::vector<std::string_view> split(std::string_view line, char separator) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = line.find(separator, start);
        fields.push_back(line.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) return fields;
        start = end + 1;
    }
}

// What a line that holds a carriage return tells of it: a CR alone ends no line.
std::string lone_carriage_return(std::string_view line) {
    if (line.find('\r') == std::string_view::npos) return {};
    return tr(" (a CR alone ends no line: the lines end in LF or CRLF)");
}

// `text` without the spaces around it.
std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The words of a line's customs, separated by commas or spaces, over the command line's.
void read_words(std::string_view words, Anniversary& anniversary) {
    bool keyed = false;
    while (!words.empty()) {
        const std::size_t end = words.find_first_of(", ");
        const std::string_view word = words.substr(0, end);
        words.remove_prefix(end == std::string_view::npos ? words.size() : end + 1);
        if (word.empty()) continue;
        if (word == "leap") {
            anniversary.leap = true;
        } else if (word == "keep-leap") {
            anniversary.customs.keep_leap = true;
        } else if (word == "short-month=last") {
            anniversary.customs.short_month = ShortMonth::last;
        } else if (word == "short-month=next") {
            anniversary.customs.short_month = ShortMonth::next;
        } else if (word == "eve") {
            anniversary.eve = true;
        } else if (word.starts_with("key=")) {
            if (keyed) throw BadInput(tr("the line gives a key twice"));
            if (!is_key(word.substr(4))) {
                throw BadInput(
                    fill(tr("the key {key} is not 1-64 letters, digits, dots, underscores or "
                            "hyphens"),
                         {{"key", quoted(word.substr(4))}}));
            }
            anniversary.key = std::string(word.substr(4));
            keyed = true;
        } else {
            throw BadInput(fill(tr("the word {word} is none of leap, keep-leap, short-month=last, "
                                   "short-month=next, eve, key=WORD"),
                                {{"word", quoted(word)}}));
        }
    }
}

// The title, checked: a title of nothing but spaces is blank, not empty.
std::string checked_title(std::string_view field) {
    const std::string_view title = trimmed(field);
    if (const std::string fault = title_fault(title.empty() ? field : title); !fault.empty()) {
        throw BadInput(fault);
    }
    return std::string(title);
}

// A line without a tab, read from its end: the words of the customs (each begins with a
// letter), DAY, MONTH, and the title before them.
Anniversary parse_spaced_line(std::string_view line, Anniversary anniversary) {
    std::vector<std::string_view> tokens;
    for (std::size_t at = line.find_first_not_of(' '); at != std::string_view::npos;
         at = line.find_first_not_of(' ', at)) {
        const std::size_t end = std::min(line.find(' ', at), line.size());
        tokens.push_back(line.substr(at, end - at));
        at = end;
    }
    std::size_t words = tokens.size();
    const auto is_letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    while (words > 0 && is_letter(tokens[words - 1].front())) --words;
    if (words < 3) {
        throw BadInput(
            std::string(tr("expected TITLE<TAB>MONTH<TAB>DAY, and leap in a fourth field "
                           "for a leap month; found no tab, and no TITLE MONTH DAY "
                           "separated by spaces")) +
            lone_carriage_return(line));
    }
    const char* title_end = tokens[words - 3].data() + tokens[words - 3].size();
    anniversary.title = checked_title({tokens[0].data(), title_end});
    anniversary.month = month_number(tokens[words - 2]);
    anniversary.day = day_number(tokens[words - 1]);
    if (words < tokens.size()) {
        const char* words_end = tokens.back().data() + tokens.back().size();
        read_words({tokens[words].data(), words_end}, anniversary);
    }
    return settled(std::move(anniversary));
}

Anniversary parse_line(std::string_view line, const Customs& customs, bool eve) {
    Anniversary anniversary{.title = {}, .customs = customs, .eve = eve};
    if (line.find('\t') == std::string_view::npos) {
        return parse_spaced_line(line, std::move(anniversary));
    }
    const std::vector<std::string_view> fields = split(line, '\t');
    if (fields.size() < 3 || fields.size() > 4) {
        const auto n = static_cast<long long>(fields.size());
        throw BadInput(fill(ntr("expected TITLE<TAB>MONTH<TAB>DAY, and leap in a fourth field for "
                                "a leap month; found {count} field",
                                "expected TITLE<TAB>MONTH<TAB>DAY, and leap in a fourth field for "
                                "a leap month; found {count} fields",
                                n),
                            {{"count", std::to_string(n)}}) +
                       lone_carriage_return(line));
    }
    anniversary.title = checked_title(fields[0]);
    anniversary.month = month_number(trimmed(fields[1]));
    anniversary.day = day_number(trimmed(fields[2]));
    if (fields.size() == 4) read_words(fields[3], anniversary);
    return settled(std::move(anniversary));
}

struct FileClose {
    // NOLINTNEXTLINE(cppcoreguidelines-owning-memory): the unique_ptr owns the file
    void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

int month_number(std::string_view text) { return checked_number("MONTH", text, 12); }
int day_number(std::string_view text) { return checked_number("DAY", text, 30); }

std::size_t ListReader::Hash::operator()(std::size_t index) const {
    const Anniversary& a = (*list)[index];
    const std::size_t hash = std::hash<std::string_view>{}(a.title);
    const std::size_t date =
        (static_cast<std::size_t>(a.month) * 31 + static_cast<std::size_t>(a.day)) * 2 +
        (a.leap ? 1U : 0U);
    return hash ^ (date + 0x9e3779b97f4a7c15U + (hash << 6U) + (hash >> 2U));
}

bool ListReader::Same::operator()(std::size_t a, std::size_t b) const {
    return (*list)[a] == (*list)[b];
}

bool ListReader::Alike::operator()(std::size_t a, std::size_t b) const {
    const Anniversary& x = (*list)[a];
    const Anniversary& y = (*list)[b];
    return x.title == y.title && x.month == y.month && x.day == y.day && x.leap == y.leap &&
           x.customs == y.customs && x.eve == y.eve && x.untitled == y.untitled;
}

ListReader::ListReader(Customs customs, bool eve)
    : customs_(customs),
      eve_(eve),
      seen_(0, Hash{&list_}, Same{&list_}),
      alike_(0, Hash{&list_}, Alike{&list_}) {}

void ListReader::begin(std::string name) {
    names_.push_back(name);
    name_ = std::move(name);
    partial_.clear();
    number_ = 0;
    at_start_ = true;
}

void ListReader::refuse(std::string_view why) const {
    throw BadInput(here() + ": " + std::string(why));
}

std::string ListReader::here() const { return name_ + ':' + std::to_string(number_); }

void ListReader::read(std::string_view bytes) {
    constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";
    if (at_start_) {
        // The mark may come in pieces too: hold its first bytes until the rest comes.
        partial_.append(bytes);
        if (partial_.size() < byte_order_mark.size() && byte_order_mark.starts_with(partial_)) {
            return;
        }
        at_start_ = false;
        std::string start = std::move(partial_);
        partial_.clear();
        std::string_view rest = start;
        if (rest.starts_with(byte_order_mark)) rest.remove_prefix(byte_order_mark.size());
        read(rest);
        return;
    }
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        const std::string_view piece = bytes.substr(0, end);
        // A line may end in CRLF: one byte more than the longest line, for its CR.
        if (partial_.size() + piece.size() > longest_list_line + 1) {
            ++number_;
            refuse("the line is longer than " + std::to_string(longest_list_line) + " bytes");
        }
        if (end == std::string_view::npos) {
            partial_.append(piece);
            return;
        }
        ++number_;
        if (partial_.empty()) {
            line(piece);
        } else {
            partial_.append(piece);
            const std::string whole = std::move(partial_);
            partial_.clear();
            line(whole);
        }
        bytes.remove_prefix(end + 1);
    }
}

void ListReader::end() {
    if (at_start_) {
        at_start_ = false;
        const std::string start = std::move(partial_);
        partial_.clear();
        read(start);  // a list shorter than a byte order mark
    }
    if (!partial_.empty()) {
        ++number_;
        const std::string last = std::move(partial_);
        partial_.clear();
        line(last);
    }
}

void ListReader::line(std::string_view text) {
    if (text.ends_with('\r')) text.remove_suffix(1);
    // Two lists joined end to end: the second one's byte order mark opens a line.
    if (constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";
        text.starts_with(byte_order_mark)) {
        text.remove_prefix(byte_order_mark.size());
    }
    if (text.size() > longest_list_line) {
        refuse("the line is longer than " + std::to_string(longest_list_line) + " bytes");
    }
    if (text.find_first_not_of(" \t") == std::string_view::npos) return;
    if (text.starts_with('#')) {
        try {
            parse_line(text.substr(1), customs_, eve_);
        } catch (const BadInput&) {
            return;
        }
        warnings_ += here() + ": " +
                     tr("a comment, skipped, though without its # it is an anniversary") + '\n';
        return;
    }
    try {
        list_.push_back(parse_line(text, customs_, eve_));
    } catch (const BadInput& fault) {
        refuse(fault.what());
    }
    if (!seen_.insert(list_.size() - 1).second) {
        list_.pop_back();
        return;
    }
    where_.push_back({.list = names_.size() - 1, .line = number_});
    const std::string& key = list_.back().key;
    if (!key.empty()) {
        const auto [earlier, added] = keys_.try_emplace(key, here());
        if (!added) refuse("the key " + quoted(key) + " is already that of " + earlier->second);
    }
    // Its days are written under each key, as events of their own.
    if (const auto [first, added] = alike_.insert(list_.size() - 1); !added) {
        const Where& there = where_[*first];
        const bool both_keyed = !key.empty() && !list_[*first].key.empty();
        warnings_ +=
            here() + ": " +
            fill(both_keyed ? tr("the same anniversary as {line} under another key: written once "
                                 "for each key")
                            : tr("the same anniversary as {line}, one of them without a key: "
                                 "written once for each"),
                 {{"line", names_[there.list] + ':' + std::to_string(there.line)}}) +
            '\n';
    }
}

// The list's text, then the name that messages call it by: two views, not to be swapped.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters)
std::vector<Anniversary> read_list(std::string_view text, std::string_view name,
                                   const Customs& customs, bool eve) {
    ListReader reader(customs, eve);
    reader.begin(std::string(name));
    reader.read(text);
    reader.end();
    return reader.take_anniversaries();
}

std::string file_name(const std::string& file) {
    return file.empty() ? quoted(file) : printable(file);
}

void read_list_file(const std::string& file, std::istream& standard_input, ListReader& reader) {
    std::array<char, 65536> block{};
    if (file == "-") {
        reader.begin(tr("standard input"));
        while (standard_input.read(block.data(), block.size()) || standard_input.gcount() > 0) {
            reader.read({block.data(), static_cast<std::size_t>(standard_input.gcount())});
        }
        // A list that cannot be read is no empty list.
        if (const int error = lunisolar::shell::read_error(standard_input); error != 0) {
            throw BadInput(
                fill(tr("cannot read standard input: {error}"), {{"error", std::strerror(error)}}));
        }
        reader.end();
        return;
    }
    reader.begin(file_name(file));
    errno = 0;
    const std::unique_ptr<std::FILE, FileClose> in{std::fopen(file.c_str(), "rb")};
    if (in) {
        std::size_t n = 0;
        while ((n = std::fread(block.data(), 1, block.size(), in.get())) > 0) {
            reader.read({block.data(), n});
        }
    }
    if (!in || std::ferror(in.get()) != 0) {
        const int error = errno;
        throw BadInput(error != 0
                           ? fill(tr("cannot read {file}: {error}"),
                                  {{"file", file_name(file)}, {"error", std::strerror(error)}})
                           : fill(tr("cannot read {file}"), {{"file", file_name(file)}}));
    }
    reader.end();
}

}  // namespace lunar_anniversary
