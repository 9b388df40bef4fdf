// What the offers prompt stores, and when it is shown.
#include "app/OffersEmail.h"

#include <gtest/gtest.h>

#include "foundation/InstallInfo.h"
#include "tests/support/Sandbox.h"

namespace hv {
namespace {

TEST(OffersEmail, ContinueAndSkip) {
    struct Case {
        const char* typed;
        bool skip;
        const char* stored;
        bool promptAgain;
    };
    const Case cases[] = {
        {"", true, "", false},                          // Skip stores the empty text
        {"ravi@example.org", true, "", false},          // Skip ignores the field
        {"", false, "", false},                         // Continue with nothing is Skip
        {"ravi@example.org", false, "ravi@example.org", false},
        {"ravi.example.org", false, "NotEntered", true},  // no at sign
        {"ravi@example", false, "NotEntered", true},      // no point
        {".@", false, ".@", false},                       // both characters are all it asks
        {"  ravi@example.org  ", false, "ravi@example.org", false},  // install.info keeps it trimmed
    };
    for (const Case& c : cases) {
        test::Sandbox box;
        InstallInfo::ensure();
        ASSERT_TRUE(OffersEmail::promptNeeded());
        if (c.skip) OffersEmail::onSkip();
        else OffersEmail::onContinue(c.typed);
        EXPECT_EQ(InstallInfo::storedEmail(), c.stored) << c.typed << c.skip;
        EXPECT_EQ(OffersEmail::promptNeeded(), c.promptAgain) << c.typed;
    }
    EXPECT_EQ(OffersEmail::continueValue("  a@b.c "), "  a@b.c ");  // as typed; the file trims
}

}  // namespace
}  // namespace hv
