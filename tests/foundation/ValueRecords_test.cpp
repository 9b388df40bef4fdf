#include "foundation/ValueRecords.h"

#include <gtest/gtest.h>

using namespace hv;

TEST(ValueRecords, ConstructorsStoreInFieldOrderAndDefaultToZero) {
    YMD ymd(2009, 3, 5);
    EXPECT_EQ(ymd.y, 2009);
    EXPECT_EQ(ymd.m, 3);
    EXPECT_EQ(ymd.d, 5);
    XY xy(1.5, -2.5);
    EXPECT_EQ(xy.x, 1.5);
    EXPECT_EQ(xy.y, -2.5);
    XYZ xyz(1, 2, 3);
    EXPECT_EQ(xyz.z, 3.0);
    XY zero2;
    XYZ zero3;
    EXPECT_EQ(zero2.x + zero2.y + zero3.x + zero3.y + zero3.z, 0.0);
    HMS hms;
    EXPECT_EQ(hms.h + hms.m + hms.s + hms.z, 0);
}

TEST(ValueRecords, HmsTextUsesUtf8DegreeSign) {
    HMS hms;
    EXPECT_EQ(hms.toString(), "0\xC2\xB0" "0'0\"");
    hms.h = 12;
    hms.m = 5;
    hms.s = 30;
    EXPECT_EQ(hms.toString(), "12\xC2\xB0" "5'30\"");
    hms.h = -3;
    EXPECT_EQ(hms.toString(), "-3\xC2\xB0" "5'30\"");
}
