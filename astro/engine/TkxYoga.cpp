/*
 * Holds the shared predicates of the yoga rules and the run that gathers the yogas present in a
 * chart. House questions go through objJCore, a chart owned by this object, whose houses are
 * renumbered by FromPos before they are read; that numbering is shared state and stays as the last
 * call left it. Small view helpers feed the dignity and power scores, which in turn feed the
 * combined tests. CheckAllYogas calls the rules one after another and packs the present results
 * into consecutive slots.
 */
#include "astro/engine/TkxYoga.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "foundation/Errors.h"

namespace hv {

namespace {

// House arguments of the series predicates: 1-12, as every house of a chart.
int checkedHouse(int house) {
    // Without this check houseAfter would hide a bad argument: 13 would wrap to house 1, while 0
    // would yield 0, which is no house.
    if (house < 1 || house > 12) throw IndexError("Index " + std::to_string(house) + " out of bounds for length 13");
    return house;
}

// The house `offset` places after `start`, wrapping from 12 to 1.
int houseAfter(int start, int offset) { return (start - 1 + offset) % 12 + 1; }

}  // namespace

TkxYoga::TkxYoga(const TkxJCore& chart, TkxShadbala strength)
    : PlanetStrength(std::move(strength)), objJCore(chart.getInput()) {}

TkxYoga::TkxYoga(const TkxJCoreInput& input, TkxShadbala strength)
    : PlanetStrength(std::move(strength)), objJCore(input) {}

TkxPlanet TkxYoga::planetFrom(int reference, int body) { return objJCore.FromPos(reference).PlanetOf(body); }

// Resolves in three steps: house h from the lagna, the sign on it, then that sign's lord. Two
// houses can share a lord, so callers comparing lords must expect equal results.
int TkxYoga::lordOf(int h) { return objJCore.FromPos(10).HouseOf(h).Rasi().Lord().Value(); }

// Reads the stored sign of body 10 directly, so this call leaves the current house numbering as it
// is.
int TkxYoga::lagnaSign() { return (*objJCore.PlanetRef)[10].Rasi; }

int TkxYoga::signOfHouse(int h) { return objJCore.FromPos(10).HouseOf(h).Rasi().Value(); }

bool TkxYoga::ownOrExalted(int body) {
    TkxPlanet p = planet(body);
    return p.IsInOwnHouse() || p.IsExalted();
}

// Own sign is the fallback and is not tested, so pass only bodies already known to hold one of the
// dignities.
void TkxYoga::appendDignityLines(TkxYogaResult& r, const std::vector<int>& bodies, bool moolaTrikona) {
    for (auto b = bodies.begin(); b != bodies.end(); ++b) {
        // A lord that is one of the planets named before it is told once.
        if (std::find(bodies.begin(), b, *b) != b) continue;
        const TkxPlanet p = planet(*b);
        // The higher dignity where two hold: exaltation, then the moolatrikona sign, then the own.
        const char* key = p.IsExalted()                             ? kExaltedLogic
                          : moolaTrikona && p.IsInMoolaTrikonaRasi() ? kMoolaTrikonaLogic
                                                                     : kOwnSignLogic;
        r.appendLogic(key, {planetKey(*b)});
    }
}

// The aspect is one-way: `other` must aspect `body`; the reverse does not count.
bool TkxYoga::joinedOrAspected(int body, int other) {
    TkxPlanet p = planet(body);
    return p.IsJoiningAPlanet(other) || p.IsAspectedByAPlanet(other);
}

int TkxYoga::planetsInHouse(int h) {
    // House is read from the raw planet records below, so the count is only right after
    // renumbering from the lagna.
    objJCore.FromPos(10);
    int n = 0;
    for (int b = 1; b <= 7; ++b)
        if ((*objJCore.PlanetRef)[b].House == h) ++n;
    return n;
}

// The first match wins, so the dispositor matters only for a planet neither exalted, debilitated
// nor in its own sign. A relationship of 1 with the dispositor gives 25, for instance.
double TkxYoga::Strong(int body) {
    TkxPlanet p = planet(body);
    if (p.IsExalted()) return 100;
    if (p.IsDebilitated()) return p.IsBanga() ? 100 : 0;
    if (p.IsInOwnHouse()) return 50;
    int dispositor = p.House().Rasi().Lord().Value();
    switch (p.FiveFoldRelationshipWith(dispositor)) {
        case 2: return 37.5;
        case 1: return 25;
        case 0: return 12.5;
        case -1: return 6.25;
        case -2: return 3.125;
        default: return 0;
    }
}

// The terms add up independently: a cancelled debilitation nets -1 + 2 = 1, and a planet both
// combust and retrograde nets 0.
int TkxYoga::FPower(int body) {
    TkxPlanet p = planet(body);
    int power = 0;
    if (p.IsExalted()) ++power;
    if (p.IsDebilitated()) --power;
    if (p.IsBanga()) power += 2;
    if (p.IsCombust()) --power;
    // calcYudhaBala adds to the winner and subtracts from the loser, so the sign tells the
    // outcome; zero leaves the power unchanged.
    double war = PlanetStrength.YudhaBala.getBalaOf(body);
    if (war > 0) ++power;
    if (war < 0) --power;
    if (p.IsRetrograde()) ++power;
    return power;
}

// The threshold of 50 admits exaltation, cancelled debilitation and own sign; the best dispositor
// score, 37.5, falls short.
bool TkxYoga::Superb(int body) { return Strong(body) >= 50 && planet(body).IsBenefic() && FPower(body) >= 0; }

int TkxYoga::CheckLordsForRajaYoga(int houseA, int houseB) {
    int a = lordOf(houseA), b = lordOf(houseB);
    if (a == b) return 0;
    // Mutual aspect is tested before conjunction, so 1 is returned where both hold. A one-way
    // aspect gives no link.
    if (planet(a).IsAspectedByAPlanet(b) && planet(b).IsAspectedByAPlanet(a)) return 1;
    if (planet(a).IsJoiningAPlanet(b)) return 2;
    return 0;
}

bool TkxYoga::IsSevenSeries(int start) {
    checkedHouse(start);
    // Seven planets over seven occupied houses means exactly one in each. Starting at 10, the
    // houses run 10, 11, 12, 1, 2, 3, 4.
    for (int i = 0; i < 7; ++i)
        if (planetsInHouse(houseAfter(start, i)) == 0) return false;
    return true;
}

bool TkxYoga::IsSevenInFourSeries(int start) {
    checkedHouse(start);
    objJCore.FromPos(10);
    // Indexed by house number, so slot 0 stays unused.
    std::array<bool, 13> inSeries{};
    for (int i = 0; i < 4; ++i) inSeries[houseAfter(start, i)] = true;
    int count = 0;
    for (int b = 1; b <= 7; ++b)
        if (inSeries[(*objJCore.PlanetRef)[b].House]) ++count;
    if (count != 7) return false;
    // The total alone is not enough: seven planets crowded into one house of the series would pass
    // it, yet leave three houses empty.
    for (int i = 0; i < 4; ++i)
        if (planetsInHouse(houseAfter(start, i)) == 0) return false;
    return true;
}

TkxChkAllYogaResult TkxYoga::CheckAllYogas() {
    using Rule = TkxYogaResult (TkxYoga::*)();
    // The order fixes the slot each yoga takes and which ones are dropped once the result is full.
    // Calls through these member pointers still dispatch virtually, so an override in a subclass
    // is used.
    static constexpr Rule kOrder[] = {
        &TkxYoga::RuchakaYoga,          &TkxYoga::BhadraYoga,          &TkxYoga::HamsaYoga,
        &TkxYoga::MalavyaYoga,          &TkxYoga::SasaYoga,            &TkxYoga::NeechabhangaRajaYoga,
        &TkxYoga::RajaYoga,             &TkxYoga::ChamaraYoga,         &TkxYoga::AkhandaSamrajyaYoga,
        &TkxYoga::GadgadhiYoga,         &TkxYoga::LakshmiYoga,         &TkxYoga::AdhiYoga,
        &TkxYoga::SunabhaYoga,          &TkxYoga::AnabhaYoga,          &TkxYoga::DhurudhuraYoga,
        &TkxYoga::KesariYoga,           &TkxYoga::VasumatiYoga,        &TkxYoga::AmalaYoga,
        &TkxYoga::SasiMangalaYoga,      &TkxYoga::RajjuYoga,           &TkxYoga::MusalaYoga,
        &TkxYoga::NalaYoga,             &TkxYoga::MangalaYoga,         &TkxYoga::ChattussagaraYoga,
        &TkxYoga::RajalakshnaYoga,      &TkxYoga::KusumaYoga,          &TkxYoga::ParvathaYoga,
        &TkxYoga::KahalaYoga,           &TkxYoga::MahalakshmiYoga,     &TkxYoga::GauriYoga,
        &TkxYoga::ChapaYoga,            &TkxYoga::SreenathaYoga,       &TkxYoga::SankhaYoga,
        &TkxYoga::BheriYoga,            &TkxYoga::AmsavataraYoga,      &TkxYoga::DevendraYoga,
        &TkxYoga::JayaYoga,             &TkxYoga::VidyutYoga,          &TkxYoga::GandharvaYoga,
        &TkxYoga::SivaYoga,             &TkxYoga::BrahmaYoga,          &TkxYoga::IndraYoga,
        &TkxYoga::RaviYoga,             &TkxYoga::ThriloachanaYoga,    &TkxYoga::KulavardhanaYoga,
        &TkxYoga::YupaYoga,             &TkxYoga::IshuYoga,            &TkxYoga::SaktiYoga,
        &TkxYoga::DandaYoga,            &TkxYoga::NavaYoga,            &TkxYoga::KutaYoga,
        &TkxYoga::ChhatraYoga,          &TkxYoga::ArdhaChandraYoga,    &TkxYoga::ChandraYoga,
        &TkxYoga::SamaduraYoga,         &TkxYoga::SareeraSoukhyaYoga,  &TkxYoga::DehapushtiYoga,
        &TkxYoga::SadaSancharaYoga,     &TkxYoga::DhanaYoga,           &TkxYoga::BahudravyarjanaYoga,
        &TkxYoga::MathrumooladhanaYoga, &TkxYoga::KalathramooladhanaYoga, &TkxYoga::AyatnadhanalabhaYoga,
        &TkxYoga::BhaskaraYoga,         &TkxYoga::MarudYoga,           &TkxYoga::SaraswathiYoga,
        &TkxYoga::BudhaYoga,            &TkxYoga::ParivartanaYoga,
    };
    // Adding or removing a rule stops compilation until this number is changed with it.
    static_assert(std::size(kOrder) == 68);

    TkxChkAllYogaResult all;
    int count = 0;
    for (Rule rule : kOrder) {
        if (count >= TkxChkAllYogaResult::kMaxYogas) break;
        TkxYogaResult r = (this->*rule)();
        // The increment comes first, so results start at slot 1 and absent yogas leave no gaps.
        if (r.isPresent) all.Yoga[++count] = std::move(r);
    }
    TkxGrahaYogaResult conjunctions = GrahaYoga();
    // Conjunctions come after the listed rules and take only the slots still free.
    for (int n = 1; n <= 12; ++n)
        if (count < TkxChkAllYogaResult::kMaxYogas && conjunctions.GrahaYoga[n].isPresent)
            all.Yoga[++count] = std::move(conjunctions.GrahaYoga[n]);
    all.NoOfYogasPresent = count;
    return all;
}

}  // namespace hv
