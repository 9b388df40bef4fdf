#pragma once
// A value typed by the user or read from the user's files (a name, a place, a user-defined
// ayanamsa name), made safe to fill a report template: HTML-escaped, and every character that
// starts one of the report's own markers (the "#cmt" comment rows, the viewer's brace mark-up,
// the "//:" ... "://" optional blocks and the "[KEY]" / "<KEY>" placeholders of later rows) written
// as a character reference, so the page shows the value exactly as typed and it changes nothing.
// Line breaks and other control characters become blanks. The shipped data texts never pass here.
#include <string>
#include <string_view>

namespace hv {

std::string userText(std::string_view value);

}  // namespace hv
