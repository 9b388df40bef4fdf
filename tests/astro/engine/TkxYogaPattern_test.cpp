// Yogas of the pattern of the seven planets over the houses and sign kinds: for each rule a
// chart that has the yoga and one that just misses it. Rahu never counts.
#include <gtest/gtest.h>

#include "tests/astro/engine/YogaFixture.h"

namespace hv {
namespace {

using test::absent;
using test::RuleCase;
using test::yoga;

// Lagna sign, then the houses of Moon, Sun, Mercury, Venus, Mars, Jupiter, Saturn, Rahu.
const RuleCase kPatternYogas[] = {
    {"Ardha Chandra: one planet to a house in houses 2 to 8", &TkxYoga::ArdhaChandraYoga,
     {1, {2, 3, 4, 5, 6, 7, 8, 9}}, yoga("rArdhaChandra", {"rArdhaChandraPan"}, "YOGARDHA")},
    {"Ardha Chandra: one planet to a house in houses 3 to 9", &TkxYoga::ArdhaChandraYoga,
     {1, {3, 4, 5, 6, 7, 8, 9, 10}}, yoga("rArdhaChandra", {"rArdhaChandraApo"}, "YOGARDHA")},
    {"Ardha Chandra: houses 2 to 8 with house 8 empty", &TkxYoga::ArdhaChandraYoga, {1, {2, 3, 4, 5, 6, 7, 7, 9}},
     absent()},
    {"Chandra: every odd house occupied, none even", &TkxYoga::ChandraYoga, {1, {1, 3, 5, 7, 9, 11, 1, 2}},
     yoga("rChandraYog", {"rChandraExp"}, "YOGCHAND")},
    {"Chandra: every odd house occupied and Saturn in house 2", &TkxYoga::ChandraYoga,
     {1, {1, 3, 5, 7, 9, 11, 2, 4}}, absent()},
    {"Chapa: one planet to a house in houses 10 to 4", &TkxYoga::ChapaYoga, {1, {10, 11, 12, 1, 2, 3, 4, 5}},
     yoga("rChapa2", {"rChapa2Exp"}, "YOGCHAPA2")},
    {"Chapa: lords of 4 and 10 exchanged under an exalted Venus, and the series from 10", &TkxYoga::ChapaYoga,
     {2, {12, 10, 1, 11, 2, 3, 4, 5}}, yoga("rChapa", {"rChapaExp", "rChapa2Exp"}, "YOGCHAPA")},
    {"Chapa: lords of 4 and 10 exchanged under an exalted Venus, house 12 empty", &TkxYoga::ChapaYoga,
     {2, {1, 10, 1, 11, 2, 3, 4, 5}}, yoga("rChapa", {"rChapaExp"}, "YOGCHAPA")},
    {"Chapa: lords of 4 and 10 exchanged, Venus not exalted", &TkxYoga::ChapaYoga, {2, {1, 10, 1, 10, 2, 3, 4, 5}},
     absent()},
    {"Chattussagara: every kendra occupied", &TkxYoga::ChattussagaraYoga, {1, {1, 4, 7, 10, 2, 5, 8, 3}},
     yoga("rChathussagar", {"rChathussagarExp"}, "YOGCHATHU")},
    {"Chattussagara: only Rahu in house 10", &TkxYoga::ChattussagaraYoga, {1, {1, 4, 7, 11, 2, 5, 8, 10}}, absent()},
    {"Chhatra: one planet to a house in houses 7 to 1", &TkxYoga::ChhatraYoga, {1, {7, 8, 9, 10, 11, 12, 1, 2}},
     yoga("rChhatra", {"rChhatraExp"}, "YOGCHHATRA")},
    {"Chhatra: houses 7 to 12 with house 1 empty", &TkxYoga::ChhatraYoga, {1, {7, 8, 9, 10, 11, 12, 7, 2}},
     absent()},
    {"Danda: all seven in houses 10 to 1, each occupied", &TkxYoga::DandaYoga, {1, {10, 11, 12, 1, 10, 11, 12, 5}},
     yoga("rDanda", {"rDandaExp"}, "YOGDANDA")},
    {"Danda: six planets in houses 10 to 1 and Saturn in house 2", &TkxYoga::DandaYoga,
     {1, {10, 11, 12, 1, 10, 11, 2, 5}}, absent()},
    {"Ishu: all seven in houses 4 to 7, each occupied", &TkxYoga::IshuYoga, {1, {4, 5, 6, 7, 4, 5, 6, 1}},
     yoga("rIshu", {"rIshuExp"}, "YOGISHU")},
    {"Ishu: all seven in houses 4 to 7 with house 6 empty", &TkxYoga::IshuYoga, {1, {4, 5, 7, 7, 4, 5, 4, 1}},
     absent()},
    {"Kuta: one planet to a house in houses 4 to 10", &TkxYoga::KutaYoga, {1, {4, 5, 6, 7, 8, 9, 10, 1}},
     yoga("rKuta", {"rKutaExp"}, "YOGKUTA")},
    {"Kuta: two planets in house 9, house 10 empty", &TkxYoga::KutaYoga, {1, {4, 5, 6, 7, 8, 9, 9, 1}}, absent()},
    {"Mangala: all seven in kendras", &TkxYoga::MangalaYoga, {1, {1, 4, 7, 10, 1, 4, 7, 2}},
     yoga("rMangala", {"rMangalaExp"}, "YOGMANGAL")},
    {"Mangala: Saturn in house 8, Rahu in house 10", &TkxYoga::MangalaYoga, {1, {1, 4, 7, 10, 1, 4, 8, 10}},
     absent()},
    {"Musala: all seven in fixed signs (kendras of a Taurus lagna)", &TkxYoga::MusalaYoga,
     {2, {1, 4, 7, 10, 1, 4, 7, 2}}, yoga("rMusala", {"rMusalaExp"}, "YOGMUSALA")},
    {"Musala: six in fixed signs, Saturn in Aries", &TkxYoga::MusalaYoga, {2, {1, 4, 7, 10, 1, 4, 12, 2}}, absent()},
    {"Nala: six in fixed signs, Saturn in Aries", &TkxYoga::NalaYoga, {2, {1, 4, 7, 10, 1, 4, 12, 2}}, absent()},
    {"Rajju: six in fixed signs, Saturn in Aries", &TkxYoga::RajjuYoga, {2, {1, 4, 7, 10, 1, 4, 12, 2}}, absent()},
    {"Nala: all seven in dual signs", &TkxYoga::NalaYoga, {1, {3, 6, 9, 12, 3, 6, 9, 1}},
     yoga("rNala", {"rNalaExp"}, "YOGNALA")},
    {"Nala: Saturn in Taurus", &TkxYoga::NalaYoga, {1, {3, 6, 9, 12, 3, 6, 2, 1}}, absent()},
    {"Rajju: all seven in movable signs, none in a kendra of a Taurus lagna", &TkxYoga::RajjuYoga,
     {2, {12, 3, 6, 9, 12, 3, 6, 1}}, yoga("rRajju", {"rRajjuExp"}, "YOGRAJJU")},
    {"Mangala: all seven in movable signs off the kendras", &TkxYoga::MangalaYoga, {2, {12, 3, 6, 9, 12, 3, 6, 1}},
     absent()},
    {"Rajju: Saturn in Scorpio", &TkxYoga::RajjuYoga, {2, {12, 3, 6, 9, 12, 3, 7, 1}}, absent()},
    {"Nava: one planet to a house in houses 1 to 7", &TkxYoga::NavaYoga, {1, {1, 2, 3, 4, 5, 6, 7, 8}},
     yoga("rNava", {"rNavaExp"}, "YOGNAVA")},
    {"Nava: Saturn in house 1, house 7 empty", &TkxYoga::NavaYoga, {1, {1, 2, 3, 4, 5, 6, 1, 8}}, absent()},
    {"Sakti: all seven in houses 7 to 10, each occupied", &TkxYoga::SaktiYoga, {1, {7, 8, 9, 10, 7, 8, 9, 1}},
     yoga("rSakti", {"rSaktiExp"}, "YOGSAKTI")},
    {"Sakti: all seven in houses 7 to 10 with house 8 empty", &TkxYoga::SaktiYoga, {1, {7, 9, 9, 10, 7, 10, 9, 1}},
     absent()},
    {"Samadura: every even house occupied, none odd", &TkxYoga::SamaduraYoga, {1, {2, 4, 6, 8, 10, 12, 2, 1}},
     yoga("rSamadura", {"rSamaduraExp"}, "YOGSAMAD")},
    {"Samadura: all in even houses, only Rahu in house 8", &TkxYoga::SamaduraYoga,
     {1, {2, 4, 6, 10, 10, 12, 2, 8}}, absent()},
    {"Samadura: every even house occupied and Saturn in house 3", &TkxYoga::SamaduraYoga,
     {1, {2, 4, 6, 8, 10, 12, 3, 1}}, absent()},
    {"Yupa: all seven in houses 1 to 4, each occupied", &TkxYoga::YupaYoga, {1, {1, 2, 3, 4, 1, 2, 4, 5}},
     yoga("rYupa", {"rYupaExp"}, "YOGYUPA")},
    {"Yupa: all seven in houses 1 to 4 with house 3 empty", &TkxYoga::YupaYoga, {1, {1, 2, 4, 4, 1, 2, 4, 5}},
     absent()},
};

// The rules ask for different things. Nava, Kuta, Chhatra and Chapa's series want seven
// consecutive houses with one planet in each, starting at 1, 4, 7 and 10; the series from 10 wraps
// through 10, 11, 12, 1, 2, 3, 4. Yupa, Ishu, Sakti and Danda want all seven planets inside four
// houses from the same starting points, with none of the four empty. Ardha Chandra's logic line
// depends on the start: Pan from house 2, Apo from house 3. Chandra and Samadura want all six odd
// or all six even houses filled, so one house holds two planets.
class PatternYogas : public ::testing::TestWithParam<RuleCase> {};

// Rajju, Musala and Nala go by sign, Mangala by house, and an Aries lagna cannot tell them apart
// because its kendras are the movable signs 1, 4, 7 and 10. The Taurus rows can: houses 12, 3, 6
// and 9 are signs 1, 4, 7 and 10 there, so Rajju holds and Mangala does not. In the absent rows
// with Rahu in house 10 or 8, Rahu stands in a house the planets leave empty, or in a kendra while
// Saturn is outside, and must not complete the pattern.
TEST_P(PatternYogas, PresentOrAbsentAsTheChartSays) { test::expectRuleCase(GetParam()); }

// The Chapa rows cover two separate conditions. For a Taurus lagna, house 4 is Leo and house 10
// Aquarius, so the exchange is the Sun in 10 and Saturn in 4, and Venus in house 11 is in sign 12,
// its exaltation. If the series from 10 holds as well, the name stays rChapa and both logic lines
// appear; the series alone gives rChapa2. With the Moon moved from house 12 to 1 the series breaks
// and only the exchange line remains. Moving Venus to house 10 puts it in sign 11, and nothing is
// left.
INSTANTIATE_TEST_SUITE_P(Table, PatternYogas, ::testing::ValuesIn(kPatternYogas), test::RuleCaseName());

}  // namespace
}  // namespace hv
