// The promoview program as the main program starts it, for the runs that show no window.
#include <gtest/gtest.h>

#include "platform/system/ProcessLauncher.h"
#include "tests/foundation/LoopbackServer.h"
#include "tests/promoview/ConfigFolder.h"
#include "tests/support/ScopedEnv.h"

using hv::test::ConfigFolder;
using hv::test::LoopbackServer;

namespace {

// Runs promoview with no display at all, so that any box would show as an error status instead.
int runWithoutDisplay(const std::vector<std::string>& args) {
    hv::test::ScopedEnv noDisplay{{"DISPLAY", nullptr}, {"WAYLAND_DISPLAY", nullptr}, {"QT_QPA_PLATFORM", nullptr}};
    const hv::platform::ProcessResult r =
        hv::platform::runAndWait(std::string(HV_TEST_PROGRAM_DIR) + "/promoview", args);
    EXPECT_TRUE(r.started) << r.error;
    return r.exitStatus;
}

}  // namespace

TEST(PromoviewProgram, ARunWithoutAPromotionEndsQuietlyAndWritesNothing) {
    for (int status : {200, 500}) {
        LoopbackServer server(status, "no promotion today");
        const std::string config = "[Config]\r\nAPI_URI=" + server.url("/ad.php") +
                                   "\r\nPROD_GROUP=G\r\nCURRENT_AD=0\r\nAD_FREQUENCY=0\r\nSHOW_AD=1\r\n"
                                   "SHOW_AD_AFTERSWOPEN=0\r\n";
        ConfigFolder folder(config);
        EXPECT_EQ(runWithoutDisplay({"HoravelLiteENG", "5", "", "False"}), 0);
        ASSERT_EQ(server.requests().size(), 1u);
        EXPECT_EQ(server.requests()[0].target, "/ad.php?pg=G&pid=HoravelLiteENG");
        EXPECT_EQ(folder.text(), config);
    }
}

TEST(PromoviewProgram, AFailureThatWouldShowABoxEndsWithAnErrorStatus) {
    ConfigFolder none;
    EXPECT_EQ(runWithoutDisplay({"HoravelLiteENG", "5", "", "False"}), 1);  // adsm.conf missing
    EXPECT_EQ(runWithoutDisplay({"../HoravelLiteENG", "5", "", "False"}), 1);
    EXPECT_EQ(runWithoutDisplay({}), 1);
}
