#include "app/StartupTexts.h"

#include "foundation/kxConstants.h"
#include "report/ProgramVersion.h"

namespace hv {

std::string StartupTexts::version() { return ProgramVersion::getIntVersion(); }

std::string StartupTexts::starterText() {
    return "\r\nApplication : Horavel Lite\r\nVersion : " + version() + "\r\n" + "\r\nHelp & Support : " +
           kxConstants::kxSupportEmail() + "\r\n" + "Ph : " + kxConstants::kxSupportPhone();
}

}  // namespace hv
