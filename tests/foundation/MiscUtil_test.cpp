#include "foundation/MiscUtil.h"

#include <gtest/gtest.h>

using namespace hv;
using L = MiscUtil::List;

TEST(MiscUtil, ComparesIgnoringCase) {
    EXPECT_TRUE(MiscUtil::areVectorsEqual({}, {}));
    EXPECT_TRUE(MiscUtil::areVectorsEqual({"a"}, {"A"}));
    EXPECT_FALSE(MiscUtil::areVectorsEqual({"a"}, {"a", "a"}));
    EXPECT_FALSE(MiscUtil::areVectorsEqual({"a"}, {"a "}));
    EXPECT_FALSE(MiscUtil::hasDuplicates({"a"}));
    EXPECT_TRUE(MiscUtil::hasDuplicates({"a", "b", "A"}));
    EXPECT_FALSE(MiscUtil::hasDuplicates({"a", "a "}));
}

TEST(MiscUtil, RemovesDuplicatesKeepingTheLast) {
    EXPECT_EQ(MiscUtil::removeDuplicates(L{"x", "y", "X"}), (L{"y", "X"}));
    EXPECT_EQ(MiscUtil::removeDuplicates(L{" a", "a"}), (L{"a", "a"}));
    EXPECT_EQ(MiscUtil::removeDuplicates(L{"q", " r "}), (L{"q", "r"}));
    EXPECT_EQ(MiscUtil::removeDuplicates(L{"a", "b", "a", "B"}, L{"A"}), (L{"b", "B"}));
    EXPECT_EQ(MiscUtil::removeDuplicates(L{"a", "a"}, L{}), (L{"a", "a"}));
    EXPECT_EQ(MiscUtil::removeDuplicateDomains(L{"x@Mail.example", "plain", "y@mail.EXAMPLE", " Plain "}),
              (L{"y@mail.EXAMPLE", "Plain"}));
    EXPECT_EQ(MiscUtil::removeDuplicateDomains(L{"a@x", "a@y"}), (L{"a@x", "a@y"}));
}
