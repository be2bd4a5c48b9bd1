// lunar-anniversary in both languages, with the build tree's message catalogues: the same cases
// give the same dates, fields and UIDs, each language its own texts. A Korean locale that the
// machine lacks, or a catalogue that is not found, fails here: it is never a skip.
#include <gtest/gtest.h>

#include <cerrno>
#include <clocale>
#include <cstring>
#include <string>
#include <vector>

#include "support/calendar_rules.h"
#include "support/process.h"

namespace lunisolar::testing {
namespace {

constexpr const char* program = LUNAR_ANNIVERSARY_PATH;

const std::vector<std::string> locale_variables = {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"};

// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): the locale's variables, then the arguments
Finished run_in(const std::vector<std::string>& locale, std::vector<std::string> arguments,
                const std::string& input = {}) {
    arguments.insert(arguments.begin(), program);
    std::vector<std::string> environment = locale;
    environment.emplace_back("SOURCE_DATE_EPOCH=1798761600");  // 2027-01-01
    return run_command({.arguments = std::move(arguments),
                        .environment = std::move(environment),
                        .unset = locale_variables,
                        .input = input});
}

const std::vector<std::string> korean = {"LANG=ko_KR.UTF-8"};
const std::vector<std::string> english = {"LC_ALL=C"};

std::vector<std::vector<std::string>> fields_of(const std::string& text) {
    std::vector<std::vector<std::string>> lines;
    std::size_t start = 0;
    for (std::size_t end = text.find('\n'); end != std::string::npos;
         start = end + 1, end = text.find('\n', start)) {
        std::vector<std::string> fields;
        const std::string line = text.substr(start, end - start);
        std::size_t at = 0;
        for (std::size_t tab = line.find('\t'); tab != std::string::npos;
             at = tab + 1, tab = line.find('\t', at)) {
            fields.push_back(line.substr(at, tab - at));
        }
        fields.push_back(line.substr(at));
        lines.push_back(fields);
    }
    return lines;
}

struct Case {
    std::vector<std::string> arguments;
    std::string input;
    std::vector<std::string> korean_texts;  // each in the Korean output
};

const std::string list =
    "Grandfather\t2\t30\tkey=gf\n"
    "할머니 생신 3 15 eve\n"
    "아버지 제사\t11\t30\tleap keep-leap short-month=next\n";

const std::vector<Case> cases = {
    {{"3", "15"}, {}, {"\t수\t2027-03-15\t음력 3월 15일\n"}},
    {{"--leap", "--count", "3", "11", "30"}, {}, {"음력 윤11월 30일\t윤달 날짜를 평달에 지냄\n"}},
    {{"--leap", "--keep-leap", "--from", "2033", "--to", "2034", "11", "30"},
     {},
     {"2033-11L-29\t음력 윤11월 30일\t올해 윤11월은 29일까지: 29일에 지냄\n",
      "올해는 윤11월이 없음: 평달에 지냄"}},
    {{"--eve", "--short-month=next", "--count", "4", "12", "30"},
     {},
     {"올해 12월은 29일까지: 다음 날에 지냄; 전날에 지냄\n"}},
    {{"--file", "-", "--from", "2030", "--to", "2035"}, list, {"전날에 지냄\n", "\t할머니 생신\t"}},
};

// The text lines: every field but the weekday, the default title and the custom's note is the
// same; those are Korean.
TEST(AnniversaryLanguages, TextLinesDifferOnlyInTheirTexts) {
    for (const Case& c : cases) {
        const Finished ko = run_in(korean, c.arguments, c.input);
        const Finished en = run_in(english, c.arguments, c.input);
        ASSERT_EQ(ko.status, 0) << ko.err;
        ASSERT_EQ(en.status, 0) << en.err;
        EXPECT_EQ(ko.err, "");
        for (const std::string& text : c.korean_texts) {
            EXPECT_NE(ko.out.find(text), std::string::npos) << "not Korean: " << text << " in\n"
                                                            << ko.out;
        }
        const auto ko_lines = fields_of(ko.out);
        const auto en_lines = fields_of(en.out);
        ASSERT_EQ(ko_lines.size(), en_lines.size());
        for (std::size_t i = 0; i < ko_lines.size(); ++i) {
            const auto& k = ko_lines[i];
            const auto& e = en_lines[i];
            ASSERT_EQ(k.size(), e.size()) << en.out;
            EXPECT_EQ(k[0], e[0]);
            EXPECT_EQ(k[2], e[2]);
            EXPECT_NE(k[1], e[1]) << "the weekday";
            EXPECT_EQ(k[1].size(), 3U) << "one hangul syllable: " << k[1];
            if (e[3].starts_with("lunar ")) {
                EXPECT_TRUE(k[3].starts_with("음력 ")) << k[3];
            } else {
                EXPECT_EQ(k[3], e[3]);
            }
            if (e.size() == 5) {
                EXPECT_NE(k[4], e[4]);
            }
        }
    }
}

// The calendars: the same events on the same days with the same UIDs; the name, the titles given
// by default and the descriptions Korean.
TEST(AnniversaryLanguages, CalendarsHaveTheSameUidsAndDays) {
    for (const Case& c : cases) {
        std::vector<std::string> arguments = c.arguments;
        arguments.insert(arguments.begin(), "--ics");
        const Finished ko = run_in(korean, arguments, c.input);
        const Finished en = run_in(english, arguments, c.input);
        ASSERT_EQ(ko.status, 0) << ko.err;
        ASSERT_EQ(en.status, 0) << en.err;
        EXPECT_EQ(calendar_properties(ko.out, "UID:"), calendar_properties(en.out, "UID:"));
        EXPECT_EQ(calendar_properties(ko.out, "DTSTART"), calendar_properties(en.out, "DTSTART"));
        EXPECT_EQ(calendar_properties(ko.out, "X-WR-CALNAME:"),
                  std::vector<std::string>{"X-WR-CALNAME:음력 기념일"});
        EXPECT_EQ(calendar_properties(en.out, "X-WR-CALNAME:"),
                  std::vector<std::string>{"X-WR-CALNAME:Lunar anniversaries"});
        for (const std::string& description : calendar_properties(ko.out, "DESCRIPTION:")) {
            EXPECT_TRUE(description.starts_with("DESCRIPTION:음력 ")) << description;
        }
    }
    const Finished untitled = run_in(korean, {"--ics", "--count", "1", "3", "15"});
    EXPECT_EQ(calendar_properties(untitled.out, "SUMMARY:"),
              std::vector<std::string>{"SUMMARY:음력 3월 15일"});
    EXPECT_EQ(
        calendar_properties(untitled.out, "UID:"),
        calendar_properties(run_in(english, {"--ics", "--count", "1", "3", "15"}).out, "UID:"))
        << "a default title enters the UID in English";
}

// With LC_ALL=C, or with no locale at all, the output is the English one, byte for byte.
TEST(AnniversaryLanguages, TheCLocaleIsEnglish) {
    for (const std::vector<std::string>& locale :
         {std::vector<std::string>{"LC_ALL=C"}, std::vector<std::string>{},
          std::vector<std::string>{"LC_ALL=C", "LANG=ko_KR.UTF-8", "LANGUAGE=ko"},
          std::vector<std::string>{"LANG=C.UTF-8"}}) {
        const Finished done = run_in(locale, {"--leap", "--count", "2", "11", "30"});
        EXPECT_EQ(done.out,
                  "2027-01-07\tTHU\t2026-11-30\tlunar leap 11-30\tleap month kept in the regular "
                  "month\n"
                  "2027-12-27\tMON\t2027-11-30\tlunar leap 11-30\tleap month kept in the regular "
                  "month\n")
            << ::testing::PrintToString(locale);
    }
}

// The messages and the help, Korean; the status the same.
TEST(AnniversaryLanguages, MessagesAndHelpAreKorean) {
    struct Message {
        std::vector<std::string> arguments;
        std::string input;
        int status;
        std::string korean;
        std::string english;
    };
    const std::vector<Message> messages = {
        {{"13", "1"}, {}, 2, "MONTH 13는 1-12 범위 밖입니다", "MONTH 13 is outside 1-12"},
        {{}, {}, 2, "MONTH와 DAY(또는 --file FILE)가 없습니다", "missing MONTH and DAY"},
        {{"--remind", "1d", "3", "15"},
         {},
         2,
         "--remind는 --ics와 함께만 쓸 수 있습니다",
         "--remind needs --ics"},
        {{"--file", "-"},
         "# nothing\n",
         2,
         "목록에 기념일이 없고 빈 줄과 주석뿐입니다",
         "the list holds no anniversary"},
        {{"--file", "-"},
         "a\t1\t1\tlater\n",
         2,
         "표준 입력:1: 단어 \"later\"는 leap, keep-leap",
         "standard input:1: the word \"later\""},
        {{"--to", "2026", "3", "15"},
         {},
         0,
         "요청한 해에 날짜가 없습니다",
         "no dates to give in the years asked"},
        {{"--bogus"}, {}, 2, "알 수 없는 옵션 \"--bogus\"", "unknown option \"--bogus\""},
    };
    for (const Message& m : messages) {
        const Finished ko = run_in(korean, m.arguments, m.input);
        const Finished en = run_in(english, m.arguments, m.input);
        EXPECT_EQ(ko.status, m.status);
        EXPECT_EQ(en.status, m.status);
        EXPECT_EQ(ko.out, "");
        EXPECT_NE(ko.err.find(m.korean), std::string::npos) << ko.err;
        EXPECT_NE(en.err.find(m.english), std::string::npos) << en.err;
    }
    const Finished help = run_in(korean, {"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.starts_with("사용법: lunar-anniversary [옵션]... [--leap] MONTH DAY\n"))
        << help.out;
    EXPECT_NE(help.out.find("음력\n                       1881-2100년"), std::string::npos)
        << help.out;
    EXPECT_TRUE(run_in(english, {"--help"}).out.starts_with("Usage: lunar-anniversary"));
}

// A write error in the locale's language, with the system's reason as the C library gives it
// for that locale; 1 as the status in both.
TEST(AnniversaryLanguages, AWriteErrorIsToldInTheLocalesLanguage) {
    const auto on_full_disk = [](const std::vector<std::string>& locale) {
        return run_command({.arguments = {program, "3", "15"},
                            .environment = locale,
                            .unset = locale_variables,
                            .output_to_full_disk = true});
    };
    const Finished en = on_full_disk(english);
    EXPECT_EQ(en.status, 1);
    EXPECT_EQ(en.err, "lunar-anniversary: cannot write standard output: No space left on device\n");

    locale_t korean_locale = newlocale(LC_ALL_MASK, "ko_KR.UTF-8", nullptr);
    ASSERT_NE(korean_locale, nullptr) << "the ko_KR.UTF-8 locale is missing";
    const std::string reason = strerror_l(ENOSPC, korean_locale);
    freelocale(korean_locale);
    const Finished ko = on_full_disk(korean);
    EXPECT_EQ(ko.status, 1);
    EXPECT_EQ(ko.err, "lunar-anniversary: 표준 출력에 쓸 수 없습니다: " + reason + "\n");
}

}  // namespace
}  // namespace lunisolar::testing
