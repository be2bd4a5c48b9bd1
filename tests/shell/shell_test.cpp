// The shell the programs share: their arguments as getopt_long takes them, the numbers they
// read, the input they refuse and quote, the time they run at, and an output file replaced
// whole. lunar-cal and lunar-anniversary read every number and quote every text by one rule,
// held here.
#include "shell.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "clock.h"
#include "input.h"
#include "replacement.h"
#include "support/bad_input.h"
#include "support/scratch.h"

namespace lunisolar::shell {
namespace {

using namespace std::chrono_literals;
using testing::fault_of;

// The arguments as getopt_long takes them: the program's name first, each argument as it was
// given (an empty one too), the null pointer after them; reordering the pointers, as
// getopt_long does, leaves the texts as they were.
TEST(ShellArguments, AreTheProgramsNameAndItsArgumentsAsGetoptTakesThem) {
    const std::vector<std::string> given = {"--from", "2030", "",
                                            "a long argument past any small"
                                            " string's room, so that it is not held in place"};
    Arguments arguments("lunar-cal", given);
    ASSERT_EQ(arguments.argc(), 5);
    EXPECT_EQ(std::string(arguments[0]), "lunar-cal");
    for (std::size_t i = 0; i < given.size(); ++i) {
        EXPECT_EQ(std::string(arguments[static_cast<int>(i) + 1]), given[i]);
    }
    char** argv = arguments.argv();
    EXPECT_EQ(argv[5], nullptr);
    std::swap(argv[1], argv[4]);
    EXPECT_EQ(std::string(arguments[1]), given[3]);
    EXPECT_EQ(std::string(arguments[4]), "--from");
    EXPECT_EQ(std::string(argv[2]), "2030");
}

TEST(ShellBadInput, FillsThePatternsNames) {
    const BadInput fault =
        bad_input("month {month} is outside 1-{high}, {", {{"month", "13"}, {"high", "12"}});
    EXPECT_STREQ(fault.what(), "month 13 is outside 1-12, {");
    EXPECT_STREQ(bad_input("no value").what(), "no value");
}

struct DecimalCase {
    std::string text;
    std::optional<long long> value;
};

// One sign or none, then digits; past a long long's range, held at its end.
TEST(ShellDecimal, OneSignOrNoneThenDigitsHeldAtTheEnds) {
    const std::vector<DecimalCase> cases = {
        {"0", 0},
        {"2027", 2027},
        {"+7", 7},
        {"-12", -12},
        {"-0", 0},
        {"+0", 0},
        {"007", 7},
        {"+1800000000", 1'800'000'000},
        {"4294969287", 4'294'969'287},
        {"999999999999999999", 999'999'999'999'999'999},
        {"0000000000000000000000000000001", 1},
        {"9223372036854775807", LLONG_MAX},
        {"9223372036854775808", LLONG_MAX},
        {"18446744073709551616", LLONG_MAX},
        {"99999999999999999999999999999999", LLONG_MAX},
        {"-9223372036854775807", -LLONG_MAX},
        {"-9223372036854775808", LLONG_MIN},
        {"-9223372036854775809", LLONG_MIN},
        {"-99999999999999999999999999999999", LLONG_MIN},
        // A second sign, in any order, is no number.
        {"--5", std::nullopt},
        {"--2026", std::nullopt},
        {"--1800000000", std::nullopt},
        {"+-5", std::nullopt},
        {"-+5", std::nullopt},
        {"++5", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"+", std::nullopt},
        {"1x", std::nullopt},
        {" 1", std::nullopt},
        {"1 ", std::nullopt},
        {"- 1", std::nullopt},
        {"1-", std::nullopt},
        {"0x10", std::nullopt},
        {"1e3", std::nullopt},
        {"1.5", std::nullopt},
        {"1,000", std::nullopt},
        {std::string("1\0", 2), std::nullopt},
        {"١", std::nullopt},   // an Arabic-Indic digit is no digit here
        {"１", std::nullopt},  // nor a fullwidth one
    };
    for (const DecimalCase& c : cases) {
        EXPECT_EQ(decimal(c.text), c.value) << '"' << c.text << '"';
    }
}

struct QuotingCase {
    std::string text;
    std::string quoted;
};

// Every byte that a terminal would take for a command, or that would turn or hide the text
// around it, is shown as \xNN: the C0 and C1 controls, DEL, the bidirectional controls and any
// byte of no valid UTF-8. Any other character is shown as it is.
TEST(ShellQuoting, ShowsEveryControlAndEveryByteOfNoCharacterAsHex) {
    const std::vector<QuotingCase> cases = {
        {"", R"("")"},
        {"x", R"("x")"},
        {"say \"hi\"", R"("say \"hi\"")"},
        {"a\\b", R"("a\\b")"},
        {"tab\there", R"("tab\x09here")"},
        {"\n\r\x1b\x7f", R"("\x0A\x0D\x1B\x7F")"},
        {std::string("a\0b", 3), R"("a\x00b")"},
        {"\x1b[2J", R"("\x1B[2J")"},
        {"정월 é ☃ 𝄞", "\"정월 é ☃ 𝄞\""},
        // The C1 controls: CSI (U+009B) as a terminal takes ESC [, NEL (U+0085), U+0080, U+009F.
        {"\xC2\x9B"
         "2J",
         R"("\xC2\x9B2J")"},
        {"\xC2\x85", R"("\xC2\x85")"},
        {"\xC2\x80\xC2\x9F\xC2\xA0", "\"\\xC2\\x80\\xC2\\x9F\xC2\xA0\""},
        // The bidirectional controls, each of its three bytes (U+061C two).
        {"\xD8\x9C", R"("\xD8\x9C")"},
        {"a\u200Eb\u200Fc", R"("a\xE2\x80\x8Eb\xE2\x80\x8Fc")"},
        {"\u202A\u202B\u202C\u202D\u202E",
         R"("\xE2\x80\xAA\xE2\x80\xAB\xE2\x80\xAC\xE2\x80\xAD\xE2\x80\xAE")"},
        {"할머니\u202E일기", R"("할머니\xE2\x80\xAE일기")"},
        {"\u2066\u2067\u2068\u2069", R"("\xE2\x81\xA6\xE2\x81\xA7\xE2\x81\xA8\xE2\x81\xA9")"},
        // Their neighbours are characters as any other: U+200D, U+2029's neighbour U+202F, U+2065
        // and U+206A.
        {"\u200D\u202F\u206A", "\"\u200D\u202F\u206A\""},
        // A lone lead byte, a stray continuation byte, a character cut at the end.
        {"\xC3", R"("\xC3")"},
        {"\x80x", R"("\x80x")"},
        {"\xED\x95", R"("\xED\x95")"},
        {"\xE2\x98x", R"("\xE2\x98x")"},
        // Well formed, yet no valid UTF-8: an overlong "/", an overlong CSI, a surrogate, a lead
        // byte past U+10FFFF (F5), the lead bytes of five and six bytes (F8, FC).
        {"\xC0\xAF", R"("\xC0\xAF")"},
        {"\xE0\x82\x9B", R"("\xE0\x82\x9B")"},
        {"\xED\xA0\x80", R"("\xED\xA0\x80")"},
        {"\xF5\x80\x80\x80", R"("\xF5\x80\x80\x80")"},
        {"\xF8\x88\x80\x80\x80", R"("\xF8\x88\x80\x80\x80")"},
        {"\xFC\x84\x80\x80\x80\x80", R"("\xFC\x84\x80\x80\x80\x80")"},
    };
    for (const QuotingCase& c : cases) {
        EXPECT_EQ(shell::quoted(c.text), c.quoted) << c.text;
        EXPECT_EQ(printable(c.text), c.quoted.substr(1, c.quoted.size() - 2)) << c.text;
    }
}

// Every character of U+0000 to U+10FFFF alone: hex exactly for the controls and the
// bidirectional controls, as it is for every other.
TEST(ShellQuoting, EveryCharacterIsShownAsItIsOrAsTheHexOfItsBytes) {
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF) continue;
        std::string text;
        if (c < 0x80) {
            text = {static_cast<char>(c)};
        } else if (c < 0x800) {
            text = {static_cast<char>(0xC0 | (c >> 6U)), static_cast<char>(0x80 | (c & 0x3FU))};
        } else if (c < 0x10000) {
            text = {static_cast<char>(0xE0 | (c >> 12U)),
                    static_cast<char>(0x80 | ((c >> 6U) & 0x3FU)),
                    static_cast<char>(0x80 | (c & 0x3FU))};
        } else {
            text = {static_cast<char>(0xF0 | (c >> 18U)),
                    static_cast<char>(0x80 | ((c >> 12U) & 0x3FU)),
                    static_cast<char>(0x80 | ((c >> 6U) & 0x3FU)),
                    static_cast<char>(0x80 | (c & 0x3FU))};
        }
        const bool hidden = c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x061C || c == 0x200E ||
                            c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
                            (c >= 0x2066 && c <= 0x2069);
        std::string expected;
        if (!hidden) {
            expected = c == '"' || c == '\\' ? "\\" + text : text;
        } else {
            constexpr std::string_view hex = "0123456789ABCDEF";
            for (const char byte : text) {
                const auto b = static_cast<unsigned char>(byte);
                expected += {'\\', 'x', hex[b >> 4U], hex[b & 0xFU]};
            }
        }
        if (printable(text) != expected) {
            ADD_FAILURE() << "U+" << std::hex << static_cast<std::uint32_t>(c) << ": "
                          << printable(text);
            return;
        }
    }
}

// A text is cut at the first character that starts at the limit or past it, never inside a
// character: "..." after it, inside the quotes. A text of exactly the limit is whole. A number
// is shown cut alike, without the quotes.
TEST(ShellQuoting, CutsALongTextAfterItsLimit) {
    ASSERT_EQ(longest_shown, 40U);
    const std::string sevens(1000, '7');
    EXPECT_EQ(shell::quoted(sevens), "\"" + std::string(40, '7') + "...\"");
    EXPECT_EQ(shown(sevens), std::string(40, '7') + "...");
    EXPECT_EQ(shell::quoted(std::string(40, 'a')), "\"" + std::string(40, 'a') + "\"");
    EXPECT_EQ(shown(std::string(40, '9')), std::string(40, '9'));
    EXPECT_EQ(shell::quoted(std::string(41, 'a')), "\"" + std::string(40, 'a') + "...\"");
    // A character that starts before the limit is shown whole, though it ends past it.
    const std::string hangul = std::string(39, 'a') + "한글";
    EXPECT_EQ(shell::quoted(hangul), "\"" + std::string(39, 'a') + "한...\"");
    // The limit counts the bytes of the input, not of what shows them.
    const std::string controls(50, '\x01');
    std::string hex;
    for (int i = 0; i < 40; ++i) hex += "\\x01";
    EXPECT_EQ(shell::quoted(controls), "\"" + hex + "...\"");
    // A control that starts before the limit is shown whole too.
    EXPECT_EQ(shell::quoted(std::string(39, 'a') + "\u202E" + "x"),
              "\"" + std::string(39, 'a') + "\\xE2\\x80\\xAE...\"");
}

TEST(ShellQuoting, PrintableIsTheQuotedTextWholeWithoutItsQuotes) {
    const std::string text = std::string(100, 'x') + "\"\\\x01\xC2\x85한";
    EXPECT_EQ(printable(text), std::string(100, 'x') + "\\\"\\\\\\x01\\xC2\\x85한");
}

TEST(ShellUtf8, ReadsValidCharactersAndNothingElse) {
    struct Case {
        std::string text;
        char32_t code_point;
        std::size_t length;
    };
    const std::vector<Case> cases = {
        {"A", U'A', 1},
        {"\x7F", 0x7F, 1},
        {"\xC2\x80", 0x80, 2},
        {"\xDF\xBF", 0x7FF, 2},
        {"\xE0\xA0\x80", 0x800, 3},
        {"\xED\x9F\xBF", 0xD7FF, 3},
        {"\xEE\x80\x80", 0xE000, 3},
        {"\xEF\xBF\xBF", 0xFFFF, 3},
        {"\xF0\x90\x80\x80", 0x10000, 4},
        {"\xF4\x8F\xBF\xBF", 0x10FFFF, 4},
        {"\xC1\xBF", 0, 0},          // overlong
        {"\xE0\x9F\xBF", 0, 0},      // overlong
        {"\xF0\x8F\xBF\xBF", 0, 0},  // overlong
        {"\xED\xA0\x80", 0, 0},      // a surrogate
        {"\xF4\x90\x80\x80", 0, 0},  // past U+10FFFF
        {"\xF5\x80\x80\x80", 0, 0},
        {"\x80", 0, 0},
        {"\xC2", 0, 0},  // cut
        {"\xE2\x98", 0, 0},
        {"\xC2x", 0, 0},
    };
    for (const Case& c : cases) {
        const Utf8Character read = utf8_character(c.text, 0);
        EXPECT_EQ(read.length, c.length) << c.text;
        if (c.length > 0) {
            EXPECT_EQ(read.code_point, c.code_point) << c.text;
        }
    }
    // A character in the middle of a text.
    EXPECT_EQ(utf8_character("a한b", 1).code_point, U'한');
    EXPECT_EQ(utf8_character("a한b", 1).length, 3U);
}

// A program's message for a SOURCE_DATE_EPOCH refused.
constexpr Refusal refusal = [] { return std::string_view("SOURCE_DATE_EPOCH {value} is no time"); };

TEST(ShellClock, SourceDateEpochIsTheTimeAndItsDayInUtc) {
    const Clock clock{.source_date_epoch = "1802217599",  // 2027-02-09T23:59:59Z
                      .now = std::chrono::sys_seconds{1s},
                      .local_today = std::chrono::year{2000} / 1 / 1};
    const Moment moment = moment_of(clock, refusal);
    EXPECT_EQ(moment.now, std::chrono::sys_days{std::chrono::year{2027} / 2 / 9} + 86399s);
    EXPECT_EQ(moment.today, std::chrono::year{2027} / 2 / 9);
    Clock midnight = clock;
    midnight.source_date_epoch = "1802217600";
    EXPECT_EQ(moment_of(midnight, refusal).today, std::chrono::year{2027} / 2 / 10);
}

// Unset, or set to nothing, as the reproducible builds take it: the clock and the local day.
TEST(ShellClock, WithoutSourceDateEpochTheClockAndTheLocalDay) {
    for (const std::optional<std::string>& unset : {std::optional<std::string>{}, {""}}) {
        const Clock clock{.source_date_epoch = unset,
                          .now = std::chrono::sys_seconds{1802217600s},
                          .local_today = std::chrono::year{2027} / 2 / 11};
        const Moment moment = moment_of(clock, refusal);
        EXPECT_EQ(moment.now, std::chrono::sys_seconds{1802217600s});
        EXPECT_EQ(moment.today, std::chrono::year{2027} / 2 / 11);
    }
}

TEST(ShellClock, SourceDateEpochRunsFrom1970ToTheEndOf9999) {
    EXPECT_EQ(epoch_time("0", refusal), std::chrono::sys_seconds{});
    EXPECT_EQ(epoch_time("-0", refusal), std::chrono::sys_seconds{});
    EXPECT_EQ(epoch_time("+5", refusal), std::chrono::sys_seconds{5s});
    EXPECT_EQ(epoch_time(std::string(30, '0') + "5", refusal), std::chrono::sys_seconds{5s});
    EXPECT_EQ(epoch_time("253402300799", refusal),
              std::chrono::sys_days{std::chrono::year{9999} / 12 / 31} + 86399s);
    EXPECT_EQ(fault_of([&] { (void)epoch_time("253402300800", refusal); }),
              "SOURCE_DATE_EPOCH \"253402300800\" is no time");
    EXPECT_EQ(fault_of([&] { (void)epoch_time("-1", refusal); }),
              "SOURCE_DATE_EPOCH \"-1\" is no time");
    EXPECT_EQ(fault_of([&] { (void)epoch_time("--1800000000", refusal); }),
              "SOURCE_DATE_EPOCH \"--1800000000\" is no time");
    EXPECT_EQ(fault_of([&] { (void)epoch_time("1e3", refusal); }),
              "SOURCE_DATE_EPOCH \"1e3\" is no time");
    EXPECT_EQ(fault_of([&] { (void)epoch_time(std::string(50, '9'), refusal); }),
              "SOURCE_DATE_EPOCH \"" + std::string(40, '9') + "...\" is no time");
    const Clock bad{.source_date_epoch = "soon", .now = {}, .local_today = {}};
    EXPECT_EQ(fault_of([&] { (void)moment_of(bad, refusal); }),
              "SOURCE_DATE_EPOCH \"soon\" is no time");
}

::mode_t mode_of(const std::string& path) {
    struct stat status {};
    EXPECT_EQ(::stat(path.c_str(), &status), 0);
    return status.st_mode & 07777U;
}

TEST(ShellReplacement, TheOldFileStaysUntilTheNewOneIsComplete) {
    const testing::Scratch scratch("shell-replacement");
    const std::string path = scratch.write("out.ics", "old\n");
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    {
        Replacement file(path);
        ASSERT_TRUE(file.opened());
        file.stream() << std::string(100000, 'n') << "new\n";
        EXPECT_EQ(testing::file_text(path), "old\n");
        EXPECT_EQ(scratch.names().size(), 2U);  // the new file beside it
        ASSERT_TRUE(file.commit());
        EXPECT_EQ(file.error(), 0);
    }
    EXPECT_EQ(testing::file_text(path), std::string(100000, 'n') + "new\n");
    EXPECT_EQ(mode_of(path), 0640U);  // the old file's mode
    EXPECT_EQ(scratch.names(), std::vector<std::string>{"out.ics"});
}

TEST(ShellReplacement, WithoutCommitNothingChanges) {
    const testing::Scratch scratch("shell-replacement");
    const std::string path = scratch.write("out.ics", "old\n");
    {
        Replacement file(path);
        ASSERT_TRUE(file.opened());
        file.stream() << "new\n";
    }
    EXPECT_EQ(testing::file_text(path), "old\n");
    EXPECT_EQ(scratch.names(), std::vector<std::string>{"out.ics"});
}

TEST(ShellReplacement, ANewFileHasTheModeTheUmaskLeaves) {
    const testing::Scratch scratch("shell-replacement");
    const std::string path = scratch.path("new.ics");
    const ::mode_t mask = ::umask(027);
    {
        Replacement file(path);
        file.stream() << "new\n";
        EXPECT_TRUE(file.commit());
    }
    ::umask(mask);
    EXPECT_EQ(testing::file_text(path), "new\n");
    EXPECT_EQ(mode_of(path), 0640U);
}

// While the new file is there, SIGHUP, SIGINT and SIGTERM have a handler that removes it, but
// for those the process ignores; once it is renamed or removed, each does as it did before.
TEST(ShellReplacement, HandlesTheEndingSignalsOnlyWhileTheNewFileIsThere) {
    const auto handler_of = [](int signal) {
        struct sigaction action {};
        EXPECT_EQ(::sigaction(signal, nullptr, &action), 0);
        return action.sa_handler;
    };
    const testing::Scratch scratch("shell-replacement");
    const auto hang_up = ::signal(SIGHUP, SIG_IGN);
    for (const bool committed : {false, true}) {
        {
            Replacement file(scratch.path("out.ics"));
            ASSERT_TRUE(file.opened());
            EXPECT_EQ(handler_of(SIGHUP), SIG_IGN);
            EXPECT_NE(handler_of(SIGINT), SIG_DFL);
            EXPECT_NE(handler_of(SIGTERM), SIG_DFL);
            if (committed) {
                EXPECT_TRUE(file.commit());
                EXPECT_EQ(handler_of(SIGTERM), SIG_DFL);
            }
        }
        EXPECT_EQ(handler_of(SIGHUP), SIG_IGN);
        EXPECT_EQ(handler_of(SIGINT), SIG_DFL);
        EXPECT_EQ(handler_of(SIGTERM), SIG_DFL);
    }
    ::signal(SIGHUP, hang_up);
    EXPECT_EQ(scratch.names(), std::vector<std::string>{"out.ics"});
}

// The new file's name fits in the folder of a file whose name is the longest a name can be.
TEST(ShellReplacement, TakesTheLongestName) {
    const testing::Scratch scratch("shell-replacement");
    const std::string path = scratch.path(std::string(NAME_MAX, 'n'));
    Replacement file(path);
    ASSERT_TRUE(file.opened()) << file.error();
    file.stream() << "new\n";
    EXPECT_TRUE(file.commit());
    EXPECT_EQ(testing::file_text(path), "new\n");
}

TEST(ShellReplacement, AFolderThatIsNotThereIsAnError) {
    const testing::Scratch scratch("shell-replacement");
    const Replacement file(scratch.path("missing/out.ics"));
    EXPECT_FALSE(file.opened());
    EXPECT_EQ(file.error(), ENOENT);
}

}  // namespace
}  // namespace lunisolar::shell
