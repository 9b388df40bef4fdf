#pragma once
// A four-character sound code of a word: its first character (upper-cased) and the class digits of
// the later letters (B F P V 1; C G J K Q S X Z 2; D T 3; L 4; M N 5; R 6; anything else 0), a
// digit kept when it is not 0 and differs from the digit of the character before it, padded with
// "0". This is the foundation's own code, not the place search's Refined Soundex.
#include <iostream>
#include <string>
#include <string_view>

namespace hv {

class Soundex {
public:
    // The code; an empty text raises IndexError.
    static std::string soundex(std::string_view text);
    // Prints the codes of two spellings of one place name, each as code + ": " + spelling.
    static void main(std::ostream& out = std::cout);
};

}  // namespace hv
