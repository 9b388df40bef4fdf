#pragma once
// Charts for the yoga tests, placed house by house through the replaceable ephemeris (the yoga
// check computes its own chart from a copy of the input, so the fake must be in force then).
//
// The input has no ayanamsa (type 3), so the fake's tropical longitudes are the sidereal ones.
// Every body stands at a fixed degree of its sign: the Sun at 15, the others so that a planet in
// the Sun's sign is combust and one in a neighbouring sign is not, and no two of Mercury to
// Saturn are within a degree (no planetary war) unless a test moves them.
#include <array>
#include <cctype>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "astro/chart/Ephemeris.h"
#include "astro/engine/TkxYoga.h"
#include "tests/astro/chart/ChartFixtures.h"
#include "tests/astro/chart/FakeEphemeris.h"

namespace hv::test {

// Kochi, 15 June 2005, 06:30: the program's own retrograde flags mark every planet direct.
inline const Birth kAllDirect{2005, 6, 15, 6, 30, 0, 5, 30, "E", 0, 10, 1, "N", 76, 16, "E", "Kochi 2005"};
// Kochi, 17 May 1990, 06:30: Mercury and Saturn retrograde, the others direct.
inline const Birth kMercurySaturnRetrograde = kKochi;

enum Body { Moon = 1, Sun, Mercury, Venus, Mars, Jupiter, Saturn, Rahu, Ketu, Lagna };

struct Placement {
    int lagna = 1;  // sign of the lagna
    // Houses counted from the lagna of Moon, Sun, Mercury, Venus, Mars, Jupiter, Saturn, Rahu.
    std::array<int, 8> houses{1, 1, 1, 1, 1, 1, 1, 1};
    std::vector<std::pair<int, double>> degrees{};  // degree within the sign of body 1-8 (10 the lagna)
    Birth birth = kAllDirect;
};

// Sign of house h counted from a lagna sign.
inline int signOf(int lagna, int house) { return (lagna + house - 2) % 12 + 1; }

inline double defaultDegree(int body) {
    static const double kDegree[11] = {0, 10, 15, 12, 17, 20, 22, 25, 5, 0, 15};
    return kDegree[body];
}

// The fake ephemeris that puts the bodies where the placement says.
inline std::shared_ptr<FakeEphemeris> fakeFor(const Placement& p) {
    static constexpr int kLibraryBody[9] = {0, kEphMoon, kEphSun, kEphMercury, kEphVenus, kEphMars, kEphJupiter, kEphSaturn, kEphMeanNode};
    auto fake = std::make_shared<FakeEphemeris>();
    auto degree = [&](int body) {
        for (auto [b, d] : p.degrees)
            if (b == body) return d;
        return defaultDegree(body);
    };
    for (int b = 1; b <= 8; ++b) fake->longitudes[kLibraryBody[b]] = inSign(signOf(p.lagna, p.houses[b - 1]), degree(b));
    fake->ascendantValue = inSign(p.lagna, degree(Lagna));
    return fake;
}

inline TkxJCoreInput fixtureInput(const Placement& p) { return inputFor(p.birth, "3"); }

// The yoga check of the placement, built as the engine builds it: the strengths of a chart and a
// yoga object computing its own chart from a copy of that chart's input.
inline std::unique_ptr<TkxYoga> yogaFor(const Placement& p) {
    ScopedEphemeris scope(fakeFor(p));
    TkxJCore chart(fixtureInput(p));
    return std::make_unique<TkxYoga>(chart, TkxShadbala(chart));
}

// What a rule is expected to give.
struct Expected {
    bool present = false;
    std::string name;
    std::vector<std::string> logic;  // keys of lines 1..n
    std::string description;
    // Parameters of lines 1..n (cells from 1); empty when the rule fills none.
    std::vector<std::vector<std::string>> dash{};
};

inline Expected absent() { return {}; }
inline Expected yoga(std::string name, std::vector<std::string> logic, std::string description,
                     std::vector<std::vector<std::string>> dash = {}) {
    return {true, std::move(name), std::move(logic), std::move(description), std::move(dash)};
}

inline void expectResult(const TkxYogaResult& r, const Expected& e, const std::string& label) {
    SCOPED_TRACE(label);
    EXPECT_EQ(r.isPresent, e.present);
    EXPECT_EQ(r.Name, e.name);
    EXPECT_EQ(r.Description, e.description);
    ASSERT_EQ(r.NoOfLogic, static_cast<int>(e.logic.size()));
    ASSERT_EQ(r.Logic.size(), TkxYogaResult::kLogicSlots);
    ASSERT_EQ(r.LogicDash.size(), TkxYogaResult::kLogicSlots);
    for (int i = 0; i < TkxYogaResult::kLogicSlots; ++i) {
        bool used = i >= 1 && i <= r.NoOfLogic;
        EXPECT_EQ(r.Logic[i], used ? e.logic[i - 1] : "") << "line " << i;
        for (int j = 0; j < TkxYogaResult::kDashCells; ++j) {
            std::string cell = " ";
            if (used && j >= 1 && !e.dash.empty() && j <= static_cast<int>(e.dash[i - 1].size()))
                cell = e.dash[i - 1][j - 1];
            EXPECT_EQ(r.LogicDash[i][j], cell) << "line " << i << " cell " << j;
        }
    }
}

// One row of a rule table: a chart and what the rule gives for it.
struct RuleCase {
    const char* label;
    TkxYogaResult (TkxYoga::*rule)();
    Placement chart;
    Expected expected;
};

inline void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.label; }

// A test name made of the label's letters and digits, numbered so that names stay unique.
inline std::string caseName(const std::string& label, size_t index) {
    std::string name;
    bool upper = true;
    for (char ch : label) {
        if (std::isalnum(static_cast<unsigned char>(ch))) {
            name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(ch))) : ch;
            upper = false;
        } else {
            upper = true;
        }
        if (name.size() >= 60) break;
    }
    return std::to_string(index) + "_" + name;
}

struct RuleCaseName {
    template <typename Info>
    std::string operator()(const Info& info) const {
        return caseName(info.param.label, info.index);
    }
};

inline void expectRuleCase(const RuleCase& c) {
    std::unique_ptr<TkxYoga> y = yogaFor(c.chart);
    expectResult(((*y).*c.rule)(), c.expected, c.label);
}

}  // namespace hv::test
