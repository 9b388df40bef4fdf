#include "app/OpenCount.h"

#include <gtest/gtest.h>

#include "../support/Sandbox.h"
#include "app/PromotionLauncher.h"

namespace hv {
namespace {

TEST(OpenCount, ReadCountAndRewrite) {
    struct Case {
        const char* file;  // nullptr: no file
        int count;
    };
    for (const Case& c : {Case{nullptr, 1}, Case{"sw_open,41", 42}, Case{"SW_OPEN, 7", 1},
                          Case{"SW_OPEN,3\r\nSW_OPEN,9", 10}, Case{"SW_OPEN", 1}, Case{"SW_OPEN,abc", 1},
                          Case{"junk\r\nSW_OPEN,5", 6}}) {
        test::Sandbox box;
        if (c.file) box.write("user/SWOPCNT.DAT", c.file);
        EXPECT_EQ(OpenCount::next(), c.count) << (c.file ? c.file : "none");
        EXPECT_EQ(box.read("user/SWOPCNT.DAT"), "SW_OPEN," + std::to_string(c.count));
    }
}

TEST(PromotionLauncher, ArgumentsAndLanguage) {
    EXPECT_EQ(PromotionLauncher::arguments("ENG", 7, "", false),
              (std::vector<std::string>{"HoravelLiteENG", "7", "", "False"}));
    EXPECT_EQ(PromotionLauncher::arguments("MAL", 1, "id", true)[3], "True");
    test::Sandbox box;
    EXPECT_EQ(PromotionLauncher::interfaceLanguage(), "ENG");  // no Settings.dat
    // Without a pop-up program in the program folder nothing happens.
    EXPECT_NO_THROW(PromotionLauncher::start(1, false));
}

}  // namespace
}  // namespace hv
