#pragma once
// Shared helpers of the data-set tests: the checklists of the source tree, the laid-out files of the
// program folder, and the placeholders and markers that a finished section must not hold.
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/JavaText.h"
#include "foundation/Paths.h"
#include "foundation/KxTextFiles.h"
#include "foundation/kxConstants.h"
#include "tests/data/Languages.h"

namespace hv::test {

// Reads the data folder of the program folder that the build laid out.
class ProgramData : public ::testing::Test {
protected:
    void SetUp() override { paths::setOverride(paths::Folder::Data, std::string(HV_BUILT_PROGRAM_DIR) + "/DATA/"); }
    void TearDown() override { paths::setOverride(paths::Folder::Data, ""); }
};

inline std::string sourceData(const std::string& relative) { return std::string(HV_SOURCE_DIR) + "/data/" + relative; }

// The lines of a plain checklist, blank lines and "#" comments left out.
inline std::vector<std::string> checklistLines(const std::string& name) {
    std::ifstream in(sourceData("checklists/" + name));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        line = trim(line);
        if (!line.empty() && line[0] != '#') lines.push_back(line);
    }
    return lines;
}

// "A<TAB>B" lines as pairs.
inline std::vector<std::pair<std::string, std::string>> checklistPairs(const std::string& name) {
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const std::string& line : checklistLines(name)) {
        const size_t tab = line.find('\t');
        if (tab != std::string::npos) pairs.emplace_back(trim(line.substr(0, tab)), trim(line.substr(tab + 1)));
    }
    return pairs;
}

// The resource keys that a language's files must hold: file name to keys. English holds the keys of
// ENG-rc-keys.txt in HRVLENG.RC; every other language holds them too, changed by REGIONAL-rc-keys.txt
// and then by its own <CODE>-rc-keys.txt where that exists.
inline std::map<std::string, std::vector<std::string>> rcKeysOf(const std::string& language) {
    const std::string main = "HRVL" + language + ".RC";
    std::map<std::string, std::vector<std::string>> keys{{main, checklistLines("ENG-rc-keys.txt")}};
    if (language == "ENG") return keys;
    for (const std::string& list : {std::string("REGIONAL-rc-keys.txt"), language + "-rc-keys.txt"}) {
        for (const std::string& line : checklistLines(list)) {
            if (line[0] == '-') {
                auto& m = keys[main];
                m.erase(std::remove(m.begin(), m.end(), trim(line.substr(1))), m.end());
                continue;
            }
            const size_t tab = line.find('\t');
            if (tab == std::string::npos) continue;
            const std::string file = trim(line.substr(0, tab));
            keys[file == "RC" ? main : file].push_back(trim(line.substr(tab + 1)));
        }
    }
    return keys;
}

// A laid-out data file unscrambled, as the readers see it.
inline std::string laidOut(const std::string& relative) {
    return KxTextFiles::UnScrambleLine(KxTextFiles::readFileFromDisk(kxConstants::kxReadDataPath() + relative, false));
}

// The lines of a text, split at LF with the CR dropped.
inline std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    for (std::string line : split(text, "\n")) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// Every placeholder of the row-key forms that a text still holds: "[PFX_Name]", "<PFX_Name>" and the
// few keys without a prefix.
inline std::vector<std::string> placeholdersIn(const std::string& text) {
    static const std::regex key(
        R"([\[<][A-Z]{3,6}_[A-Za-z0-9_]+[\]>]|<(AyanamsaType|AyanamsaName|AyanamsaDeg|AyanamsaMin|AyanamsaSec|ZodiacValue|[A-Z][a-z]{2,3}Val|UserName|Address|ProductCodeVersionSerial|SupportWebSite|SupportEmail|String)>)");
    std::vector<std::string> found;
    for (std::sregex_iterator it(text.begin(), text.end(), key), end; it != end; ++it) found.push_back(it->str());
    return found;
}

// True when the elements of an HTML fragment open and close in order (void elements aside).
inline bool balancedHtml(std::string fragment) {
    for (const std::string& key : placeholdersIn(fragment)) fragment = replaceAll(fragment, key, "x");  // no elements
    static const std::regex tag(R"(<(/?)([a-zA-Z][a-zA-Z0-9]*)[^>]*>)");
    static const std::set<std::string> voids = {"br", "hr", "meta", "img", "input", "link"};
    std::vector<std::string> open;
    for (std::sregex_iterator it(fragment.begin(), fragment.end(), tag), end; it != end; ++it) {
        const std::string name = toLowerAscii((*it)[2].str());
        if (voids.count(name)) continue;
        if ((*it)[1].str().empty()) {
            open.push_back(name);
        } else {
            if (open.empty() || open.back() != name) return false;
            open.pop_back();
        }
    }
    return open.empty();
}

}  // namespace hv::test
