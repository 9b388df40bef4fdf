// The great-person yogas and the other kendra and trikona yogas: for each rule a chart that has
// the yoga and one that just misses it.
#include <gtest/gtest.h>

#include "tests/astro/engine/YogaFixture.h"

namespace hv {
namespace {

using test::absent;
using test::RuleCase;
using test::yoga;

// Lagna sign, then the houses of Moon, Sun, Mercury, Venus, Mars, Jupiter, Saturn, Rahu.
const RuleCase kGreatPersonYogas[] = {
    {"Ruchaka: Mars exalted in house 10", &TkxYoga::RuchakaYoga, {1, {2, 6, 3, 5, 10, 4, 9, 12}},
     yoga("rRuchaka", {"rRuchakaExpExl"}, "YOGRUCHAKA")},
    {"Ruchaka: Cancer, Mars in its own sign in house 10", &TkxYoga::RuchakaYoga, {4, {2, 6, 3, 5, 10, 4, 9, 12}},
     yoga("rRuchaka", {"rRuchakaExpKen"}, "YOGRUCHAKA")},
    {"Ruchaka: Pisces, Mars exalted in house 11", &TkxYoga::RuchakaYoga, {12, {2, 6, 3, 5, 11, 4, 9, 12}}, absent()},
    {"Hamsa: Jupiter exalted in house 4", &TkxYoga::HamsaYoga, {1, {2, 6, 3, 5, 7, 4, 9, 12}},
     yoga("rHamsa", {"rHamsaExpExl"}, "YOGHAMSA")},
    {"Hamsa: Gemini, Jupiter in its own sign in house 7", &TkxYoga::HamsaYoga, {3, {2, 6, 3, 5, 8, 7, 9, 12}},
     yoga("rHamsa", {"rHamsaExpKen"}, "YOGHAMSA")},
    {"Hamsa: Pisces, Jupiter exalted in house 5", &TkxYoga::HamsaYoga, {12, {2, 6, 3, 7, 8, 5, 9, 12}}, absent()},
    {"Malavya: Gemini, Venus exalted in house 10", &TkxYoga::MalavyaYoga, {3, {2, 6, 3, 10, 5, 4, 9, 12}},
     yoga("rMalavya", {"rMalavyaExpExl"}, "YOGMALAVYA")},
    {"Malavya: Libra, Venus in its own sign in house 1", &TkxYoga::MalavyaYoga, {7, {2, 6, 3, 1, 5, 4, 9, 12}},
     yoga("rMalavya", {"rMalavyaExpKen"}, "YOGMALAVYA")},
    {"Malavya: Venus in its own sign in house 2", &TkxYoga::MalavyaYoga, {1, {3, 6, 4, 2, 5, 8, 9, 12}}, absent()},
    {"Sasa: Libra, Saturn exalted in house 1", &TkxYoga::SasaYoga, {7, {2, 6, 3, 5, 8, 4, 1, 12}},
     yoga("rSasaMaha", {"rSasaMahaExpExl"}, "YOGSASA")},
    {"Sasa: Saturn in its own sign in house 10", &TkxYoga::SasaYoga, {1, {2, 6, 3, 5, 8, 4, 10, 12}},
     yoga("rSasaMaha", {"rSasaMahaExpKen"}, "YOGSASA")},
    // A combust planet: the yoga stands, with the line that says combustion weakens it.
    {"Bhadra: Gemini, Mercury exalted in house 4 beside the Sun", &TkxYoga::BhadraYoga, {3, {2, 4, 4, 5, 6, 7, 9, 12}},
     yoga("rBhadra", {"rBhadraExpExl", "rYogaCombust"}, "YOGBHADRA", {{}, {"rPlanet[3]"}})},
    {"Hamsa: Jupiter exalted in house 4 beside the Sun", &TkxYoga::HamsaYoga, {1, {2, 4, 3, 5, 7, 4, 9, 12}},
     yoga("rHamsa", {"rHamsaExpExl", "rYogaCombust"}, "YOGHAMSA", {{}, {"rPlanet[6]"}})},
    {"Sasa: Saturn in its own sign in house 11", &TkxYoga::SasaYoga, {1, {2, 6, 3, 5, 8, 4, 11, 12}}, absent()},
    {"Rajalakshna: Moon, Mercury, Venus and Jupiter in kendras, the Sun not", &TkxYoga::RajalakshnaYoga,
     {1, {1, 2, 4, 7, 5, 10, 9, 3}}, yoga("rRajaLaksh", {"rRajaLakshExp"}, "YOGRAJALAK")},
    {"Rajalakshna: Jupiter in house 2", &TkxYoga::RajalakshnaYoga, {1, {1, 2, 4, 7, 5, 2, 9, 3}}, absent()},
    {"Sareera Soukhya: Taurus, lagna lord Venus and Jupiter in kendras", &TkxYoga::SareeraSoukhyaYoga,
     {2, {2, 6, 3, 4, 5, 7, 9, 12}}, yoga("rSareeraSoukya", {"rSareeraSoukyaExp"}, "YOGSAREERA")},
    {"Sareera Soukhya: lagna lord Mars in house 2", &TkxYoga::SareeraSoukhyaYoga, {1, {3, 6, 5, 1, 2, 4, 9, 12}},
     absent()},
    {"Saraswathi: Jupiter in its own sign in 9, Venus in 4, Mercury in 5", &TkxYoga::SaraswathiYoga,
     {1, {2, 6, 5, 4, 7, 9, 10, 12}}, yoga("rSaraswati", {"rSaraswatiExp"}, "YOGSARASWATHI")},
    {"Saraswathi: Gemini, the same houses with Jupiter weak in Aquarius", &TkxYoga::SaraswathiYoga,
     {3, {2, 6, 5, 4, 7, 9, 10, 12}}, absent()},
};

// Each row holds a label, a pointer to the rule method, a chart and the expected result. Charts
// give houses, so the sign follows from the lagna: (lagna + house - 2) % 12 + 1. For Ruchaka, Mars
// in house 10 of a Cancer lagna is in sign (4 + 10 - 2) % 12 + 1 = 1, its own, and the yoga holds.
// With a Pisces lagna and Mars in house 11 the sign is 10, where Mars is exalted, but house 11 is
// no kendra and the yoga is absent. Changing a lagna therefore moves every planet to another sign.
class GreatPersonYogas : public ::testing::TestWithParam<RuleCase> {};

// The row carries the rule method, so this one body serves every rule. The Bhadra row pins two
// choices: Mercury in house 4 of a Gemini lagna is in sign 6, both its exaltation and its own
// sign, and the exaltation line is expected. Where a planet is combust, the dash lists run
// parallel to the logic lines: an empty list for the first line, then the planet number for the
// combustion line.
TEST_P(GreatPersonYogas, PresentOrAbsentAsTheChartSays) { test::expectRuleCase(GetParam()); }

// ValuesIn takes the whole array, so a new row becomes a test without further registration. The
// two Saraswathi rows use the same houses and differ only in the lagna, which puts Jupiter in sign
// 9 or in sign 11.
INSTANTIATE_TEST_SUITE_P(Table, GreatPersonYogas, ::testing::ValuesIn(kGreatPersonYogas), test::RuleCaseName());

}  // namespace
}  // namespace hv
