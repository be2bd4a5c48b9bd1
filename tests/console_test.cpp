#include "console.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace calendar {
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
        const char* input;
        const char* readings;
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
    for (const Case& c : cases) EXPECT_EQ(describe(read_all(c.input)), c.readings) << c.input;
    EXPECT_EQ(describe(read_all(std::string("\0 7\n8", 5))), "? 8 ");  // a NUL byte is no digit
}

TEST(Console, TheCharacterAfterTheDigitsStaysUnread) {
    std::istringstream in("42;rest");
    std::ostringstream out;
    Console io(in, out);
    EXPECT_EQ(io.read_number().value, 42);
    EXPECT_EQ(in.rdbuf()->sgetc(), ';');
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
        io.print("%d. %d. %s-%s|", 1881, -32768, std::string_view("GAP"), std::string_view(""));
        io.print("%d%d", std::int16_t{-7}, std::int32_t{2147483647});
        io.print("no conversion\n");
    }
    EXPECT_EQ(out.str(), "1881. -32768. GAP-|-72147483647no conversion\n");
}

TEST(Console, OutputLargerThanTheBufferArrivesWhole) {
    std::istringstream in;
    std::ostringstream out;
    std::string expected;
    {
        Console io(in, out);
        for (int i = 0; i < 100000; ++i) {
            io.print("%d,", i);
            expected += std::to_string(i) + ',';
        }
        EXPECT_TRUE(io.flush());
    }
    EXPECT_EQ(out.str(), expected);
}

// Output that cannot be written: a stream buffer that takes nothing.
class FullDevice : public std::streambuf {
  protected:
    std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
    int_type overflow(int_type) override { return traits_type::eof(); }
};

TEST(Console, AFailedWriteIsReported) {
    std::istringstream in;
    FullDevice full;
    std::ostream out(&full);
    Console io(in, out);
    io.print("Year");
    EXPECT_TRUE(io.ok());  // still held
    EXPECT_FALSE(io.flush());
    EXPECT_FALSE(io.ok());
    io.print("more");
    EXPECT_FALSE(io.flush());
}

}  // namespace
}  // namespace calendar
