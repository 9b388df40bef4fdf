// The yoga check itself: the shared predicates, the collecting run and its order, the house
// numbering each rule sets for itself, and the charts the check computes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/Errors.h"
#include "tests/astro/engine/YogaFixture.h"

namespace hv {
namespace {

using test::Placement;

// Lagna sign, then the houses of Moon, Sun, Mercury, Venus, Mars, Jupiter, Saturn, Rahu.

struct StrongCase {
    const char* label;
    Placement chart;
    // Body number as in test::Body, from Moon = 1.
    int planet;
    // Compared with EXPECT_EQ, without a tolerance. That works because the percentages in the
    // table, down to 3.125, are exact in binary.
    double strong;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// StrongCase. Without it a failing case would be printed as raw bytes instead of its label.
void PrintTo(const StrongCase& c, std::ostream* os) { *os << c.label; }

const StrongCase kStrong[] = {
    {"Jupiter exalted in Cancer", {1, {2, 6, 3, 5, 7, 4, 9, 12}}, test::Jupiter, 100},
    {"Moon debilitated, cancelled by Mars in a kendra", {1, {8, 2, 3, 3, 1, 5, 6, 9}}, test::Moon, 100},
    {"Moon debilitated, not cancelled", {1, {8, 2, 3, 3, 3, 5, 6, 9}}, test::Moon, 0},
    {"Mars in its own sign", {1, {2, 6, 3, 5, 1, 4, 9, 12}}, test::Mars, 50},
    {"Jupiter in Leo, its friend the Sun 2nd from it", {1, {2, 6, 3, 4, 7, 5, 9, 12}}, test::Jupiter, 37.5},
    {"Mercury in Aquarius, neutral Saturn 2nd from it", {1, {2, 6, 11, 5, 7, 4, 12, 1}}, test::Mercury, 25},
    {"Jupiter in Leo, its friend the Sun 7th from it", {1, {2, 11, 3, 4, 7, 5, 9, 12}}, test::Jupiter, 12.5},
    {"Mercury in Aquarius, neutral Saturn 7th from it", {1, {2, 6, 11, 4, 7, 3, 5, 1}}, test::Mercury, 6.25},
    {"Sun in Capricorn, its enemy Saturn 7th from it", {1, {2, 10, 3, 5, 7, 6, 4, 12}}, test::Sun, 3.125},
};

class YogaStrong : public ::testing::TestWithParam<StrongCase> {};

TEST_P(YogaStrong, DignityPercentage) {
    const StrongCase& c = GetParam();
    // Neighbouring rows isolate one cause. The two debilitated Moons differ only in Mars, which
    // cancels from house 1 (100) but not from house 3 (0). For Jupiter in house 5, Leo, the
    // friendly Sun in house 6 is 2nd from it and gives 37.5, while the Sun in house 11 is 7th from
    // it and gives 12.5.
    EXPECT_EQ(test::yogaFor(c.chart)->Strong(c.planet), c.strong);
}

INSTANTIATE_TEST_SUITE_P(Table, YogaStrong, ::testing::ValuesIn(kStrong),
                         [](const auto& info) { return test::caseName(info.param.label, info.index); });

TEST(YogaFPower, ExaltedRetrogradeWinnerScoresThree) {
    // Mercury exalted in Virgo at 15.0 and retrograde on this date; Venus at 15.5 is within a
    // degree ahead of it and loses the war.
    Placement p{1, {1, 10, 6, 6, 2, 3, 9, 12}, {{test::Mercury, 15.0}, {test::Venus, 15.5}},
                test::kMercurySaturnRetrograde};
    auto y = test::yogaFor(p);
    // Checks the setup before the score: if Mercury had not won the war, a wrong total would say
    // nothing about FPower. The expected 3 is one point each for exaltation, retrogression and
    // victory; the Sun is four signs away, so combustion does not interfere.
    ASSERT_GT(y->PlanetStrength.YudhaBala.getBalaOf(test::Mercury), 0);
    EXPECT_EQ(y->FPower(test::Mercury), 3);
}

TEST(YogaFPower, DebilitatedCombustLoserScoresMinusThree) {
    // Leo lagna: Venus debilitated in Virgo without cancellation, 4.5 degrees from the Sun, and
    // ahead of Mercury within a degree.
    Placement p{5, {1, 2, 2, 2, 5, 3, 8, 10}, {{test::Mercury, 15.0}, {test::Venus, 15.5}, {test::Sun, 20}}};
    auto y = test::yogaFor(p);
    // Body 10 is the lagna, so houses are counted from it when the flag is read. A cancelled
    // debilitation would raise the score, as the next test shows, so its absence has to be certain
    // here.
    ASSERT_FALSE(y->objJCore.FromPos(10).PlanetOf(test::Venus).IsBanga());
    ASSERT_LT(y->PlanetStrength.YudhaBala.getBalaOf(test::Venus), 0);
    // The mirror of the winner's case: one point off each for debilitation, combustion and the
    // lost war.
    EXPECT_EQ(y->FPower(test::Venus), -3);
}

TEST(YogaFPower, CancelledDebilitationOutweighsIt) {
    auto y = test::yogaFor({1, {8, 2, 3, 3, 1, 5, 6, 9}});
    // The Moon in Scorpio is debilitated, but Mars, lord of that sign, stands in house 1 and
    // cancels it, so the net score is 1 and not -1. This is the chart for which Strong gives the
    // Moon 100.
    EXPECT_EQ(y->FPower(test::Moon), 1);
    // Jupiter gives the zero point: in Leo it is neither exalted nor debilitated, it is direct,
    // three signs from the Sun and alone in its house.
    EXPECT_EQ(y->FPower(test::Jupiter), 0);
}

TEST(YogaSuperb, StrongBeneficWithoutLoss) {
    // This chart and the next differ only in the Sun, moved from house 5 to Jupiter's house 9.
    // That puts it 7 degrees from Jupiter (15 against 22), so the change of answer is due to
    // combustion alone.
    EXPECT_TRUE(test::yogaFor({1, {6, 5, 4, 12, 3, 9, 11, 2}})->Superb(test::Jupiter));   // own sign
    EXPECT_FALSE(test::yogaFor({1, {6, 9, 4, 12, 3, 9, 11, 2}})->Superb(test::Jupiter));  // combust
    EXPECT_FALSE(test::yogaFor({1, {2, 6, 3, 5, 10, 4, 9, 12}})->Superb(test::Mars));     // exalted malefic
    // With Gemini rising, house 9 is Aquarius, where Jupiter is neither exalted nor in its own
    // sign. Being a benefic is not enough by itself.
    EXPECT_FALSE(test::yogaFor({3, {2, 6, 5, 4, 7, 9, 10, 12}})->Superb(test::Jupiter));  // weak
}

struct LordLinkCase {
    const char* label;
    Placement chart;
    int houseA, houseB;
    // 0 for no link, 1 when the two lords aspect each other, 2 when they stand in one sign.
    int link;
};

void PrintTo(const LordLinkCase& c, std::ostream* os) { *os << c.label; }

// The zero rows guard the borders of the rule. A planet owning both houses is trivially in one
// sign with itself, yet must give 0 and not 2. An aspect has to run both ways: Jupiter in house 7
// reaches Mars in house 3 by its 9th-house aspect, but Mars looks at houses 6, 9 and 10 and misses
// Jupiter.
const LordLinkCase kLordLinks[] = {
    {"Gemini: Mercury owns houses 1 and 4", {3, {2, 6, 3, 5, 7, 4, 9, 12}}, 1, 4, 0},
    {"Mars and the Sun opposite each other", {1, {2, 9, 12, 5, 3, 6, 11, 1}}, 1, 5, 1},
    {"Mars and Jupiter opposite each other", {1, {2, 10, 12, 5, 3, 9, 11, 1}}, 1, 9, 1},
    {"Jupiter aspects Mars, Mars not Jupiter", {1, {2, 10, 12, 5, 3, 7, 11, 1}}, 1, 9, 0},
    {"Mars and the Sun in one sign", {1, {2, 3, 12, 5, 3, 6, 11, 1}}, 1, 5, 2},
    {"Mars and the Sun in neighbouring signs", {1, {2, 4, 12, 5, 3, 6, 11, 1}}, 1, 5, 0},
};

class YogaLordsForRajaYoga : public ::testing::TestWithParam<LordLinkCase> {};

TEST_P(YogaLordsForRajaYoga, LinkOfTheTwoLords) {
    const LordLinkCase& c = GetParam();
    EXPECT_EQ(test::yogaFor(c.chart)->CheckLordsForRajaYoga(c.houseA, c.houseB), c.link);
}

INSTANTIATE_TEST_SUITE_P(Table, YogaLordsForRajaYoga, ::testing::ValuesIn(kLordLinks),
                         [](const auto& info) { return test::caseName(info.param.label, info.index); });

TEST(YogaSeriesPredicates, SevenHousesWrapFromTwelveToOne) {
    auto y = test::yogaFor({1, {12, 1, 2, 3, 4, 5, 6, 7}});
    // Starting at 12 the run covers houses 12, 1, 2, 3, 4, 5 and 6, which hold the Moon to Saturn
    // one by one.
    EXPECT_TRUE(y->IsSevenSeries(12));
    EXPECT_FALSE(y->IsSevenSeries(1));  // house 7 holds only Rahu
    // House 11 is empty, and the run from it ends at house 5, leaving Saturn in 6 outside.
    EXPECT_FALSE(y->IsSevenSeries(11));
}

// The run from 11 covers houses 11, 12, 1 and 2. The two failing charts break one half of the
// condition each: first a planet falls outside the four houses, then all seven are inside but
// house 12 holds no one except Rahu, who does not count as an occupant.
TEST(YogaSeriesPredicates, FourHousesMustHoldAllSevenAndEachBeOccupied) {
    EXPECT_TRUE(test::yogaFor({1, {11, 12, 1, 2, 11, 12, 1, 5}})->IsSevenInFourSeries(11));
    EXPECT_FALSE(test::yogaFor({1, {11, 12, 1, 2, 11, 12, 3, 5}})->IsSevenInFourSeries(11));  // Saturn outside
    EXPECT_FALSE(test::yogaFor({1, {11, 11, 1, 2, 11, 2, 1, 12}})->IsSevenInFourSeries(11));  // only Rahu in 12
}

TEST(YogaSeriesPredicates, HousesOutsideOneToTwelveAreRefused) {
    auto y = test::yogaFor({1, {11, 12, 1, 2, 11, 12, 1, 5}});
    // The wrap applies to the houses counted on from the start, not to the start itself: 13 must
    // throw and not be taken as house 1. The values 0 and 13 lie just beyond the two ends.
    for (int house : {0, 13, -5}) {
        EXPECT_THROW(y->IsSevenSeries(house), IndexError) << house;
        EXPECT_THROW(y->IsSevenInFourSeries(house), IndexError) << house;
    }
}

// Compares two computed results, where test::expectResult compares one with a written expectation.
// The logic and parameter arrays are compared whole, so leftovers in unused slots show up as well.
// The label goes into the trace because the same check runs in loops.
void expectSameResult(const TkxYogaResult& a, const TkxYogaResult& b, const std::string& label) {
    SCOPED_TRACE(label);
    EXPECT_EQ(a.isPresent, b.isPresent);
    EXPECT_EQ(a.Name, b.Name);
    EXPECT_EQ(a.NoOfLogic, b.NoOfLogic);
    EXPECT_EQ(a.Logic, b.Logic);
    EXPECT_EQ(a.LogicDash, b.LogicDash);
    EXPECT_EQ(a.Description, b.Description);
}

using Rule = TkxYogaResult (TkxYoga::*)();
struct NamedRule {
    // Used only in failure messages; the results carry names of their own, such as rDhuru for
    // Dhurudhura.
    const char* name;
    Rule rule;
};

// The collecting order, rule by rule.
const NamedRule kOrder[] = {
    {"Ruchaka", &TkxYoga::RuchakaYoga},
    {"Bhadra", &TkxYoga::BhadraYoga},
    {"Hamsa", &TkxYoga::HamsaYoga},
    {"Malavya", &TkxYoga::MalavyaYoga},
    {"Sasa", &TkxYoga::SasaYoga},
    {"NeechabhangaRaja", &TkxYoga::NeechabhangaRajaYoga},
    {"Raja", &TkxYoga::RajaYoga},
    {"Chamara", &TkxYoga::ChamaraYoga},
    {"AkhandaSamrajya", &TkxYoga::AkhandaSamrajyaYoga},
    {"Gadgadhi", &TkxYoga::GadgadhiYoga},
    {"Lakshmi", &TkxYoga::LakshmiYoga},
    {"Adhi", &TkxYoga::AdhiYoga},
    {"Sunabha", &TkxYoga::SunabhaYoga},
    {"Anabha", &TkxYoga::AnabhaYoga},
    {"Dhurudhura", &TkxYoga::DhurudhuraYoga},
    {"Kesari", &TkxYoga::KesariYoga},
    {"Vasumati", &TkxYoga::VasumatiYoga},
    {"Amala", &TkxYoga::AmalaYoga},
    {"SasiMangala", &TkxYoga::SasiMangalaYoga},
    {"Rajju", &TkxYoga::RajjuYoga},
    {"Musala", &TkxYoga::MusalaYoga},
    {"Nala", &TkxYoga::NalaYoga},
    {"Mangala", &TkxYoga::MangalaYoga},
    {"Chattussagara", &TkxYoga::ChattussagaraYoga},
    {"Rajalakshna", &TkxYoga::RajalakshnaYoga},
    {"Kusuma", &TkxYoga::KusumaYoga},
    {"Parvatha", &TkxYoga::ParvathaYoga},
    {"Kahala", &TkxYoga::KahalaYoga},
    {"Mahalakshmi", &TkxYoga::MahalakshmiYoga},
    {"Gauri", &TkxYoga::GauriYoga},
    {"Chapa", &TkxYoga::ChapaYoga},
    {"Sreenatha", &TkxYoga::SreenathaYoga},
    {"Sankha", &TkxYoga::SankhaYoga},
    {"Bheri", &TkxYoga::BheriYoga},
    {"Amsavatara", &TkxYoga::AmsavataraYoga},
    {"Devendra", &TkxYoga::DevendraYoga},
    {"Jaya", &TkxYoga::JayaYoga},
    {"Vidyut", &TkxYoga::VidyutYoga},
    {"Gandharva", &TkxYoga::GandharvaYoga},
    {"Siva", &TkxYoga::SivaYoga},
    {"Brahma", &TkxYoga::BrahmaYoga},
    {"Indra", &TkxYoga::IndraYoga},
    {"Ravi", &TkxYoga::RaviYoga},
    {"Thriloachana", &TkxYoga::ThriloachanaYoga},
    {"Kulavardhana", &TkxYoga::KulavardhanaYoga},
    {"Yupa", &TkxYoga::YupaYoga},
    {"Ishu", &TkxYoga::IshuYoga},
    {"Sakti", &TkxYoga::SaktiYoga},
    {"Danda", &TkxYoga::DandaYoga},
    {"Nava", &TkxYoga::NavaYoga},
    {"Kuta", &TkxYoga::KutaYoga},
    {"Chhatra", &TkxYoga::ChhatraYoga},
    {"ArdhaChandra", &TkxYoga::ArdhaChandraYoga},
    {"Chandra", &TkxYoga::ChandraYoga},
    {"Samadura", &TkxYoga::SamaduraYoga},
    {"SareeraSoukhya", &TkxYoga::SareeraSoukhyaYoga},
    {"Dehapushti", &TkxYoga::DehapushtiYoga},
    {"SadaSanchara", &TkxYoga::SadaSancharaYoga},
    {"Dhana", &TkxYoga::DhanaYoga},
    {"Bahudravyarjana", &TkxYoga::BahudravyarjanaYoga},
    {"Mathrumooladhana", &TkxYoga::MathrumooladhanaYoga},
    {"Kalathramooladhana", &TkxYoga::KalathramooladhanaYoga},
    {"Ayatnadhanalabha", &TkxYoga::AyatnadhanalabhaYoga},
    {"Bhaskara", &TkxYoga::BhaskaraYoga},
    {"Marud", &TkxYoga::MarudYoga},
    {"Saraswathi", &TkxYoga::SaraswathiYoga},
    {"Budha", &TkxYoga::BudhaYoga},
    {"Parivartana", &TkxYoga::ParivartanaYoga},
};

// Charts with many yogas: conjunctions in houses 3 and 10, Sunabha and Anabha around the Moon;
// the raja, exchange and cancellation charts of the rule tables; one chart of each lagna.
const Placement kBusyCharts[] = {
    {1, {2, 10, 3, 3, 10, 1, 10, 5}}, {1, {2, 2, 2, 2, 2, 2, 2, 5}},    {2, {2, 2, 2, 2, 2, 2, 2, 5}},
    {1, {8, 2, 3, 3, 1, 5, 1, 9}},    {1, {10, 6, 9, 1, 2, 3, 4, 5}},   {4, {1, 7, 6, 5, 11, 1, 9, 3}},
    {2, {12, 10, 1, 11, 2, 3, 4, 5}}, {11, {2, 6, 5, 2, 8, 2, 9, 12}},  {3, {1, 10, 9, 11, 5, 3, 3, 6}},
    {5, {3, 1, 2, 12, 7, 1, 9, 4}},   {6, {4, 4, 5, 5, 7, 10, 1, 3}},   {7, {1, 4, 7, 1, 10, 4, 1, 2}},
    {8, {2, 7, 4, 9, 10, 2, 11, 3}},  {9, {1, 5, 9, 1, 9, 5, 2, 11}},   {10, {4, 4, 10, 7, 1, 7, 11, 6}},
    {12, {2, 4, 7, 1, 9, 3, 5, 6}},
};

// The parameter is a bare chart without an expected result, because both tests compare the engine
// with itself: the collected list with single calls, and a rule with its own earlier answer.
class CollectedYogas : public ::testing::TestWithParam<Placement> {};

// Builds the expected list by calling the rules one at a time in kOrder and then adding the
// conjunctions of houses 1 to 12. A rule added to the collecting run needs its entry at the same
// place in kOrder, or the count or the slots will disagree on a chart that shows it.
TEST_P(CollectedYogas, PresentRulesInTheirOrderThenConjunctionsByHouse) {
    auto y = test::yogaFor(GetParam());
    std::vector<TkxYogaResult> expected;
    for (const NamedRule& r : kOrder) {
        TkxYogaResult one = ((*y).*r.rule)();
        if (one.isPresent) expected.push_back(one);
    }
    TkxGrahaYogaResult conjunctions = y->GrahaYoga();
    for (int n = 1; n <= 12; ++n)
        if (conjunctions.GrahaYoga[n].isPresent) expected.push_back(conjunctions.GrahaYoga[n]);

    TkxChkAllYogaResult all = y->CheckAllYogas();
    // Stops here on a different count, since the loop below reads expected by the number of yogas
    // reported.
    ASSERT_EQ(all.NoOfYogasPresent, static_cast<int>(expected.size()));
    // Yoga counts from 1 and expected from 0, hence i - 1.
    for (int i = 1; i <= all.NoOfYogasPresent; ++i) expectSameResult(all.Yoga[i], expected[i - 1], "slot " + std::to_string(i));
    // Slots past the last yoga must be blank throughout: no name, description or logic lines, and
    // a single space in the parameter cells.
    for (int i = all.NoOfYogasPresent + 1; i <= TkxChkAllYogaResult::kMaxYogas; ++i)
        test::expectResult(all.Yoga[i], test::absent(), "slot " + std::to_string(i));
    test::expectResult(all.Yoga[0], test::absent(), "slot 0");
}

// Every rule sets the reference it needs: whatever numbering another rule or caller left, the
// answer is the same.
TEST_P(CollectedYogas, EveryRuleCountsFromItsOwnReference) {
    auto y = test::yogaFor(GetParam());
    for (const NamedRule& r : kOrder) {
        // The baseline itself runs under whatever numbering the previous rule's loop left behind.
        // That is harmless for a rule that sets its own reference, while one relying on the
        // caller's would give answers that change with the reference.
        TkxYogaResult baseline = ((*y).*r.rule)();
        for (int reference : {1, 2, 6, 8, 9, 11}) {
            // Renumbers the yoga's own chart immediately before the call, so the rule starts from
            // a foreign reference and not from the one its previous run set.
            y->objJCore.FromPos(reference);
            expectSameResult(((*y).*r.rule)(), baseline, std::string(r.name) + " after FromPos " + std::to_string(reference));
        }
    }
}

// No name generator is given, so the tests are numbered 0 to 15 by position in kBusyCharts. The
// first chart is also used by index in tests below and has to keep its place.
INSTANTIATE_TEST_SUITE_P(Charts, CollectedYogas, ::testing::ValuesIn(kBusyCharts));

TEST(CheckAllYogas, ConjunctionsComeLastInHouseOrderAndDhurudhuraFollowsAnabha) {
    TkxChkAllYogaResult all = test::yogaFor(kBusyCharts[0])->CheckAllYogas();
    const int n = all.NoOfYogasPresent;
    // Two conjunctions and the three yogas around the Moon are looked up below; the check keeps n
    // - 1 a valid slot and leaves room for yogas before the conjunctions.
    ASSERT_GE(n, 4);
    // The digits in the key are body numbers in ascending order: 3 and 4 for Mercury and Venus
    // here, 2, 5 and 7 for the Sun, Mars and Saturn in the next line.
    EXPECT_EQ(all.Yoga[n - 1].Description, "KXPOINTER[34]");   // Mercury and Venus in house 3
    EXPECT_EQ(all.Yoga[n].Description, "KXPOINTER[257]");      // Sun, Mars and Saturn in house 10
    // Slot 0 is unused, so 0 can stand for not found.
    int anabha = 0;
    for (int i = 1; i <= n; ++i)
        if (all.Yoga[i].Name == "rAnabha") anabha = i;
    ASSERT_GT(anabha, 0);
    // The Moon is in house 2 with Mercury and Venus in house 3 and Jupiter in house 1. Both sides
    // of it are occupied, so all three yogas appear, in adjoining slots.
    EXPECT_EQ(all.Yoga[anabha - 1].Name, "rSunabha");
    EXPECT_EQ(all.Yoga[anabha + 1].Name, "rDhuru");
}

TEST(CheckAllYogas, AChartWithoutYogasGivesNoneAndEmptySlots) {
    // Virgo lagna, each planet in a house of its own, nothing dignified in a kendra.
    TkxChkAllYogaResult all = test::yogaFor({6, {9, 8, 4, 2, 5, 11, 6, 11}})->CheckAllYogas();
    // Two near misses are built in. Jupiter and Rahu share house 11 without counting as a
    // conjunction, and the Sun in house 8 is 12th from the Moon in house 9 without making an
    // Anabha.
    EXPECT_EQ(all.NoOfYogasPresent, 0);
    // Slot 0, one slot for each of the 68 rules in kOrder and one for each of the 12 houses: 1 +
    // 68 + 12 = 81. A new rule in the collecting run changes this sum.
    ASSERT_EQ(all.Yoga.size(), 81u);
    for (int i = 0; i <= TkxChkAllYogaResult::kMaxYogas; ++i)
        test::expectResult(all.Yoga[i], test::absent(), "slot " + std::to_string(i));
}

// An ephemeris that counts the charts computed with it (one ascendant per chart).
class CountingEphemeris : public test::FakeEphemeris {
public:
    int charts = 0;
    double ascendant(double jdUt, double geolat, double geolon) override {
        ++charts;
        // Passes the call on, so the charts are the same as with the plain fake and only the count
        // is added.
        return FakeEphemeris::ascendant(jdUt, geolat, geolon);
    }
};

TEST(YogaCharts, OneChartPerYogaObjectAndNoneInTheRules) {
    auto fake = std::make_shared<CountingEphemeris>();
    *static_cast<test::FakeEphemeris*>(fake.get()) = *test::fakeFor(kBusyCharts[0]);
    // Stays in force to the end of the test, unlike the scope inside yogaFor, so a chart computed
    // later by a rule would be counted too.
    ScopedEphemeris scope(fake);
    TkxJCoreInput input = test::fixtureInput(kBusyCharts[0]);

    TkxJCore chart(input);
    ASSERT_EQ(fake->charts, 1);
    TkxShadbala strength(chart);
    // The strengths work from the finished chart and compute none of their own.
    EXPECT_EQ(fake->charts, 1);
    TkxYoga fromChart(chart, strength);
    // Even when given a finished chart, the yoga object computes another for itself. That private
    // chart is what lets the rules renumber houses freely.
    EXPECT_EQ(fake->charts, 2);
    TkxYoga fromInput(chart.getInput(), strength);
    EXPECT_EQ(fake->charts, 3);

    // The rules renumber the yoga's own chart, never the caller's.
    chart.FromPos(1);
    // A copy and not a reference, otherwise the comparison below would set the array against
    // itself. The numbering was just set from the Moon, in house 2, so a rule recounting this
    // chart from the lagna would change the houses.
    const TkxPlanetRefArray before = *chart.PlanetRef;
    TkxChkAllYogaResult a = fromChart.CheckAllYogas();
    TkxChkAllYogaResult b = fromInput.CheckAllYogas();
    // Still 3 after two full runs: the rules only renumber and read the charts made at
    // construction.
    EXPECT_EQ(fake->charts, 3);
    for (int i = 0; i < 22; ++i) EXPECT_EQ((*chart.PlanetRef)[i].House, before[i].House) << i;
    ASSERT_EQ(a.NoOfYogasPresent, b.NoOfYogasPresent);
    for (int i = 1; i <= a.NoOfYogasPresent; ++i) expectSameResult(a.Yoga[i], b.Yoga[i], "slot " + std::to_string(i));
}

}  // namespace
}  // namespace hv
