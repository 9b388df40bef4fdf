#pragma once
// Refined Soundex (US English mapping): the place search's sound-alike code. Letters only,
// upper-cased; the first letter, then the group digit of every letter from the first on, a digit
// equal to the one before it skipped. Groups: 0 AEHIOUWY, 1 BP, 2 FV, 3 CKS, 4 GJ, 5 QXZ, 6 DT, 7 L,
// 8 MN, 9 R. A text without letters gives "".
#include <string>
#include <string_view>

namespace hv {

std::string refinedSoundex(std::string_view text);

}  // namespace hv
