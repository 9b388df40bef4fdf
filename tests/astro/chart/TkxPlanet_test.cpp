// The planet view's rules, as tables of cases over chart records built by hand.
#include "astro/chart/TkxViews.h"

#include <gtest/gtest.h>

#include <set>

#include "foundation/Errors.h"
#include "tests/astro/chart/ChartFixtures.h"

namespace hv {
namespace {

using test::inSign;
using test::recordsWith;

TkxPlanet planet(const PlanetRefs& refs, int body) { return TkxPlanet(refs, body); }

TEST(TkxPlanetDignity, ExaltationDebilitationAndMoolatrikonaSignsByBody) {
    struct Row {
        int body, exalted, debilitated, moola;  // 0 = none
    };
    // For bodies 1 to 9 the debilitation sign stands opposite the exaltation sign, as 2 and 8 for
    // the Moon. Body 11 breaks the pattern with 9 and 10, so its pair can't be derived from one
    // value.
    const Row rows[] = {{1, 2, 8, 2}, {2, 1, 7, 5}, {3, 6, 12, 6}, {4, 12, 6, 7},  {5, 10, 4, 1}, {6, 4, 10, 9},
                        {7, 7, 1, 11}, {8, 3, 9, 0}, {9, 9, 3, 0}, {10, 0, 0, 0}, {11, 9, 10, 0}};
    for (const Row& r : rows) {
        // The loop starts at 1, so a 0 in a row matches no sign and demands false in all twelve.
        for (int sign = 1; sign <= 12; ++sign) {
            auto refs = recordsWith({{r.body, inSign(sign)}});
            TkxPlanet p = planet(refs, r.body);
            EXPECT_EQ(p.IsExalted(), sign == r.exalted) << r.body << " in " << sign;
            EXPECT_EQ(p.IsDebilitated(), sign == r.debilitated) << r.body << " in " << sign;
            // This form looks at the whole sign, unlike IsInMoolaTrikona, which tests an arc: the
            // Moon one arc-minute short of 34 degrees is in Taurus and passes here, but fails the
            // arc test below.
            EXPECT_EQ(p.IsInMoolaTrikonaRasi(), sign == r.moola) << r.body << " in " << sign;
        }
    }
}

TEST(TkxPlanetDignity, ArcsAreInclusiveAtBothEnds) {
    enum Test { Moola, PeakExalted, PeakDebilitated };
    struct Case {
        int body;
        Test test;
        double longitude;
        bool expected;
    };
    const double m = 1.0 / 60;  // one arc-minute
    // A peak is an arc, not a single degree: the Sun passes at 0 and at 10 and fails at 10.01.
    // Bodies 8 and 10 must answer false rather than throw, although they have no arc to compare
    // with.
    const Case cases[] = {
        {1, Moola, 34, true},           {1, Moola, 50, true},           {1, Moola, 50 + m, false},
        {1, Moola, 34 - m, false},      {5, Moola, 0, true},            {5, Moola, 12, true},
        {5, Moola, 12 + m, false},      {3, Moola, 166, true},          {3, Moola, 170, true},
        {3, Moola, 165.9, false},       {7, Moola, 300, true},          {7, Moola, 320, true},
        {2, PeakExalted, 0, true},      {2, PeakExalted, 10, true},     {2, PeakExalted, 10.01, false},
        {4, PeakExalted, 357, true},    {4, PeakExalted, 357.01, false}, {5, PeakExalted, 298, true},
        {6, PeakExalted, 95.5, false},  {7, PeakDebilitated, 20, true}, {7, PeakDebilitated, 20.1, false},
        {1, PeakDebilitated, 210, true}, {3, PeakDebilitated, 345, true}, {8, PeakExalted, 65, false},
        {8, Moola, 65, false},          {10, PeakDebilitated, 0, false},
    };
    for (const Case& c : cases) {
        auto refs = recordsWith({{c.body, c.longitude}});
        TkxPlanet p = planet(refs, c.body);
        bool got = c.test == Moola ? p.IsInMoolaTrikona() : c.test == PeakExalted ? p.IsPeakExalted() : p.IsPeakDebilitated();
        EXPECT_EQ(got, c.expected) << "body " << c.body << " test " << c.test << " at " << c.longitude;
    }
}

TEST(TkxPlanetDignity, OwnSignWeakSignAndRetrograde) {
    // Mars owns two signs, 1 and 8, so a lookup that stops at one sign per body would fail one of
    // these two lines.
    EXPECT_TRUE(planet(recordsWith({{5, inSign(1)}}), 5).IsInOwnHouse());
    EXPECT_TRUE(planet(recordsWith({{5, inSign(8)}}), 5).IsInOwnHouse());
    EXPECT_TRUE(planet(recordsWith({{2, inSign(5)}}), 2).IsInOwnHouse());
    EXPECT_FALSE(planet(recordsWith({{1, inSign(1)}}), 1).IsInOwnHouse());

    // Mercury's row lists Cancer only; Saturn's Cancer, Leo and Scorpio.
    for (int sign = 1; sign <= 12; ++sign) {
        EXPECT_EQ(planet(recordsWith({{3, inSign(sign)}}), 3).IsWeakInRasi(), sign == 4) << sign;
        EXPECT_EQ(planet(recordsWith({{7, inSign(sign)}}), 7).IsWeakInRasi(), sign == 4 || sign == 5 || sign == 8);
        EXPECT_FALSE(planet(recordsWith({{1, inSign(sign)}}), 1).IsWeakInRasi());
    }
    // The weak-sign and enemy tables cover bodies 1-7 only.
    EXPECT_THROW(planet(recordsWith({}), 8).IsWeakInRasi(), IndexError);
    // Other dignity questions answer false for the bodies above 7, but these two throw, so callers
    // must check the body number before asking.
    EXPECT_THROW(planet(recordsWith({}), 10).IsWithEnemy(), IndexError);

    // Only a negative value means retrograde. Body 6 holds 1 and must read as direct, so testing
    // the field for non-zero would be wrong; body 1 covers the value that recordsWith leaves in
    // place.
    auto refs = recordsWith({});
    (*refs)[7].Retrograde = -1;
    (*refs)[6].Retrograde = 1;
    EXPECT_TRUE(planet(refs, 7).IsRetrograde());
    EXPECT_FALSE(planet(refs, 6).IsRetrograde());
    EXPECT_FALSE(planet(refs, 1).IsRetrograde());
}

TEST(TkxPlanetAspects, AspectedSignsByBody) {
    // Signs counted inclusively from the body's own sign (7 = opposite).
    const std::map<int, std::set<int>> aspects = {
        {1, {7}},       {2, {7}}, {3, {7}}, {4, {7}}, {5, {4, 7, 8}}, {6, {5, 7, 9}}, {7, {3, 7, 10}},
        {8, {7}},       {9, {7}}, {10, {}}, {11, {2, 12}}};
    // These are the aspects above without the 7th. Body 11 aspects the 2nd and 12th signs, yet
    // neither counts as special, so it has no entry here.
    const std::map<int, std::set<int>> special = {{5, {4, 8}}, {6, {5, 9}}, {7, {3, 10}}};
    for (const auto& [body, signs] : aspects) {
        // The target must differ from the body under test, so the Moon is paired with the Sun and
        // the rest with the Moon.
        int other = body == 1 ? 2 : 1;
        for (int d = 1; d <= 12; ++d) {
            int from = 3;
            // Inclusive counting makes d = 1 the body's own sign. From sign 3, d = 7 gives 8 % 12
            // + 1 = 9, and d = 11 wraps to 12 % 12 + 1 = 1.
            int to = (from + d - 2) % 12 + 1;
            auto refs = recordsWith({{body, inSign(from)}, {other, inSign(to)}}, 5);
            TkxPlanet p = planet(refs, body);
            bool aspects7 = signs.count(d) > 0;
            auto sp = special.find(body);
            bool isSpecial = sp != special.end() && sp->second.count(d) > 0;
            EXPECT_EQ(p.IsAspectingAPlanet(other), aspects7) << body << " d=" << d;
            // The passive form, asked of the target, must agree with the active form asked of the
            // body over the same records.
            EXPECT_EQ(planet(refs, other).IsAspectedByAPlanet(body), aspects7) << body << " d=" << d;
            EXPECT_EQ(p.IsHavingViseshalDrishtiOn(other), isSpecial) << body << " d=" << d;
            EXPECT_EQ(planet(refs, other).IsOnViseshalDrishtiOf(body), isSpecial) << body << " d=" << d;
            // The house forms count the target from the reference sign 5.
            int house = to >= 5 ? to - 4 : to + 8;
            // With reference sign 5, a target in sign 9 is house 5 and one in sign 3 is house 11.
            // The answer must match the planet form even though no body needs to stand in the
            // house.
            EXPECT_EQ(p.IsAspectingAHouse(house), aspects7) << body << " d=" << d;
            EXPECT_EQ(p.IsHavingViseshalDrishtiOnHouse(house), isSpecial) << body << " d=" << d;
        }
    }
}

TEST(TkxPlanetAspects, JoiningAndAssociation) {
    // The first two bodies are 28 degrees apart but share sign 4, so joining goes by sign and not
    // by distance. Reference sign 1 makes house numbers equal sign numbers.
    auto refs = recordsWith({{2, inSign(4, 1)}, {3, inSign(4, 29)}, {6, inSign(12)}}, 1);
    EXPECT_TRUE(planet(refs, 2).IsJoiningAPlanet(3));
    EXPECT_FALSE(planet(refs, 2).IsJoiningAPlanet(2));  // never with itself
    EXPECT_FALSE(planet(refs, 2).IsJoiningAPlanet(6));
    // Jupiter in Pisces aspects Cancer (5th): Sun is associated by it, it associates the Sun.
    EXPECT_TRUE(planet(refs, 2).IsAssociatedByAPlanet(6));
    EXPECT_TRUE(planet(refs, 6).IsAssociatingAPlanet(2));
    // Association has a direction: Jupiter reaches the Sun by its 5th aspect, but the Sun has only
    // the 7th to reach back with.
    EXPECT_FALSE(planet(refs, 2).IsAssociatingAPlanet(6));  // the Sun's 7th is Capricorn
    EXPECT_TRUE(planet(refs, 2).IsAssociatedByAPlanet(3));  // by joining
    EXPECT_TRUE(planet(refs, 2).IsAssociatingAHouse(4));    // its own house
    EXPECT_TRUE(planet(refs, 2).IsAssociatingAHouse(10));   // the 7th sign
    EXPECT_FALSE(planet(refs, 2).IsAssociatingAHouse(5));
}

TEST(TkxPlanetPlace, KendraAndTrikonaByHouse) {
    for (int house = 1; house <= 12; ++house) {
        auto refs = recordsWith({{4, inSign(house > 12 ? house - 12 : house)}}, 1);
        TkxPlanet p = planet(refs, 4);
        // House 1 belongs to both groups, so the combined test holds for six houses: 1, 4, 5, 7, 9
        // and 10.
        bool kendra = house == 1 || house == 4 || house == 7 || house == 10;
        bool trikona = house == 1 || house == 5 || house == 9;
        EXPECT_EQ(p.IsInKendra(), kendra) << house;
        EXPECT_EQ(p.IsInTrikona(), trikona) << house;
        EXPECT_EQ(p.IsInKendraOrTrikona(), kendra || trikona) << house;
    }
}

TEST(TkxPlanetRelationship, PermanentTemporaryAndFiveFold) {
    auto refs = recordsWith({{2, inSign(1)}, {6, inSign(2)}, {7, inSign(7)}, {1, inSign(12)}, {3, inSign(5)}});
    struct Case {
        int body, other, permanent;
    };
    // The scale is 1 friend, 0 neutral, -1 enemy and 3 for the body itself, even for body 10. The
    // relation isn't symmetric: the Moon counts Mercury as a friend (1, 3, 1), while Mercury
    // counts the Moon as an enemy (3, 1, -1). Don't fold the table into one half.
    const Case permanent[] = {{2, 2, 3},  {2, 1, 1},  {2, 4, -1}, {2, 3, 0},   {1, 8, -1}, {3, 1, -1},
                              {1, 3, 1},  {8, 2, -1}, {9, 6, 1},  {9, 7, -1},  {7, 5, -1}, {6, 4, -1},
                              {4, 7, 1},  {2, 9, 0},  {2, 10, 0}, {10, 2, 0},  {11, 1, 0}, {10, 10, 3}};
    for (const Case& c : permanent)
        EXPECT_EQ(planet(refs, c.body).PermanentRelationshipWith(c.other), c.permanent) << c.body << "/" << c.other;

    // Temporary friends stand 2, 3, 4, 10, 11 or 12 signs on, counted inclusively.
    for (int d = 1; d <= 12; ++d) {
        auto r = recordsWith({{2, inSign(3)}, {6, inSign((3 + d - 2) % 12 + 1)}});
        bool friendly = d == 2 || d == 3 || d == 4 || d == 10 || d == 11 || d == 12;
        // At d = 1 the two bodies share a sign, and that makes them temporary enemies, not
        // friends.
        EXPECT_EQ(planet(r, 2).TemporaryRelationshipWith(6), friendly ? 1 : -1) << d;
    }
    // Asking about the body itself gives the marker 3, which has to be settled before the distance
    // is looked at, since distance 1 would give -1.
    EXPECT_EQ(planet(refs, 2).TemporaryRelationshipWith(2), 3);

    // Sun in Aries: Jupiter (friend) in Taurus is a great friend, Saturn (enemy) opposite a great
    // enemy, Mercury (neutral) in Leo, five signs on, an enemy.
    EXPECT_EQ(planet(refs, 2).FiveFoldRelationshipWith(6), 2);
    EXPECT_EQ(planet(refs, 2).FiveFoldRelationshipWith(7), -2);
    EXPECT_EQ(planet(refs, 2).FiveFoldRelationshipWith(3), -1);
    // The marker for the body itself stays 3 and isn't added up to 6.
    EXPECT_EQ(planet(refs, 2).FiveFoldRelationshipWith(2), 3);
}

TEST(TkxPlanetNature, MoonByTithiAndMercuryByCompany) {
    struct Case {
        int tithi;
        bool benefic;
    };
    // The Moon is benefic from tithi 6 to tithi 20; the pairs 5 and 6, 20 and 21 hold both edges.
    for (const Case& c : {Case{1, false}, Case{5, false}, Case{6, true}, Case{15, true}, Case{20, true},
                          Case{21, false}, Case{30, false}}) {
        double sun = 100;
        double moon = sun + (c.tithi - 1) * 12 + 6;  // middle of the lunar day
        // Only tithi 30 passes the end of the circle: 100 + 348 + 6 = 454 becomes 94, so the
        // elongation must be taken modulo 360 to come out as 354.
        auto refs = recordsWith({{2, sun}, {1, moon >= 360 ? moon - 360 : moon}});
        EXPECT_EQ(planet(refs, 1).IsBenefic(), c.benefic) << c.tithi;
        EXPECT_EQ(planet(refs, 1).IsMalefic(), !c.benefic) << c.tithi;
    }

    // Moon benefic (tithi 10) in sign 6 for every Mercury case.
    const double beneficMoon = inSign(6, 10);
    // The Moon is at 160 degrees, which puts the Sun at 46. The gap of 114 holds nine full spans
    // of 12 degrees and half of the tenth.
    const double sun = beneficMoon - 114;
    struct MercuryCase {
        const char* label;
        std::map<int, double> places;
        bool benefic;
    };
    // Mercury takes its nature from the bodies in its sign. In the malefic Moon case the Sun is at
    // 145 and the Moon at 155, only 10 degrees on, so the tithi is 1 and the Moon spoils Mercury;
    // alone, Mercury is benefic.
    const MercuryCase cases[] = {
        {"with the Sun", {{2, sun}, {1, beneficMoon}, {3, sun + 1}}, false},
        {"with Mars", {{2, sun}, {1, beneficMoon}, {5, inSign(9)}, {3, inSign(9, 20)}}, false},
        {"with Saturn", {{2, sun}, {1, beneficMoon}, {7, inSign(11)}, {3, inSign(11, 2)}}, false},
        {"with a benefic Moon", {{2, sun}, {1, beneficMoon}, {3, inSign(6, 20)}}, true},
        {"with a malefic Moon", {{2, inSign(5, 25)}, {1, inSign(6, 5)}, {3, inSign(6, 20)}, {5, inSign(1)}}, false},
        {"alone", {{2, sun}, {1, beneficMoon}, {3, inSign(12)}}, true},
    };
    for (const MercuryCase& c : cases) {
        auto refs = recordsWith(c.places);
        EXPECT_EQ(planet(refs, 3).IsBenefic(), c.benefic) << c.label;
        EXPECT_EQ(planet(refs, 3).IsMalefic(), !c.benefic) << c.label;
    }

    auto refs = recordsWith({});
    for (int b : {4, 6}) EXPECT_TRUE(planet(refs, b).IsBenefic() && !planet(refs, b).IsMalefic()) << b;
    for (int b : {2, 5, 7, 8, 9, 11}) EXPECT_TRUE(!planet(refs, b).IsBenefic() && planet(refs, b).IsMalefic()) << b;
    // The Lagna is neither, so IsMalefic can't be written as the negation of IsBenefic for every
    // body.
    EXPECT_FALSE(planet(refs, 10).IsBenefic() || planet(refs, 10).IsMalefic());
}

TEST(TkxPlanetCombustion, OrbIsInclusiveAndMeasuredTheShortWay) {
    struct Case {
        int body;
        double sun, body_lon;
        bool combust;
    };
    // Orbs are in arc-minutes: 540' is 9 degrees, so Venus at 109 still counts with the Sun at
    // 100. For 359 and 8 the plain difference is 351, and only the short way round gives 9. Bodies
    // without an orb are false even at distance 0, so an orb of 0 with an inclusive comparison
    // would break them.
    const Case cases[] = {
        {4, 100, 109, true},         // Venus exactly at its 540' orb
        {4, 100, 109.0 + 1.0 / 60, false},
        {4, 359, 8, true},           // across 0 degrees
        {4, 5, 356, true},
        {3, 200, 187, true},         // Mercury 780'
        {5, 10, 27, true},           // Mars 1020'
        {5, 10, 27.5, false},
        {1, 50, 62, true},           // Moon 720'
        {6, 0, 11, true},            // Jupiter 660'
        {7, 0, 15, true},            // Saturn 900'
        {7, 0, 15.1, false},
        {8, 100, 100, false},        // Rahu, Ketu, Lagna and Gulika have no orb
        {9, 100, 100, false},
        {10, 100, 100, false},
        {11, 100, 100, false},
    };
    for (const Case& c : cases) {
        auto refs = recordsWith({{2, c.sun}, {c.body, c.body_lon}});
        EXPECT_EQ(planet(refs, c.body).IsCombust(), c.combust) << c.body << " at " << c.body_lon;
    }
    // The Sun is at distance 0 from itself and still must not be combust.
    EXPECT_FALSE(planet(recordsWith({{2, 10}}), 2).IsCombust());
}

TEST(TkxPlanetCompany, WithEnemyCountsTheHouseAndTheNodes) {
    struct Case {
        const char* label;
        int body;
        std::map<int, double> places;
        bool expected;
    };
    // Sharing the sign is enough, even 29 degrees into it. The Moon's only enemies in these cases
    // are the nodes: the Sun, Mercury and Saturn together leave the answer false, while Rahu or
    // Ketu alone makes it true.
    const Case cases[] = {
        {"Sun with Saturn", 2, {{2, inSign(3)}, {7, inSign(3, 29)}}, true},
        {"Sun with Venus", 2, {{2, inSign(3)}, {4, inSign(3, 1)}}, true},
        {"Sun with Moon", 2, {{2, inSign(3)}, {1, inSign(3, 1)}}, false},
        {"Moon with Rahu", 1, {{1, inSign(3)}, {8, inSign(3, 1)}}, true},
        {"Moon with Ketu", 1, {{1, inSign(3)}, {9, inSign(3, 1)}}, true},
        {"Moon with everyone else", 1, {{1, inSign(3)}, {2, inSign(3)}, {3, inSign(3)}, {7, inSign(3)}}, false},
        {"Saturn with Mars", 7, {{7, inSign(3)}, {5, inSign(3)}}, true},
        {"Saturn alone", 7, {{7, inSign(12)}}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(planet(recordsWith(c.places), c.body).IsWithEnemy(), c.expected) << c.label;
}

TEST(TkxPlanetDignity, DebilitationCancelledByEachRule) {
    // Sun debilitated in Libra: its lord Venus, Saturn exalted there, Mars lord of the 7th.
    // Base: Moon in Gemini, Lagna in Cancer, Venus, Saturn and Mars off every kendra of both.
    std::map<int, double> base = {{2, inSign(7)}, {1, inSign(3)}, {10, inSign(4)},
                                  {4, inSign(2)}, {7, inSign(8)}, {5, inSign(11)}};
    struct Case {
        const char* label;
        int body;
        double longitude;
        bool expected;
    };
    // The kendras are signs 3, 6, 9 and 12 from the Moon and 1, 4, 7 and 10 from the Lagna. Each
    // move into a kendra hits just one of the two sets, so each rule is tested alone. The exchange
    // case uses sign 5, outside both. The Sun itself stands in a kendra from the Lagna, which must
    // not count.
    const Case cases[] = {
        {"no rule", 0, 0, false},
        {"lord in a kendra from the Moon", 4, inSign(6), true},
        {"lord in a kendra from the Lagna", 4, inSign(10), true},
        {"exalted body in a kendra from the Moon", 7, inSign(9), true},
        {"lord of the exaltation sign in a kendra from the Lagna", 5, inSign(1), true},
        {"exchange: the lord in the body's own sign", 4, inSign(5), true},
    };
    for (const Case& c : cases) {
        std::map<int, double> places = base;
        // Body 0 leaves the base as it is; any other row moves one body and so turns on one rule.
        if (c.body) places[c.body] = c.longitude;
        EXPECT_EQ(planet(recordsWith(places), 2).IsBanga(), c.expected) << c.label;
    }
    EXPECT_FALSE(planet(recordsWith({{2, inSign(1)}}), 2).IsBanga());  // not debilitated

    // Mars in Cancer: its lord is the Moon, which never counts from itself.
    auto refs = recordsWith({{5, inSign(4)}, {1, inSign(3)}, {10, inSign(2)}, {6, inSign(1)}, {7, inSign(7)}});
    // The Moon counted from itself would be in house 1, a kendra, and would wrongly cancel the
    // debilitation. Jupiter, exalted in Cancer, and Saturn, lord of Capricorn, are placed off the
    // kendras of both the Moon and the Lagna, so no other rule can hide that.
    EXPECT_FALSE(planet(refs, 5).IsBanga());
}

TEST(TkxPlanetState, AvasthaByDegreesAndSignParity) {
    struct Case {
        double longitude;
        int avastha;
    };
    // Each state covers 6 degrees and starts at its lower bound. Odd signs count 1 to 5 and even
    // signs 5 to 1: 36 is Taurus 6, the second band, so it gives 4 where Aries 6 gives 2.
    const Case cases[] = {{0, 1},   {5.99, 1}, {6, 2},    {12, 3},   {18, 4},   {24, 5},   {29.99, 5},
                          {30, 5},  {36, 4},   {42, 3},   {48, 2},   {54, 1},   {59.9, 1}, {330, 5}, {359, 1}};
    for (const Case& c : cases) EXPECT_EQ(planet(recordsWith({{6, c.longitude}}), 6).Avastha(), c.avastha) << c.longitude;
}

TEST(TkxPlanetVarga, DivisionalSignsOfSampleLongitudes) {
    struct Case {
        double longitude;
        // Slot 0 is padding, so that the kind indexes the array directly.
        int signs[17];  // by kind 1-16
    };
    // Kind 6 is the navamsa, with parts of 3 degrees 20. Cancer 10.5 falls in the fourth part,
    // counted from Cancer itself, giving 7; Aries 7.25 falls in the third part from Aries, giving
    // 3.
    const Case cases[] = {
        // Cancer 10.5 degrees: an even sign.
        {100.5, {0, 4, 4, 8, 7, 12, 7, 3, 8, 6, 8, 12, 7, 6, 9, 4, 1}},
        // Aries 7.25 degrees: an odd sign.
        {7.25, {0, 1, 5, 1, 1, 2, 3, 3, 3, 4, 5, 10, 7, 11, 10, 11, 3}},
    };
    for (const Case& c : cases)
        for (int kind = 1; kind <= 16; ++kind)
            EXPECT_EQ(planet(recordsWith({{2, c.longitude}}), 2).Varga(kind), c.signs[kind])
                << c.longitude << " kind " << kind;
}

TEST(TkxPlanetVarga, BoundariesAndCodes) {
    struct Case {
        double longitude;
        int kind, sign;
    };
    // A boundary belongs to the part that begins there. The hora order flips with parity: Aries 15
    // gives 4, but 45, which is Taurus 15, gives 5. Kind 13 also has separate limits for odd and
    // even signs. An unknown kind returns -2 and a longitude outside 0 up to but excluding 360
    // returns -1, so callers must check for negatives before using the result as a sign.
    const Case cases[] = {
        {15, 2, 4},            // exactly 15 degrees of an odd sign: the second hora
        {14.999, 2, 5},        {45, 2, 5},  {44.9, 2, 4},
        {5, 13, 11},           // exactly 5 degrees of an odd sign
        {4.999, 13, 1},        {35, 13, 6}, {34.9, 13, 2}, {55, 13, 8},
        {10, 3, 5},            {20, 3, 9},  {359.999, 6, 12}, {0, 16, 1},
        {100, 0, -2},          {100, 17, -2}, {100, -1, -2},
        {360, 1, -1},          {-0.5, 6, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(planet(recordsWith({{2, c.longitude}}), 2).Varga(c.kind), c.sign) << c.longitude << " kind " << c.kind;

    // Vargottama: the same sign in the rasi and navamsa charts (first navamsa of a movable sign).
    EXPECT_TRUE(planet(recordsWith({{2, 1}}), 2).IsInVargottama());
    // Aries 5 is in the second navamsa, Taurus, so the two signs differ.
    EXPECT_FALSE(planet(recordsWith({{2, 5}}), 2).IsInVargottama());
}

TEST(TkxPlanetVarga, StrengthSumsThePointsOfTheVargaLords) {
    auto refs = recordsWith({{2, 7.25}, {5, 100.5}});
    TkxPlanet sun = planet(refs, 2);
    // Sun at Aries 7.25: D1 Aries (Mars, +1 for the Sun), D2 Leo (Sun, +1), D9 Gemini (Mercury, 0).
    EXPECT_EQ(sun.VargaBala({1}), 1);
    // A chart sign ruled by the body itself earns 1, not the 3 that PermanentRelationshipWith
    // gives for itself.
    EXPECT_EQ(sun.VargaBala({2}), 1);
    EXPECT_EQ(sun.VargaBala({6}), 0);
    EXPECT_EQ(sun.VargaBala({}), 0);
    EXPECT_EQ(sun.VargaBala({0, -3, 1}), 1);  // entries of 0 or less are skipped
    for (int body = 1; body <= 9; ++body) {
        TkxPlanet p = planet(refs, body);
        EXPECT_EQ(p.SapthaVargaBala(), p.VargaBala({1, 2, 3, 5, 6, 8, 13})) << body;
    }
    EXPECT_THROW(planet(refs, 10).VargaBala({1}), IndexError);  // the points table has rows 0-9
    // Entries of 0 or less are dropped, but a kind above 16 isn't: it throws, so a mistyped list
    // can't pass as a lower strength.
    EXPECT_THROW(sun.VargaBala({17}), IndexError);             // no sign for an unknown chart
}

TEST(TkxPlanetGeometry, DistancesOnTheCircleOfArcMinutes) {
    // This one is the first longitude minus the second, with 21600 added when negative: 100 -
    // 21500 + 21600 = 200. The clockwise form swaps the operands.
    EXPECT_EQ(TkxPlanet::AntiClockwiseAngularDistanceBetweenTwoAstroLongitudes(100, 21500), 200);
    EXPECT_EQ(TkxPlanet::AntiClockwiseAngularDistanceBetweenTwoAstroLongitudes(500, 100), 400);
    EXPECT_EQ(TkxPlanet::ClockwiseAngularDistanceBetweenTwoAstroLongitudes(21500, 100), 200);
    EXPECT_EQ(TkxPlanet::ClockwiseAngularDistanceBetweenTwoAstroLongitudes(100, 500), 400);
    EXPECT_EQ(TkxPlanet::MinimumAngularDistanceBetweenTwoAstroLongitudes(100, 21500), 200);
    // Half the circle, 10800, is the largest value the minimum distance can take.
    EXPECT_EQ(TkxPlanet::MinimumAngularDistanceBetweenTwoAstroLongitudes(0, 10800), 10800);
    for (int from = 1; from <= 12; ++from)
        for (int to = 1; to <= 12; ++to) {
            // The count includes both ends, so a sign is 1 from itself and never 0. The check
            // below walks d signs on from the start and must land on the target.
            int d = TkxPlanet::DisplacementBetweenTwoZodiacs(from, to);
            EXPECT_EQ((from + d - 2) % 12 + 1, to);
            EXPECT_TRUE(d >= 1 && d <= 12);
        }
    EXPECT_EQ(TkxPlanet::DisplacementBetweenTwoZodiacs(11, 2), 4);
}

}  // namespace
}  // namespace hv
