#pragma once
// Which report languages the data tests check. A language listed in data/checklists/languages.txt
// has a complete set and gets the full checks; every folder under data/LANG/ gets the form checks.
// HV_DATA_LANGUAGES (codes separated by blanks or commas) replaces the listed languages for one
// run, so a set still being written can be checked in full before it is listed.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace hv::test {

inline std::vector<std::string> languageCodes(std::istream& in) {
    std::vector<std::string> codes;
    for (std::string line; std::getline(in, line);) {
        std::replace(line.begin(), line.end(), ',', ' ');
        if (line.find('#') != std::string::npos) line.erase(line.find('#'));
        std::istringstream words(line);
        for (std::string code; words >> code;)
            if (std::find(codes.begin(), codes.end(), code) == codes.end()) codes.push_back(code);
    }
    return codes;
}

// The languages of the full checks.
inline std::vector<std::string> fullCheckLanguages() {
    if (const char* chosen = std::getenv("HV_DATA_LANGUAGES"); chosen && *chosen) {
        std::istringstream in(chosen);
        return languageCodes(in);
    }
    std::ifstream in(std::string(HV_SOURCE_DIR) + "/data/checklists/languages.txt");
    return languageCodes(in);
}

// Every language folder of the source tree, in name order.
inline std::vector<std::string> presentLanguages() {
    std::vector<std::string> codes;
    for (const auto& e : std::filesystem::directory_iterator(std::string(HV_SOURCE_DIR) + "/data/LANG"))
        if (e.is_directory()) codes.push_back(e.path().filename().string());
    std::sort(codes.begin(), codes.end());
    return codes;
}

// The one chart-style file of a language other than English (English has one per chart style).
inline bool isRegionalStyleFile(const std::string& name) { return name == "JOSTYL.DAT"; }

}  // namespace hv::test
