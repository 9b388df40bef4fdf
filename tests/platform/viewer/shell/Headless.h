#pragma once
// Qt WebEngine headless in tests: offscreen rendering and, since tests may run as root, no
// sandbox. Only tests set these, never the program. The program folder holds kxview.
#include <stdlib.h>

namespace hv::test {

inline void useHeadlessWebEngine() {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 1);
    ::setenv("HORAVEL_PROGRAM_DIR", HV_TEST_PROGRAM_DIR, 0);
}

}  // namespace hv::test
