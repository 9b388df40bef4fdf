#pragma once
// Members of the utility object KXUtils (see KXUtils.h): opening web pages in a browser, Base64
// text encoding and decoding, and the file name at the end of an address.
#include <array>
#include <string>
#include <string_view>

namespace hv {

class KxWeb {
public:
    // Opens the address in the browser named by options.xml (element options/browser) of the
    // per-user folder when something exists at that path, else in the desktop's default browser.
    // The address goes to the browser unchanged, as one argument. Does not wait; a failure to
    // start goes to Messages::showErrorMessage.
    static void browseUrl(const std::string& address);
    // Opens the address in the first installed browser of a fixed list; "Could not find web
    // browser" (or the start failure) goes to Messages::showErrorMessage.
    void openUrl(const std::string& address);

    // Standard Base64 (RFC 4648) of the first `length` bytes, padded with "=", no line breaks.
    static std::string encode(std::string_view bytes, int length);
    static std::string encode(std::string_view bytes) { return encode(bytes, static_cast<int>(bytes.size())); }
    // Base64 back to bytes. Raises InvalidArgumentError for a length that is not a multiple of 4
    // and for any character outside the alphabet (blanks and line breaks included).
    static std::string decode(std::string_view chars);
    // The last "/"-separated piece of the address (empty pieces at the end dropped); raises
    // IndexError for an address made only of "/".
    static std::string fileNameFromUrl(std::string_view address);
    // Reads nothing: always the empty array of bytes.
    static std::string getBinaryURLContent(std::string_view address);

    // The Base64 alphabet and its inverse (-1 outside it).
    static const std::array<char, 64> map1;
    static const std::array<signed char, 128> map2;
};

}  // namespace hv
