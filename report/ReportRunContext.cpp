/*
 * Builds a run's context from the entry window's fields and the stored installation values; the
 * folder stays empty, so reportFolder falls back to the temporary path.
 */
#include "report/ReportRunContext.h"

#include "foundation/InstallInfo.h"

namespace hv {

ReportRunContext ReportRunContext::forEntryWindow(const std::string& country, const std::string& state,
                                                  bool showCaptcha) {
    ReportRunContext c;
    c.Country = country;
    c.State = state;
    c.ShowCaptcha = showCaptcha;
    c.installationId = InstallInfo::installationId();
    c.storedEmail = InstallInfo::storedEmail();
    return c;
}

}  // namespace hv
