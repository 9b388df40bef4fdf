#pragma once
// The program's version text as the report log, the splash and the about box show it, from the
// first line of version.info in the per-user folder.
#include <string>

namespace hv {

class ProgramVersion {
public:
    // "1.1.1.0" without version.info; else the first three characters of its first line, each
    // followed by ".", then the rest of the line (1110 gives 1.1.1.0, 123 gives 1.2.3.). A first
    // line shorter than three characters raises IndexError.
    static std::string getIntVersion();
};

}  // namespace hv
