// lunar-anniversary's input: lists read in pieces and one after the other as one list, the
// longest line, comments that look like anniversaries, titles that readers drop or that
// deceive, and the command line's messages.
#include <gtest/gtest.h>
#include <lunisolar/calendar.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "list_file.h"
#include "options.h"
#include "program.h"
#include "support/bad_input.h"
#include "titles.h"

namespace lunar_anniversary {
namespace {

const std::string sample =
    "\xEF\xBB\xBF# the family\r\n"
    "할머니 생신\t3\t15\r\n"
    "#1 Dad memorial\t3\t15\n"
    "\n"
    "아버지 제사\t11\t30\tleap\n"
    "할머니 생신\t03\t15\n"
    "Mother\t1\t1";

const std::vector<Anniversary> sample_list = {
    {.title = "할머니 생신", .month = 3, .day = 15},
    {.title = "아버지 제사", .month = 11, .day = 30, .leap = true},
    {.title = "Mother", .month = 1, .day = 1},
};

// Every way of cutting the list in two pieces, and a byte at a time, reads the same list.
TEST(AnniversaryListReader, ReadsTheSameListInPiecesOfAnySize) {
    // The bounds include 0 and the full size, so one piece is empty at either extreme. Between
    // them the cut falls inside the byte order mark, inside hangul characters and between a CR and
    // its LF, so the reader must carry all of these over from one call to the next.
    for (std::size_t cut = 0; cut <= sample.size(); ++cut) {
        ListReader reader;
        reader.begin("family.tsv");
        reader.read(std::string_view(sample).substr(0, cut));
        reader.read(std::string_view(sample).substr(cut));
        // The last line, Mother, has no newline, so nothing tells the reader that it is complete
        // until end() is called. The checks below therefore have to come after it.
        reader.end();
        EXPECT_EQ(reader.anniversaries(), sample_list) << "cut at " << cut;
        // The number 3 counts every line from the top, the opening comment included. The first
        // line is a comment too but gives no warning, having no month and day.
        EXPECT_EQ(reader.warnings(),
                  "family.tsv:3: a comment, skipped, though without its # it is an "
                  "anniversary\n");
    }
    ListReader reader;
    reader.begin("family.tsv");
    // Each view points at the loop variable, which changes with the next byte, so the reader has
    // to copy whatever it keeps of an unfinished line.
    for (const char c : sample) reader.read(std::string_view(&c, 1));
    reader.end();
    EXPECT_EQ(reader.anniversaries(), sample_list);
}

// Several lists are one: duplicates across them add nothing, each may open with a byte order
// mark, and each message names the list and its own line.
TEST(AnniversaryListReader, ReadsListsOneAfterTheOtherAsOneList) {
    ListReader reader;
    reader.begin("a.tsv");
    // The second line stops without a newline. It is end() that closes it, so that it can't run
    // into the first line of b.tsv.
    reader.read("Mother\t1\t1\n할머니 생신\t3\t15");
    reader.end();
    reader.begin("b.tsv");
    reader.read("\xEF\xBB\xBF할머니 생신\t3\t15\nFather\t2\t2\nMother\t1\t1\n# Mother\t1\t2\n");
    reader.end();
    EXPECT_EQ(reader.anniversaries(),
              (std::vector<Anniversary>{{.title = "Mother", .month = 1, .day = 1},
                                        {.title = "할머니 생신", .month = 3, .day = 15},
                                        {.title = "Father", .month = 2, .day = 2}}));
    // The line count starts again with begin(): the comment is the fourth line of b.tsv, though
    // the sixth read by this reader.
    EXPECT_EQ(reader.warnings(),
              "b.tsv:4: a comment, skipped, though without its # it is an anniversary\n");
    // The same reader takes a third list after two finished ones. The fault has to come out of
    // read() itself, as end() is not called: a line is judged once its newline has arrived.
    reader.begin("c.tsv");
    EXPECT_EQ(fault_of([&] { reader.read("ok\t1\t1\nbad\t1\t31\n"); }),
              "c.tsv:2: DAY 31 is outside 1-30");
}

// Distinct lines are each kept once, and a repeat of any of them adds nothing: a long list in
// its order (a search of everything kept so far took minutes on a million lines).
TEST(AnniversaryListReader, KeepsEachOfManyDistinctLinesOnce) {
    std::string list;
    std::vector<Anniversary> expected;
    for (int i = 0; i < 200'000; ++i) {
        const std::string title = "anniversary " + std::to_string(i);
        // Month and day stay in range for every i, so no line is refused: i = 37 gives month 2 and
        // day 8. The titles alone already make the lines distinct.
        const int month = i % 12 + 1;
        const int day = i % 30 + 1;
        list += title + '\t' + std::to_string(month) + '\t' + std::to_string(day) + '\n';
        expected.push_back({.title = title, .month = month, .day = day});
    }
    // Appending the list to itself repeats each line once, 400,000 lines in all, while the
    // expected list stays at 200,000. This relies on every line ending in a newline, or the last
    // would fuse with the first of the copy.
    list += list;
    EXPECT_EQ(read_list(list, "long.tsv"), expected);
}

// A line of 65,536 bytes is read, CRLF or LF after it; one byte more is refused, also when it
// never ends (/dev/zero).
TEST(AnniversaryListReader, RefusesALineLongerThan65536Bytes) {
    const std::string tail = "\t3\t15";
    // The tail takes 5 bytes, so 65,531 letters bring the line to exactly 65,536. The limit is on
    // the whole line, not on the title alone.
    const std::string longest(longest_list_line - tail.size(), 'x');
    const auto list = [&](std::string_view line, std::string_view line_end) {
        std::string text = "a\t1\t1\n";
        text += line;
        text += tail;
        text += line_end;
        return text;
    };
    // The line end is not counted, so the CR of a CRLF must not push the longest line over the
    // limit. With the empty end, the line is finished by the end of the list instead of by a
    // newline.
    for (const char* line_end : {"\n", "\r\n", ""}) {
        EXPECT_EQ(read_list(list(longest, line_end), "l.tsv").size(), 2U);
        EXPECT_EQ(fault_of([&] { read_list(list(longest + 'x', line_end), "l.tsv"); }),
                  "l.tsv:2: the line is longer than 65536 bytes");
    }
    ListReader reader;
    // The name is only a label for the messages; the bytes come from the string of zeros below.
    reader.begin("/dev/zero");
    const std::string zeros(4096, '\0');
    EXPECT_EQ(fault_of([&] {
                  // Sixteen pieces of 4096 bytes make exactly 65,536, which is still allowed, and
                  // the seventeenth goes over. There is neither a newline nor a call of end(), so
                  // read() must refuse the line while it is still growing, or an endless input
                  // would be gathered without limit.
                  for (int i = 0; i < 100; ++i) reader.read(zeros);
              }),
              "/dev/zero:1: the line is longer than 65536 bytes");
}

TEST(AnniversaryListReader, SaysThatACarriageReturnAloneEndsNoLine) {
    // Without an LF the whole text is one line. Split at its tabs it gives a, 1, "1 CR b", 2 and
    // "2 CR", hence the 5 fields in the message.
    EXPECT_EQ(fault_of([] { read_list("a\t1\t1\rb\t2\t2\r", "mac.tsv"); }),
              "mac.tsv:1: expected TITLE<TAB>MONTH<TAB>DAY, and leap in a fourth field for a "
              "leap month; found 5 fields (a CR alone ends no line: the lines end in LF or CRLF)");
}

TEST(AnniversaryListReader, WarnsOnlyOfCommentsThatWouldBeAnniversaries) {
    ListReader reader;
    reader.begin("family.tsv");
    reader.read("# the family\n#\t3\t15\n#x\t13\t1\n#a\tb\n##x\t3\t15\n");
    reader.end();
    EXPECT_EQ(reader.anniversaries(), std::vector<Anniversary>{});
    EXPECT_EQ(reader.warnings(),
              "family.tsv:5: a comment, skipped, though without its # it is an anniversary\n");
}

// One row of the table. The name becomes part of the test's name, so it must be unique and made of
// letters, digits or underscores. The fault carries no prefix, because the test puts a list's line
// or an option's name before it.
struct Deceiving {
    const char* name;
    std::string title;
    const char* fault;
};

// GoogleTest finds this function through the parameter's type and prints a failing case by its
// name. Without it, the struct would be shown as raw bytes.
void PrintTo(const Deceiving& c, std::ostream* os) { *os << c.name; }

// The cases of the table run under Table/AnniversaryTitleFault, so the plain tests further down
// can use the same suite name without clashing. Those don't go through this fixture and have no
// parameter.
class AnniversaryTitleFault : public ::testing::TestWithParam<Deceiving> {};

// Refused in a list, naming the line, and in --summary.
TEST_P(AnniversaryTitleFault, IsRefusedInAListAndInSummary) {
    const Deceiving& c = GetParam();
    EXPECT_EQ(title_fault(c.title), c.fault);
    // The tab in SpacesAndTabs splits the title here, giving the four fields " ", " ", 3 and 15.
    // The row still expects a blank title, so the title must be judged before the month and the
    // fourth field.
    EXPECT_EQ(fault_of([&] { read_list("ok\t1\t1\n" + c.title + "\t3\t15\n", "family.tsv"); }),
              std::string("family.tsv:2: ") + c.fault);
    EXPECT_EQ(fault_of([&] {
                  parse_options({"--summary", c.title, "3", "15"});
              }),
              std::string("--summary: ") + c.fault);
}

// Positions in the messages are bytes counted from 1: after "ab" the override stands at byte 3.
// Some literals are cut in two after an escape because a hex escape takes in every hex digit that
// follows; in one piece, the c and d after \xAE would become part of the number.
INSTANTIATE_TEST_SUITE_P(
    Table, AnniversaryTitleFault,
    ::testing::Values(Deceiving{"Spaces", "   ", "the title is blank"},
                      Deceiving{"SpacesAndTabs", " \t ", "the title is blank"},
                      Deceiving{"IdeographicSpace", "\xE3\x80\x80", "the title is blank"},
                      Deceiving{"NoBreakSpaces", "\xC2\xA0\xE2\x80\xAF", "the title is blank"},
                      // Characters that show nothing, alone or with white space: Unicode's
                      // Default_Ignorable_Code_Point.
                      Deceiving{"ZeroWidthSpace", "\u200B", "the title is blank"},
                      Deceiving{"MarksOfDirection", "\u200E\u200F", "the title is blank"},
                      Deceiving{"SoftHyphen", "\u00AD", "the title is blank"},
                      Deceiving{"HangulFiller", "\u3164", "the title is blank"},
                      Deceiving{"HalfwidthHangulFiller", "\uFFA0", "the title is blank"},
                      Deceiving{"HangulChoseongFiller", "\u115F\u1160", "the title is blank"},
                      Deceiving{"CombiningGraphemeJoiner", "\u034F", "the title is blank"},
                      Deceiving{"VariationSelector", "\uFE0F", "the title is blank"},
                      Deceiving{"WordJoiner", "\u2060", "the title is blank"},
                      Deceiving{"ArabicLetterMark", "\u061C", "the title is blank"},
                      Deceiving{"TagSpace", "\U000E0020", "the title is blank"},
                      Deceiving{"SpacesAndInvisibles", " \u200B\u00A0\u200D ",
                                "the title is blank"},
                      Deceiving{"ByteOrderMark", "a\xEF\xBB\xBF",
                                "the title holds the byte order mark U+FEFF at byte 2"},
                      Deceiving{"RightToLeftOverride",
                                "ab\xE2\x80\xAE"
                                "cd",
                                "the title holds the bidirectional control U+202E at byte 3"},
                      Deceiving{"LeftToRightEmbedding",
                                "\xE2\x80\xAA"
                                "a",
                                "the title holds the bidirectional control U+202A at byte 1"},
                      Deceiving{"FirstStrongIsolate", "a\xE2\x81\xA8",
                                "the title holds the bidirectional control U+2068 at byte 2"},
                      Deceiving{"PopDirectionalIsolate", "a\xE2\x81\xA9",
                                "the title holds the bidirectional control U+2069 at byte 2"},
                      Deceiving{"LineSeparator",
                                "a\xE2\x80\xA8"
                                "b",
                                "the title holds the line separator U+2028 at byte 2"},
                      Deceiving{"ParagraphSeparator",
                                "a\xE2\x80\xA9"
                                "b",
                                "the title holds the paragraph separator U+2029 at byte 2"},
                      Deceiving{"NonCharacterFFFE", "a\xEF\xBF\xBE",
                                "the title holds the non-character U+FFFE at byte 2"},
                      Deceiving{"NonCharacterFFFF", "a\xEF\xBF\xBF",
                                "the title holds the non-character U+FFFF at byte 2"},
                      Deceiving{"NonCharacterFDD0", "a\xEF\xB7\x90",
                                "the title holds the non-character U+FDD0 at byte 2"},
                      Deceiving{"NonCharacterFDEF", "a\xEF\xB7\xAF",
                                "the title holds the non-character U+FDEF at byte 2"},
                      Deceiving{"NonCharacterOfPlane1", "a\xF0\x9F\xBF\xBE",
                                "the title holds the non-character U+1FFFE at byte 2"},
                      Deceiving{"LastCodePoint", "a\xF4\x8F\xBF\xBF",
                                "the title holds the non-character U+10FFFF at byte 2"}),
    [](const auto& test) { return std::string(test.param.name); });

// A title holds at most the bytes of a list's line, in --summary and --calendar-name too: the
// longest, ending in hangul, is taken, and a byte more refused, before its characters are read.
TEST(AnniversaryTitleFault, HoldsAtMostTheBytesOfAListsLine) {
    // The hangul syllable takes 3 bytes in UTF-8, so the title is 65,536 bytes but only 65,534
    // characters. A limit counted in characters would let longer titles through.
    const std::string longest = std::string(longest_title - 3, 'x') + "가";
    EXPECT_EQ(title_fault(longest), "");
    EXPECT_EQ(parse_options({"--summary", longest, "3", "15"}).summary, longest);
    const char* fault = "the title is longer than 65536 bytes";
    // The second title also begins with a control character, yet the length is what must be
    // reported, which shows that the length is checked first.
    for (const std::string& title : {longest + "x", "\x01" + longest, longest + longest}) {
        EXPECT_EQ(title_fault(title), fault);
        EXPECT_EQ(fault_of([&] {
                      parse_options({"--summary", title, "3", "15"});
                  }),
                  std::string("--summary: ") + fault);
        EXPECT_EQ(fault_of([&] {
                      parse_options({"--ics", "--calendar-name", title, "3", "15"});
                  }),
                  std::string("--calendar-name: ") + fault);
    }
}

// Every code point, alone and between letters: the refused ones exactly.
TEST(AnniversaryTitleFault, EveryCodePointIsJudged) {
    // Encodes one code point by hand, so that the test doesn't lean on the code it checks. U+AC00
    // takes the three-byte branch and becomes EA B0 80; U+1F600 takes the last one and becomes F0
    // 9F 98 80. Surrogates are not filtered here, so the caller has to skip them.
    const auto utf8 = [](char32_t c) {
        std::string s;
        if (c < 0x80) {
            s += static_cast<char>(c);
        } else if (c < 0x800) {
            s += static_cast<char>(0xC0 | (c >> 6));
            s += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            s += static_cast<char>(0xE0 | (c >> 12));
            s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            s += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            s += static_cast<char>(0xF0 | (c >> 18));
            s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            s += static_cast<char>(0x80 | (c & 0x3F));
        }
        return s;
    };
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        // Surrogates have no valid UTF-8 form. Their bytes would be refused as bad encoding, which
        // is not the rule under test.
        if (c >= 0xD800 && c <= 0xDFFF) continue;
        // Tab and newline are the two control characters that a title may hold. The second range
        // covers DEL and the C1 controls.
        const bool control = (c < 0x20 && c != '\t' && c != '\n') || (c >= 0x7F && c <= 0x9F);
        // The final mask tests the last two code points of each plane at once: 0x1FFFE & 0xFFFF is
        // 0xFFFE. The marks U+200E and U+200F are missing from the list on purpose of the rule:
        // between letters they are accepted, and only a title made of nothing visible is refused
        // for them.
        const bool refused = control || c == 0xFEFF || (c >= 0x202A && c <= 0x202E) ||
                             (c >= 0x2066 && c <= 0x2069) || c == 0x2028 || c == 0x2029 ||
                             (c >= 0xFDD0 && c <= 0xFDEF) || (c & 0xFFFF) >= 0xFFFE;
        // The letters keep the title from being blank, so only the character itself can cause a
        // fault. The string is built by appending, which also keeps U+0000 in it.
        const std::string fault = title_fault(std::string("a").append(utf8(c)).append("b"));
        // ASSERT ends the test at the first wrong code point; with EXPECT, one broken range could
        // print a message for each of its many characters.
        ASSERT_EQ(fault.empty(), !refused) << std::hex << static_cast<unsigned>(c) << ": " << fault;
        // Alone, a character that shows nothing is a blank title.
        const std::string alone = title_fault(utf8(c));
        // For accepted characters, shows_nothing decides between a blank title and no fault:
        // U+200B passes between letters but is blank alone.
        const std::string expected = refused ? alone : shows_nothing(c) ? "the title is blank" : "";
        ASSERT_EQ(alone, expected) << std::hex << static_cast<unsigned>(c);
    }
}

// The arguments leave out the program's name. The message is the whole text of the fault, without
// the "lunar-anniversary: " that the program puts before it.
struct Message {
    const char* name;
    std::vector<std::string> arguments;
    std::string message;
};

void PrintTo(const Message& c, std::ostream* os) { *os << c.name; }

class AnniversaryOptionMessage : public ::testing::TestWithParam<Message> {};

TEST_P(AnniversaryOptionMessage, SaysWhatIsWrong) {
    // The lambda needs no capture because GetParam is a static member of the fixture.
    EXPECT_EQ(fault_of([] { parse_options(GetParam().arguments); }), GetParam().message);
}

// Far too long for any built-in integer type, so converting it must not overflow into a plausible
// number, and the message must not repeat it in full.
const std::string digits(100'000, '7');
// Long values are cut to their first 40 characters, followed by three dots.
const std::string shown = std::string(40, '7') + "...";

// A minus sign counts among the 40 characters shown, which leaves 39 sevens in LongNegativeDay.
// The 99,999 zeros before a 3 are a valid month 3, so that row fails only for its missing day. An
// argument such as -15 is read as a number, not as an option, and a bad month is reported before a
// bad day.
INSTANTIATE_TEST_SUITE_P(
    Table, AnniversaryOptionMessage,
    ::testing::Values(
        Message{"SecondSummary",
                {"--summary", "a", "--summary=b", "3", "15"},
                "--summary is given twice"},
        Message{"EmptyLongOptionName", {"--=x", "3", "15"}, "unknown option \"--=x\""},
        Message{"EmptyLongOptionNameAlone", {"--=", "3", "15"}, "unknown option \"--=\""},
        Message{"WholeCharacterOfAShortOption", {"-é", "3", "15"}, "unknown option \"-é\""},
        Message{"FourByteShortOption", {"3", "15", "-😀x"}, "unknown option \"-😀\""},
        Message{"NegativeDay", {"3", "-15"}, "DAY -15 is outside 1-30"},
        Message{"NegativeMonth", {"-3", "15"}, "MONTH -3 is outside 1-12"},
        Message{"NegativeMonthBeforeADay", {"--ics", "-3", "15"}, "MONTH -3 is outside 1-12"},
        Message{"NegativeDayAfterABadMonth", {"13", "-1"}, "MONTH 13 is outside 1-12"},
        Message{"NegativeAfterTheDay", {"3", "15", "-1"}, "unexpected argument \"-1\" after DAY"},
        Message{"LongMonth", {digits, "15"}, "MONTH " + shown + " is outside 1-12"},
        Message{"LongDay", {"3", digits}, "DAY " + shown + " is outside 1-30"},
        Message{"LongNegativeDay",
                {"3", "-" + digits},
                "DAY -" + std::string(39, '7') + "... is outside 1-30"},
        Message{"LongYear",
                {"--from", digits, "3", "15"},
                "--from " + shown + " is outside the table's lunar years 1881-" +
                    std::to_string(lunisolar::last_lunar_year)},
        Message{"LongCount", {"--count", digits, "3", "15"}, "--count " + shown + " is too large"},
        Message{"MissingDayAfterALongMonth",
                {std::string(99'999, '0') + "3"},
                "missing DAY after MONTH " + std::string(40, '0') + "..."}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(AnniversaryOptions, EveryFileIsKeptInOrder) {
    // Both spellings of the option add to one list. The second a.tsv is kept and "-", standard
    // input, holds its place among the files; dropping repeated anniversaries is the list reader's
    // work.
    EXPECT_EQ(
        parse_options({"--file", "a.tsv", "--file=b.tsv", "--file", "-", "--file", "a.tsv"}).files,
        (std::vector<std::string>{"a.tsv", "b.tsv", "-", "a.tsv"}));
}

// The same meaning with POSIXLY_CORRECT as without: options may follow the date.
TEST(AnniversaryOptions, OptionsFollowTheDateAlsoWithPosixlyCorrect) {
    // After "--" nothing is an option, so --7 is a third plain argument and is refused as coming
    // after DAY.
    const std::vector<std::string> arguments = {"3",           "--leap", "15", "--ics",
                                                "--from=2030", "--",     "--7"};
    for (const bool posix : {false, true}) {
        // With this variable set, getopt as usually implemented stops at the first plain argument,
        // and --leap after the 3 would then be taken for DAY. The variable belongs to the whole
        // process, so it is removed at the end of each pass, before other tests can see it.
        if (posix) ::setenv("POSIXLY_CORRECT", "1", 1);
        const auto fault = fault_of([&] { parse_options(arguments); });
        EXPECT_EQ(fault, "unexpected argument \"--7\" after DAY") << posix;
        const Options o = parse_options({"3", "--leap", "15", "--ics", "--from=2030"});
        EXPECT_EQ(o.month, 3);
        EXPECT_EQ(o.day, 15);
        EXPECT_TRUE(o.leap);
        EXPECT_TRUE(o.ics);
        EXPECT_EQ(o.years.from, 2030);
        // Here the "--" comes before the date: 3 and 15 must still be read as month and day, and
        // the --ics before it must still count.
        const Options after_end = parse_options({"--ics", "--", "3", "15"});
        EXPECT_EQ(after_end.month, 3);
        EXPECT_TRUE(after_end.ics);
        ::unsetenv("POSIXLY_CORRECT");
    }
}

// The program as a whole, in-process.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): the arguments, the input, the time
Outcome run_with(const std::vector<std::string>& arguments, const std::string& input = {},
                 const std::string& epoch = "1798761600") {
    // The input string stands in for standard input, and the time is passed as a value instead of
    // being set in the environment. The default is the start of 2027, which still lies in lunar
    // year 2026.
    std::istringstream in(input);
    return run(arguments, {.source_date_epoch = epoch, .now = {}, .local_today = {}}, in);
}

// What the program as a whole refuses, from its arguments, its list on standard input, a file
// or SOURCE_DATE_EPOCH: one line on standard error, nothing on standard output, status 2.
// (anniversary_process_test shows the same of the built program, on one case of each kind.)
struct Refused {
    // Each row gives its epoch itself, since a struct filled this way has no default for it. The
    // message stops before the newline, which the test adds.
    const char* name;
    std::vector<std::string> arguments;
    std::string input;
    std::string epoch;
    std::string message;  // after "lunar-anniversary: "
};

void PrintTo(const Refused& c, std::ostream* os) { *os << c.name; }

class AnniversaryRefused : public ::testing::TestWithParam<Refused> {};

TEST_P(AnniversaryRefused, OneLineStatus2AndNothingElse) {
    const Refused& c = GetParam();
    const Outcome o = run_with(c.arguments, c.input, c.epoch);
    EXPECT_EQ(o.status, 2);
    EXPECT_EQ(o.out, "");
    // The whole of standard error is compared, so a second line or a stray warning fails the case
    // as well.
    EXPECT_EQ(o.err, "lunar-anniversary: " + c.message + "\n");
}

const std::string epoch_2027 = "1798761600";  // 2027-01-01T00:00:00Z
// Opens with a space because it follows the quoted value in the message.
const std::string not_an_epoch =
    " is not a number of seconds since 1970-01-01 (up to the year 9999)";

INSTANTIATE_TEST_SUITE_P(
    Table, AnniversaryRefused,
    ::testing::Values(
        Refused{"DayOutOfRange", {"3", "31"}, {}, epoch_2027, "DAY 31 is outside 1-30"},
        Refused{"CountNotANumber",
                {"--count=ten", "3", "15"},
                {},
                epoch_2027,
                "--count \"ten\" is not a number"},
        Refused{"FromAfterTo",
                {"--from", "2040", "--to", "2030", "3", "15"},
                {},
                epoch_2027,
                "--from 2040 is after --to 2030"},
        Refused{"ToBeforeToday",
                {"--to", "2025", "3", "15"},
                {},
                epoch_2027,
                "--to 2025 is before today's lunar year 2026 (give --from too)"},
        Refused{"SummaryNotUtf8",
                {"--summary", "\xFF", "3", "15"},
                {},
                epoch_2027,
                "--summary: the title is not valid UTF-8 at byte 1"},
        Refused{"SummaryWithCarriageReturn",
                {"--summary", "a\r\nb", "3", "15"},
                {},
                epoch_2027,
                "--summary: the title holds the control character U+000D at byte 2"},
        Refused{"SummaryEmpty",
                {"--summary=", "3", "15"},
                {},
                epoch_2027,
                "--summary: the title is empty"},
        Refused{"MissingFile",
                {"--file", "/nonexistent/family.tsv"},
                {},
                epoch_2027,
                "cannot read /nonexistent/family.tsv: No such file or directory"},
        Refused{"FileIsAFolder", {"--file", "/"}, {}, epoch_2027, "cannot read /: Is a directory"},
        Refused{"ListLineOnStandardInput",
                {"--ics", "--file", "-"},
                "\xEF\xBB\xBF# family\r\nMother\t3\t15\r\n\r\nFather\t3\t15\tleap\tx\r\n",
                epoch_2027,
                "standard input:4: expected TITLE<TAB>MONTH<TAB>DAY, and leap in a fourth field "
                "for a leap month; found 5 fields"},
        Refused{"ListTitleNotUtf8",
                {"--ics", "--file", "-"},
                "Mother\t3\t15\n\xE9t\xE9\t1\t1\n",
                epoch_2027,
                "standard input:2: the title is not valid UTF-8 at byte 1"},
        Refused{"SourceDateEpochNotANumber",
                {"3", "15"},
                {},
                "yesterday",
                "SOURCE_DATE_EPOCH \"yesterday\"" + not_an_epoch},
        Refused{"SourceDateEpochNegative",
                {"3", "15"},
                {},
                "-1",
                "SOURCE_DATE_EPOCH \"-1\"" + not_an_epoch},
        Refused{"SourceDateEpochTooLate",
                {"3", "15"},
                {},
                "253402300800",
                "SOURCE_DATE_EPOCH \"253402300800\"" + not_an_epoch}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(AnniversaryInput, AnEmptyFileNameIsShownQuoted) {
    const Outcome o = run_with({"--file", ""});
    EXPECT_EQ(o.status, 2);
    // The quotes show that the name is empty; a name with text in it, as in the MissingFile row,
    // appears without them.
    EXPECT_EQ(o.err, "lunar-anniversary: cannot read \"\": No such file or directory\n");
}

TEST(AnniversaryInput, ADayPastTheTableIsNotTakenForALunarYearOfIt) {
    const std::string last = std::to_string(lunisolar::last_lunar_year);
    // This epoch is the last second of 9999, the latest one accepted. No lunar year in the table
    // belongs to that day, so the message gives the date itself, where the ToBeforeToday row can
    // name today's lunar year.
    const Outcome o = run_with({"--to", last, "3", "15"}, {}, "253402300799");
    EXPECT_EQ(o.status, 2);
    EXPECT_EQ(o.err, "lunar-anniversary: --to " + last +
                         " is before today, 9999-12-31, which lies past the table's last lunar "
                         "year " +
                         last + " (give --from too)\n");
}

TEST(AnniversaryInput, WarningsGoBeforeTheNoteOnStandardError) {
    const Outcome o = run_with({"--file", "-", "--from", "2030", "--to", "2030"},
                               "#1 Dad memorial\t3\t15\nMother\t1\t1\n");
    // A warning leaves the status at 0 and stays out of standard output, which holds only the line
    // for Mother.
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.out, "2030-02-03\tSUN\t2030-01-01\tMother\n");
    EXPECT_EQ(o.err,
              "lunar-anniversary: standard input:1: a comment, skipped, though without its # it "
              "is an anniversary\n");
}

}  // namespace
}  // namespace lunar_anniversary
