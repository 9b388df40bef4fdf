/*
 * Builds one chart from a nearly default input and checks its ayanamsa exceeds 23 degrees.
 */
#include <gtest/gtest.h>
#include "astro/chart/TkxJCore.h"
TEST(Smoke, Builds) {
    hv::TkxJCoreInput in;
    in.Ayanamsa = "0";
    in.BirthDet.person.BirthYear = 1990; in.BirthDet.person.BirthMonth = 5; in.BirthDet.person.BirthDay = 17;
    hv::TkxJCore c(in);
    EXPECT_GT(c.AyanamsaInDegree(), 23);
}
