/*
 * Supplies the launcher that hands the program, arguments and folder to platform::startDetached
 * and turns a failed start into an IoError.
 */
#include "report/ViewerLauncher.h"

#include "foundation/Errors.h"
#include "platform/system/ProcessLauncher.h"

namespace hv {

namespace {

class DetachedViewerLauncher : public ViewerLauncher {
public:
    void start(const std::string& program, const std::vector<std::string>& args,
               const std::string& workDir) override {
        const platform::ProcessResult r = platform::startDetached(program, args, workDir);
        // Without a reason from the platform, the message names the program instead.
        if (!r.started) throw IoError(r.error.empty() ? "Cannot run program \"" + program + "\"" : r.error);
    }
};

}  // namespace

std::shared_ptr<ViewerLauncher> ViewerLauncher::detached() { return std::make_shared<DetachedViewerLauncher>(); }

}  // namespace hv
