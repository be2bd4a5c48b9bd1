// The page to print: months' markup in a whole HTML5 page, with its style inline.
#include <string>
#include <string_view>

#include "month_html.h"
#include "month_style.h"

namespace lunisolar::month_view {
namespace {

// The page around the months: A4, one month a sheet when printed, narrow margins on a phone.
constexpr std::string_view page_head_style = R"(
@page { size: A4; margin: 12mm; }
* { box-sizing: border-box; }
html { font-family: "Noto Sans CJK KR", "Noto Sans KR", "Apple SD Gothic Neo", "Malgun Gothic",
       sans-serif; color: #222; background: #fff; }
body { margin: 0 auto; padding: 1rem; max-width: 60rem; }
)";

constexpr std::string_view page_tail_style = R"(@media (max-width: 36rem) {
  body { padding: 0.5rem; }
}
@media print {
  body { max-width: none; padding: 0; }
  .month { break-after: page; page-break-after: always; margin: 0; }
  .month:last-child { break-after: auto; page-break-after: auto; }
  .month td { height: 30mm; }
}
)";

}  // namespace

// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): in the order of the page
std::string page_html(std::string_view language, std::string_view title, std::string_view body) {
    std::string out = "<!DOCTYPE html>\n<html lang=\"";
    append_escaped(out, language);
    out +=
        "\">\n<head>\n<meta charset=\"utf-8\">\n"
        "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>";
    append_escaped(out, title);
    out += "</title>\n<style>";
    out += page_head_style;
    out += month_style;
    out += page_tail_style;
    out += "</style>\n</head>\n<body>\n";
    out += body;
    out += "</body>\n</html>\n";
    return out;
}

}  // namespace lunisolar::month_view
