#pragma once
// The program's version text as the report log, the splash and the about box show it, from the
// first line of version.info in the per-user folder.
#include <string>

namespace hv {

class ProgramVersion {
public:
    // "1.1.1.0" without version.info or when its first line is shorter than three characters;
    // else the first three characters of that line, each followed by ".", then the rest of the
    // line (1110 gives 1.1.1.0, 123 gives 1.2.3.).
    static std::string getIntVersion();
};

}  // namespace hv
