#include "app/RefinedSoundex.h"

#include <gtest/gtest.h>

namespace hv {
namespace {

TEST(RefinedSoundex, PublishedExamplesAndCleaning) {
    const struct {
        const char* text;
        const char* code;
    } cases[] = {
        {"testing", "T6036084"}, {"The", "T60"},     {"quick", "Q503"},  {"brown", "B1908"},
        {"fox", "F205"},         {"jumped", "J408106"}, {"over", "O0209"}, {"lazy", "L7050"},
        {"dogs", "D6043"},
        // Case and characters other than letters do not count; a repeat across them is skipped.
        {"TESTING", "T6036084"}, {"te-st ing", "T6036084"}, {"", ""}, {"123 -", ""},
        {"trivandram", "T6902086908"},
    };
    for (const auto& c : cases) EXPECT_EQ(refinedSoundex(c.text), c.code) << c.text;
    // The sound-alike pass relies on these spellings meeting.
    EXPECT_EQ(refinedSoundex("trivandram"), refinedSoundex("TRIVANDRUM"));
}

}  // namespace
}  // namespace hv
