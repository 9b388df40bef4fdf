#include "foundation/MathUtils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace hv;

namespace {
struct SeriesCase {
    const char* name;
    double (*own)(double);
    double (*platform)(double);
    double x;
    double expected;  // the series' own result, bit for bit
};
double stdLog(double x) { return std::log(x); }
double stdExp(double x) { return std::exp(x); }
double stdAtan(double x) { return std::atan(x); }
double stdAsin(double x) { return std::asin(x); }
}  // namespace

// The series' exact results. Each differs from the platform library's, so a version that called
// <cmath> instead would fail here.
TEST(MathUtils, SeriesGiveTheirOwnExactResults) {
    const SeriesCase cases[] = {
        {"log", MathUtils::log, stdLog, 0.3, -1.203972804325936},
        {"log", MathUtils::log, stdLog, 0.001, -6.907755278982138},
        {"log", MathUtils::log, stdLog, 2.5, 0.916290731874155},
        {"log", MathUtils::log, stdLog, 1e-10, -23.02585092994044},
        {"log", MathUtils::log, stdLog, 10.0, 2.3025850929940455},
        {"exp", MathUtils::exp, stdExp, 1.0, 2.7182818284590455},
        {"exp", MathUtils::exp, stdExp, -2.5, 0.08208499862389881},
        {"exp", MathUtils::exp, stdExp, 0.1, 1.1051709180756473},
        {"exp", MathUtils::exp, stdExp, 10.0, 22026.46579480671},
        {"atan", MathUtils::atan, stdAtan, 0.3, 0.2914567947787008},
        {"atan", MathUtils::atan, stdAtan, 1.0, 0.7853981671277895},
        {"atan", MathUtils::atan, stdAtan, -4.0, -1.3258176644745823},
        {"atan", MathUtils::atan, stdAtan, 0.2, 0.19739555878661072},
        {"atan", MathUtils::atan, stdAtan, 100.0, 1.5607966601893977},
        {"asin", MathUtils::asin, stdAsin, 0.5, 0.5235987755982988},
        {"asin", MathUtils::asin, stdAsin, -0.9, -1.1197695143849735},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.own(c.x), c.expected) << c.name << "(" << c.x << ")";
        EXPECT_NE(c.platform(c.x), c.expected) << c.name << "(" << c.x << ") matches <cmath>";
    }
    EXPECT_EQ(MathUtils::pow(2.5, 1.5), 3.9528470752104727);
    EXPECT_NE(std::pow(2.5, 1.5), 3.9528470752104727);
    EXPECT_EQ(MathUtils::pow(10, 0.5), 3.162277660168378);
    EXPECT_EQ(MathUtils::log10(10), 0.9999999999999998);
}

TEST(MathUtils, SeriesStayCloseToTheTrueFunctions) {
    for (double x = -5; x <= 5; x += 0.37) {
        EXPECT_NEAR(MathUtils::atan(x), std::atan(x), 5e-9) << x;
        EXPECT_NEAR(MathUtils::exp(x), std::exp(x), 1e-12 * std::exp(x)) << x;
        double y = std::fabs(x) + 0.01;
        EXPECT_NEAR(MathUtils::log(y), std::log(y), 1e-13 * (1 + std::fabs(std::log(y)))) << y;
    }
    for (double y = -3; y <= 3; y += 0.5)
        for (double x = -3; x <= 3; x += 0.5)
            EXPECT_NEAR(MathUtils::atan2(y, x), std::atan2(y, x), 5e-9) << y << "," << x;
}

TEST(MathUtils, SpecialValues) {
    EXPECT_EQ(MathUtils::log(1), 0.0);
    EXPECT_TRUE(std::isnan(MathUtils::log(0)));
    EXPECT_TRUE(std::isnan(MathUtils::log(-2)));
    EXPECT_TRUE(std::isnan(MathUtils::_log(0)));
    EXPECT_NEAR(MathUtils::_log(1.5), std::log(1.5), 1e-15);
    EXPECT_EQ(MathUtils::exp(0), 1.0);
    EXPECT_EQ(MathUtils::atan2(0, 0), 0.0);
    EXPECT_EQ(MathUtils::atan2(1, 0), 1.5707963267948966);
    EXPECT_EQ(MathUtils::atan2(-1, 0), -1.5707963267948966);
    EXPECT_EQ(MathUtils::atan2(0, -1), 3.141592653589793);
    EXPECT_TRUE(std::isnan(MathUtils::asin(1.0000001)));
    EXPECT_EQ(MathUtils::asin(1), 1.5707963267948966);
    EXPECT_EQ(MathUtils::asin(-1), -1.5707963267948966);
    EXPECT_EQ(MathUtils::acos(1), 0.0);
    EXPECT_TRUE(std::isnan(MathUtils::acos(-1.5)));
}

TEST(MathUtils, Pow) {
    EXPECT_EQ(MathUtils::pow(2, 10), 1024.0);
    EXPECT_EQ(MathUtils::pow(2, -2), 0.25);
    EXPECT_EQ(MathUtils::pow(10, 11), 1e11);
    EXPECT_EQ(MathUtils::pow(-2, 3), -8.0);
    EXPECT_EQ(MathUtils::pow(7, 1), 7.0);
    EXPECT_EQ(MathUtils::pow(7, -1), 1.0 / 7);
    EXPECT_TRUE(std::isnan(MathUtils::pow(-8, 1.0 / 3)));
    EXPECT_EQ(MathUtils::pow(0, 0), 1.0);
    EXPECT_EQ(MathUtils::pow(0, 5), 0.0);
    EXPECT_EQ(MathUtils::pow(1, 0.5), 1.0);
    // Huge integral exponents end instead of multiplying for ever; the sign follows the parity.
    EXPECT_EQ(MathUtils::pow(-1, 1e18 + 1), 1.0);
    EXPECT_EQ(MathUtils::pow(-1, 3e15 + 1), -1.0);
    EXPECT_EQ(MathUtils::pow(-2, 1e15 + 1), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(MathUtils::pow(2, -1e18), 0.0);
    EXPECT_EQ(MathUtils::pow(0.5, 1e18), 0.0);
}

TEST(MathUtils, Rounding) {
    EXPECT_EQ(MathUtils::round(-2.5), -2);
    EXPECT_EQ(MathUtils::round(2.5), 3);
    EXPECT_EQ(MathUtils::round(std::nan("")), 0);
    EXPECT_EQ(MathUtils::round(1e300), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(MathUtils::roundToDecimals(-1.5, 0), -1.0);
    EXPECT_EQ(MathUtils::roundToDecimals(2.345, 2), std::floor(2.345 * 100 + 0.5) / 100);
    EXPECT_EQ(MathUtils::roundToDecimals(1.23456, 3), 1.235);
    EXPECT_EQ(MathUtils::roundToDecimals(12.3456789012345, 11), 12.34567890123);
}
