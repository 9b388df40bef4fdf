#pragma once
// The ad service's reply: its bytes as the pop-up reads them, whether it is a promotion, and its
// comma-separated fields.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hv::promoview {

// The body as read in pieces of 1025 bytes, each piece cut at its first NUL byte.
std::string cutAtNulPerPiece(std::string_view body);

// The reply trimmed of bytes up to 32 at both ends; a promotion only when it then begins with
// "KXADDATA:": the text with every "KXADDATA:" removed, else none.
std::optional<std::string> acceptReply(std::string_view body);

// Splits at commas by the delimited-text rule: leading bytes 1 to 32 are skipped; a field that
// begins with a double quote runs to its closing quote (a doubled quote stands for one; without a
// closing quote it runs to the end); any other field runs up to the next comma or byte of 32 or
// less; after a field blanks are skipped, and a comma with the blanks after it; two commas in a
// row give an empty field, a comma at the very end a last empty one. A NUL byte ends the text.
std::vector<std::string> splitFields(std::string_view text);

}  // namespace hv::promoview
