#pragma once
// The list of the report languages.
#include <string>
#include <vector>

namespace hv {

class DllHash {
public:
    // The nine report-language names, as KxStateFiles::getLanguage gives them for the mask "1023".
    static std::vector<std::string> getlangArray();
};

}  // namespace hv
