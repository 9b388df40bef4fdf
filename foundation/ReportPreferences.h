#pragma once
// A holder of report preferences that keeps none yet: its exclusion list is always empty.
#include <string>
#include <vector>

namespace hv {

class ReportPreferences {
public:
    ReportPreferences() = default;
    std::vector<std::string> ExclusionList() const { return {}; }
};

}  // namespace hv
