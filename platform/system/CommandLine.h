#pragma once
// The command lines that the system builds as text (a program word, then arguments in double
// quotes, separated by blanks) are kept as their logged form; the process gets an argument vector
// made from them here, one argument per word or quoted field, without the quote characters.
#include <string>
#include <vector>

namespace hv::platform {

// Splits at white space outside double quotes; a quoted field (blanks, "&", ";" included) is one
// argument, with its quotes removed. "a \"b c\" d" gives {a, b c, d}; "\"\"" gives one empty
// argument. Nothing is escaped inside quotes.
std::vector<std::string> splitCommandLine(const std::string& line);

}  // namespace hv::platform
