// Yogas counted from the Moon, the Sun and other planets: for each rule a chart that has the yoga
// and one that just misses it. Houses are counted from an Aries lagna, so house n is sign n.
#include <gtest/gtest.h>

#include "tests/astro/engine/YogaFixture.h"

namespace hv {
namespace {

using test::absent;
using test::RuleCase;
using test::yoga;

// Houses of Moon, Sun, Mercury, Venus, Mars, Jupiter, Saturn, Rahu.
const RuleCase kMoonSunYogas[] = {
    {"Adhi: Jupiter 6th, Mercury 7th, Venus 8th from the Moon", &TkxYoga::AdhiYoga, {1, {1, 4, 7, 8, 11, 6, 10, 3}},
     yoga("rAdhi", {"rAdhiExp"}, "YOGADHI")},
    {"Adhi: Mercury moved to the 9th from the Moon", &TkxYoga::AdhiYoga, {1, {1, 4, 9, 8, 11, 6, 10, 3}}, absent()},
    {"Amala: Venus 10th from the Moon, no benefic 10th from the lagna", &TkxYoga::AmalaYoga,
     {1, {4, 2, 3, 1, 5, 6, 7, 8}}, yoga("rAmala", {"rAmalaExp"}, "YOGAMALA")},
    {"Amala: Jupiter 10th from the lagna", &TkxYoga::AmalaYoga, {1, {4, 2, 3, 5, 7, 10, 8, 9}},
     yoga("rAmala", {"rAmalaExp"}, "YOGAMALA")},
    {"Amala: only Saturn in a 10th house", &TkxYoga::AmalaYoga, {1, {4, 2, 3, 2, 5, 6, 10, 8}}, absent()},
    {"Anabha: Saturn alone 12th from the Moon", &TkxYoga::AnabhaYoga, {1, {2, 5, 6, 7, 8, 9, 1, 10}},
     yoga("rAnabha", {"rAnabhaExp"}, "YOGANABHA")},
    {"Anabha: only the Sun 12th from the Moon", &TkxYoga::AnabhaYoga, {1, {2, 1, 6, 7, 8, 9, 11, 10}}, absent()},
    {"Sunabha: Saturn alone 2nd from the Moon", &TkxYoga::SunabhaYoga, {1, {2, 5, 6, 7, 8, 9, 3, 10}},
     yoga("rSunabha", {"rSunabhaExp"}, "YOGSUNABHA")},
    {"Sunabha: only the Sun 2nd from the Moon", &TkxYoga::SunabhaYoga, {1, {2, 3, 6, 7, 8, 9, 11, 10}}, absent()},
    {"Dhurudhura: Mars 2nd and Jupiter 12th from the Moon", &TkxYoga::DhurudhuraYoga,
     {1, {2, 5, 6, 7, 3, 1, 11, 10}}, yoga("rDhuru", {"rDhuruExp"}, "YOGDHURU")},
    {"Dhurudhura: Anabha without Sunabha", &TkxYoga::DhurudhuraYoga, {1, {2, 5, 6, 7, 8, 1, 11, 10}}, absent()},
    {"Bhaskara: Jupiter 5th from the Moon", &TkxYoga::BhaskaraYoga, {1, {12, 1, 2, 6, 7, 4, 9, 10}},
     yoga("rBhaskara", {"rBhaskaraExp"}, "YOGBHASKARA")},
    {"Bhaskara: Jupiter 5th from the lagna, 6th from the Moon", &TkxYoga::BhaskaraYoga,
     {1, {12, 1, 2, 6, 7, 5, 9, 10}}, absent()},
    {"Budha: Sun and Mars 3rd from Rahu 2nd from a kendra Moon", &TkxYoga::BudhaYoga,
     {1, {4, 7, 2, 3, 7, 1, 9, 5}}, yoga("rBudha", {"rBudhaExp"}, "YOGBUDHA")},
    {"Budha: Mars 4th from Rahu", &TkxYoga::BudhaYoga, {1, {4, 7, 2, 3, 8, 1, 9, 5}}, absent()},
    {"Gaja Kesari: Jupiter with the Moon", &TkxYoga::KesariYoga, {1, {3, 5, 6, 7, 8, 3, 10, 11}},
     yoga("rGajaKesari", {"rGajaKesariExp"}, "YOGKESARI")},
    {"Gaja Kesari: Jupiter 7th from the Moon", &TkxYoga::KesariYoga, {1, {3, 5, 6, 7, 8, 9, 10, 11}},
     yoga("rGajaKesari", {"rGajaKesariExp"}, "YOGKESARI")},
    {"Gaja Kesari: Jupiter 2nd from the Moon", &TkxYoga::KesariYoga, {1, {3, 5, 6, 7, 8, 4, 10, 11}}, absent()},
    {"Vasumati: Jupiter 6th and Mercury 11th from the lagna, Venus 3rd from the Moon", &TkxYoga::VasumatiYoga,
     {1, {2, 1, 11, 4, 5, 6, 7, 8}}, yoga("rVasumathi", {"rVasumathiExp"}, "YOGVASUMA")},
    {"Vasumati: Mercury 1st from the lagna, 12th from the Moon", &TkxYoga::VasumatiYoga,
     {1, {2, 1, 1, 4, 5, 6, 7, 8}}, absent()},
    {"Sasi Mangala: Moon and Mars in one sign", &TkxYoga::SasiMangalaYoga, {1, {5, 1, 2, 3, 5, 7, 8, 9}},
     yoga("rSasiMangal", {"rSasiMangalExp"}, "YOGSASI")},
    {"Sasi Mangala: Mars in the next sign", &TkxYoga::SasiMangalaYoga, {1, {5, 1, 2, 3, 6, 7, 8, 9}}, absent()},
    {"Kusuma: Jupiter 1st, Moon 7th, Sun 8th from the Moon", &TkxYoga::KusumaYoga, {1, {7, 2, 3, 4, 5, 1, 9, 10}},
     yoga("rKusuma", {"rKusumaExp"}, "YOGKUSUMA")},
    {"Kusuma: Sun 8th from the lagna, 2nd from the Moon", &TkxYoga::KusumaYoga, {1, {7, 8, 3, 4, 5, 1, 9, 10}},
     absent()},
    {"Thriloachana: Sun 5th and Mars 9th from the Moon", &TkxYoga::ThriloachanaYoga, {1, {1, 5, 2, 3, 9, 4, 6, 7}},
     yoga("rThrilochan", {"rThrilochanExp"}, "YOGTHRILOCHANA")},
    {"Thriloachana: Sun 9th and Mars 5th from the Moon", &TkxYoga::ThriloachanaYoga, {1, {1, 9, 2, 3, 5, 4, 6, 7}},
     yoga("rThrilochan", {"rThrilochanExp"}, "YOGTHRILOCHANA")},
    {"Thriloachana: Sun and Mars both 5th from the Moon", &TkxYoga::ThriloachanaYoga, {1, {1, 5, 2, 3, 5, 4, 6, 7}},
     absent()},
    {"Kulavardhana: each planet 5th from the lagna, the Moon or the Sun", &TkxYoga::KulavardhanaYoga,
     {1, {3, 6, 5, 7, 10, 5, 7, 1}}, yoga("rKulaVardhan", {"rKulaVardhanExp"}, "YOGKULA")},
    {"Kulavardhana: Saturn in none of the three 5th houses", &TkxYoga::KulavardhanaYoga,
     {1, {3, 6, 5, 7, 10, 5, 8, 1}}, absent()},
    {"Marud: Jupiter 9th from Venus, Moon 5th from Jupiter, Sun 4th from the Moon", &TkxYoga::MarudYoga,
     {1, {1, 4, 2, 1, 3, 9, 5, 6}}, yoga("rMarud", {"rMarudExp"}, "YOGMARUD")},
    {"Marud: Sun 5th from the Moon", &TkxYoga::MarudYoga, {1, {1, 5, 2, 1, 3, 9, 5, 6}}, absent()},
};

// Places are counted inclusively and wrap after 12: the place of b from a is (b - a + 12) % 12 +
// 1. In the first Amala row the Moon is in house 4 and Venus in house 1, so Venus is (1 - 4 + 12)
// % 12 + 1 = 10th from the Moon. In the Bhaskara rows the Moon is in house 12, so Jupiter in house
// 4 is 5th and in house 5 is 6th. When editing a chart, recount from every reference point the
// rule uses, because moving the Moon changes all places counted from it.
class MoonSunYogas : public ::testing::TestWithParam<RuleCase> {};

// Several absent rows keep a near match that must not be accepted. The Sun alone beside the Moon
// makes neither Anabha nor Sunabha. Kusuma with the Sun in house 8 has it 8th from the lagna but
// only 2nd from a Moon in house 7. Thriloachana accepts the Sun and Mars in either order in the
// 5th and 9th, but not both in the 5th. Vasumati lets each benefic qualify from the lagna or from
// the Moon, so Mercury fails only when it misses from both.
TEST_P(MoonSunYogas, PresentOrAbsentAsTheChartSays) { test::expectRuleCase(GetParam()); }

// Kulavardhana is the row that is hardest to edit. With the lagna in 1, the Moon in 3 and the Sun
// in 6, the 5th houses are 5, 7 and 10; Mercury and Jupiter stand in 5, Venus and Saturn in 7,
// Mars in 10. The Moon and the Sun are in none of these houses and the yoga still holds, so they
// serve as reference points only. Moving Saturn to 8 breaks it. Rahu matters in the Budha rows,
// where the Sun and Mars are counted from it.
INSTANTIATE_TEST_SUITE_P(Table, MoonSunYogas, ::testing::ValuesIn(kMoonSunYogas), test::RuleCaseName());

}  // namespace
}  // namespace hv
