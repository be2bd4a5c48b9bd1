// The rules that any page of months keeps, whatever its texts: its markup balanced and its text
// escaped. Shared by the fuzz targets and the tests.
#pragma once

#include <string>
#include <string_view>

namespace lunisolar::testing {

// Empty when every element of `page` is closed in the order it was opened (the void ones aside),
// every attribute's value is quoted, no '<' or '>' stands in text or in a value, and every '&'
// starts one of the references the page writes (&amp; &lt; &gt; &quot; &#39;); the style sheet
// is read as raw text. Else the first rule broken, and where.
std::string check_page_markup(std::string_view page);

}  // namespace lunisolar::testing
