#include "report/ProgramVersion.h"

#include <filesystem>

#include "foundation/KxStateFiles.h"

namespace hv {

std::string ProgramVersion::getIntVersion() {
    if (!std::filesystem::exists(KxStateFiles::versionInfoPath())) return "1.1.1.0";
    const std::vector<std::string> lines = KxStateFiles::GetAppVersionInfo();
    const std::string first = lines.empty() ? std::string() : lines.front();
    // A line too short to read (an empty or damaged file) must not stop the start-up or a report.
    if (first.size() < 3) return "1.1.1.0";
    return first.substr(0, 1) + "." + first.substr(1, 1) + "." + first.substr(2, 1) + "." + first.substr(3);
}

}  // namespace hv
