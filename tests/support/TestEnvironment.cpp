// Linked into every test executable: before any test runs, points the folder variables at the
// executable's own sandbox under the build tree (unless the caller set them), so that no test
// touches the real per-user folder, and lets Qt run without a display.
#include <stdlib.h>
#include <unistd.h>

namespace {
struct TestEnvironment {
    TestEnvironment() {
        setenv("HORAVEL_USER_DIR", HV_TEST_SANDBOX "/user/", 0);
        setenv("HORAVEL_TEMP_DIR", HV_TEST_SANDBOX "/tmp/", 0);
        setenv("HORAVEL_PROGRAM_DIR", HV_TEST_PROGRAM_DIR, 0);
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        // The web engine refuses its sandbox as root; only tests relax it, never the program.
        if (geteuid() == 0) setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 0);
    }
} environment;
}  // namespace
