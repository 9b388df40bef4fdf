#include "report/ProgramVersion.h"

#include <filesystem>

#include "foundation/Errors.h"
#include "foundation/KxStateFiles.h"

namespace hv {

std::string ProgramVersion::getIntVersion() {
    if (!std::filesystem::exists(KxStateFiles::versionInfoPath())) return "1.1.1.0";
    const std::vector<std::string> lines = KxStateFiles::GetAppVersionInfo();
    const std::string first = lines.empty() ? std::string() : lines.front();
    if (first.size() < 3)
        throw IndexError("Version text \"" + first + "\" is shorter than three characters");
    return first.substr(0, 1) + "." + first.substr(1, 1) + "." + first.substr(2, 1) + "." + first.substr(3);
}

}  // namespace hv
