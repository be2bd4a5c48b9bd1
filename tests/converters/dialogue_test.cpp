#include "dialogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace lunisolar::converters {
namespace {

using Status = Reading::Status;

std::vector<Reading> read_all(const std::string& input, std::string* rest = nullptr) {
    std::istringstream in(input);
    std::ostringstream out;
    std::vector<Reading> readings;
    {
        Console io(in, out);
        for (Reading r = io.read_number(); r.status != Status::end; r = io.read_number()) {
            readings.push_back(r);
        }
    }
    if (rest != nullptr) *rest = std::string(std::istreambuf_iterator<char>(in), {});
    return readings;
}

std::string describe(const std::vector<Reading>& readings) {
    std::string s;
    for (const Reading& r : readings) {
        s += r.status == Status::number ? std::to_string(r.value) : std::string("?");
        s += ' ';
    }
    return s;
}

TEST(Console, ReadsNumbersAsPercentDDoes) {
    struct Case {
        std::string_view input;
        std::string_view readings;
    };
    const Case cases[] = {
        {"1881 8 25", "1881 8 25 "},             // several numbers on one line
        {"\n\n  1881\t\r\n\v\f8\n", "1881 8 "},  // white space of every kind, across lines
        {"+12 -7 -0 +0", "12 -7 0 0 "},          // one optional sign
        {"12abc\n34", "12 ? 34 "},               // the digits end at the letter, which is read
                                                 // next and drops the rest of its line
        {"- 5\n6", "? 6 "},                      // a sign without a digit after it
        {"--5\n6", "? 6 "},                      // two signs
        {"x 1 2\n3", "? 3 "},                    // the whole line after the letter goes
        {"0005", "5 "},
        {"2147483648 99999999999999999999 -99999999999999", "999999999 999999999 -999999999 "},
        {"12-3", "12 -3 "},
        {"-", ""},  // a sign and then the end: the input ended
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(describe(read_all(std::string(c.input))), c.readings) << c.input;
    }
    EXPECT_EQ(describe(read_all(std::string("\0 7\n8", 5))), "? 8 ");  // a NUL byte is no digit
}

// A number of up to nine digits is read as it is; one of ten digits or more is held at
// 999999999, of either sign. At every count of digits, the smallest and the largest number, and
// those next to them, with and without a sign, with leading zeros that count for nothing.
TEST(Console, NumbersOfTenDigitsOrMoreAreHeldAtNineNines) {
    std::string input;
    std::string expected;
    const auto add = [&](const std::string& digits, long long value) {
        const long long held = std::min(value, 999'999'999LL);
        for (const char* sign : {"", "+", "-"}) {
            input += sign + digits + '\n';
            expected += std::to_string(sign[0] == '-' ? -held : held) + ' ';
        }
    };
    long long lowest = 1;
    for (int count = 1; count <= 12; ++count, lowest *= 10) {
        const long long highest = lowest * 10 - 1;
        for (const long long n : {lowest, lowest + 1, lowest + 9, highest - 1, highest}) {
            add(std::to_string(n), n);
            add("000" + std::to_string(n), n);
        }
    }
    EXPECT_EQ(describe(read_all(input)), expected);
}

TEST(Console, TheCharacterAfterTheDigitsStaysUnread) {
    std::istringstream in("42;rest\n7");
    std::ostringstream out;
    Console io(in, out);
    EXPECT_EQ(io.read_number().value, 42);
    EXPECT_EQ(io.read_number().status, Status::not_a_number);  // the ';', with the rest of its line
    EXPECT_EQ(io.read_number().value, 7);
}

TEST(Console, Int16FieldsRefuseWhatDoesNotFitAndDropTheLine) {
    std::istringstream in("32767 -32768 32768 9\n-32769\n65541 5\n");
    std::ostringstream out;
    Console io(in, out);
    EXPECT_EQ(io.read_int16().value, 32767);
    EXPECT_EQ(io.read_int16().value, -32768);
    EXPECT_EQ(io.read_int16().status, Status::not_a_number);  // 32768, and " 9" goes with it
    EXPECT_EQ(io.read_int16().status, Status::not_a_number);  // -32769
    EXPECT_EQ(io.read_int16().status, Status::not_a_number);  // 65541 is never 5
    EXPECT_EQ(io.read_int16().status, Status::end);
}

TEST(Console, PrintsNumbersAndTexts) {
    std::istringstream in;
    std::ostringstream out;
    {
        Console io(in, out);
        io.print<"%d. %d. %s-%s|">(1881, -32768, std::string_view("GAP"), std::string_view(""));
        io.print<"%d%d%d">(std::int16_t{-7}, std::int32_t{2147483647}, std::int32_t{INT32_MIN});
        io.print<"no conversion\n">();
    }
    EXPECT_EQ(out.str(), "1881. -32768. GAP-|-72147483647-2147483648no conversion\n");
}

// The digits are counted before they are made: each power of ten and its neighbours, of
// both signs, tell a count that is one off.
TEST(Console, PrintsNumbersOfEveryLength) {
    std::vector<std::int32_t> numbers = {0, INT32_MAX, INT32_MIN, INT32_MIN + 1};
    for (std::int64_t power = 1; power <= INT32_MAX; power *= 10) {
        for (const std::int64_t n : {power - 1, power, power + 1, -power + 1, -power, -power - 1}) {
            numbers.push_back(static_cast<std::int32_t>(n));
        }
    }
    std::istringstream in;
    std::ostringstream out;
    std::string expected;
    {
        Console io(in, out);
        for (const std::int32_t n : numbers) {
            io.print<"%d|">(n);
            expected += std::to_string(n) + '|';
        }
    }
    EXPECT_EQ(out.str(), expected);
}

TEST(Console, OutputLargerThanTheBufferArrivesWhole) {
    std::istringstream in;
    std::ostringstream out;
    std::string expected;
    {
        Console io(in, out);
        for (int i = 0; i < 100000; ++i) {
            io.print<"%d,">(i);
            expected += std::to_string(i) + ',';
        }
        EXPECT_TRUE(io.flush());
    }
    EXPECT_EQ(out.str(), expected);
}

TEST(Console, APrintLongerThanTheBufferArrivesWhole) {
    std::istringstream in;
    std::ostringstream out;
    const std::string name(200000, 'N');
    {
        Console io(in, out);
        io.print<"<%s|%d>">(std::string_view(name), -12);
    }
    EXPECT_EQ(out.str(), "<" + name + "|-12>");
}

// Output that cannot be written: a stream buffer that takes nothing.
class FullDevice : public std::streambuf {
  protected:
    std::streamsize xsputn(const char* /*bytes*/, std::streamsize /*count*/) override { return 0; }
    int_type overflow(int_type /*c*/) override { return traits_type::eof(); }
};

TEST(Console, AFailedWriteIsReported) {
    std::istringstream in;
    FullDevice full;
    std::ostream out(&full);
    Console io(in, out);
    io.print<"Year">();
    EXPECT_TRUE(io.ok());  // still held
    EXPECT_FALSE(io.flush());
    EXPECT_FALSE(io.ok());
    io.print<"more">();
    EXPECT_FALSE(io.flush());
}

}  // namespace
}  // namespace lunisolar::converters

namespace lunisolar::converters {
namespace {

// Input that arrives in pieces, as a user types it; each time the reader must wait for the next
// piece, it notes what the output held by then.
class TypedInput : public std::streambuf {
  public:
    TypedInput(std::vector<std::string> pieces, const std::ostringstream& screen)
        : pieces_(std::move(pieces)), screen_(screen) {}
    std::vector<std::string> seen;  // the output at each wait

  protected:
    int_type underflow() override {
        seen.push_back(screen_.str());
        if (next_ == pieces_.size()) return traits_type::eof();
        std::string& piece = pieces_[next_++];
        if (piece.empty()) return traits_type::eof();  // an end, after which input may follow
        setg(piece.data(), piece.data(), piece.data() + piece.size());
        return traits_type::to_int_type(piece[0]);
    }

  private:
    std::vector<std::string> pieces_;
    std::size_t next_ = 0;
    const std::ostringstream& screen_;
};

TEST(Console, EveryPromptIsOutBeforeTheProgramWaits) {
    std::ostringstream screen;
    TypedInput typed({"1881\n", "8\n", "25\n", "0\n"}, screen);
    std::istream in(&typed);
    Console io(in, screen);
    io.print<"Year? ">();
    (void)io.read_number();
    io.print<"Month? ">();
    (void)io.read_number();
    io.print<"Day? ">();
    (void)io.read_number();
    io.print<"Result\nYear? ">();
    (void)io.read_number();
    EXPECT_EQ(typed.seen, (std::vector<std::string>{"Year? ", "Year? Month? ", "Year? Month? Day? ",
                                                    "Year? Month? Day? Result\nYear? "}));
}

// A byte order mark is passed over at the very start of the input, also when it arrives a byte
// at a time; a start that only looks like one, and a mark anywhere else, are input like any
// other.
TEST(Console, AByteOrderMarkAtTheStartIsPassedOver) {
    struct Case {
        std::vector<std::string> pieces;
        std::string_view readings;
    };
    const Case cases[] = {
        {{"\xEF\xBB\xBF"
          "2016 2\n8"},
         "2016 2 8 "},
        {{"\xEF", "\xBB", "\xBF", "2016\n"}, "2016 "},
        {{"\xEF\xBB",
          "\xBF"
          "7"},
         "7 "},
        {{"\xEF\xBB\xBF"}, ""},           // the mark, then the end
        {{"\xEF\xBB\xBF", "", "5"}, ""},  // the mark, then an end, which is final
        {{"\xEF\xBB"
          "5\n6"},
         "? 6 "},  // two bytes of it are no mark
        {{"\xEF", "5\n6"}, "? 6 "},
        {{"\xEF\xBB"}, "? "},
        {{"\xEF\xBB\xBF\xEF\xBB\xBF"
          "5\n6"},
         "? 6 "},  // only the first mark
        {{"5\n\xEF\xBB\xBF"
          "6\n7"},
         "5 ? 7 "},  // nor one after the start
        {{" \xEF\xBB\xBF"
          "6\n7"},
         "? 7 "},
    };
    for (const Case& c : cases) {
        std::ostringstream screen;
        TypedInput typed(c.pieces, screen);
        std::istream in(&typed);
        std::vector<Reading> readings;
        Console io(in, screen);
        for (Reading r = io.read_number(); r.status != Status::end; r = io.read_number()) {
            readings.push_back(r);
        }
        EXPECT_EQ(describe(readings), c.readings) << ::testing::PrintToString(c.pieces);
    }
}

// A terminal gives an end of the input for each Ctrl-D and would go on reading after it; once
// the input has ended, it is not read again.
TEST(Console, TheEndOfTheInputIsFinal) {
    std::ostringstream screen;
    TypedInput typed({"2016 2 8", "", "2017\n"}, screen);  // "" is an end, as Ctrl-D gives
    std::istream in(&typed);
    Console io(in, screen);
    EXPECT_EQ(io.read_number().value, 2016);
    EXPECT_EQ(io.read_number().value, 2);
    EXPECT_EQ(io.read_number().value, 8);  // the end finishes the number
    EXPECT_EQ(io.read_number().status, Status::end);
    EXPECT_EQ(io.read_number().status, Status::end);
    EXPECT_EQ(typed.seen.size(), 2u);  // the piece after the end was never asked for
}

TEST(Console, AnswersTypedAheadAreReadWithoutFlushingEachPrompt) {
    std::ostringstream screen;
    TypedInput typed({"1881 8 25\n"}, screen);
    std::istream in(&typed);
    Console io(in, screen);
    io.print<"Year? ">();
    EXPECT_EQ(io.read_number().value, 1881);
    io.print<"Month? ">();
    EXPECT_EQ(io.read_number().value, 8);
    EXPECT_EQ(screen.str(), "Year? ");  // the second prompt waits in the buffer
}

}  // namespace
}  // namespace lunisolar::converters
