#pragma once
// The classical yogas of a birth chart. Each yoga is one rule method returning a new result;
// CheckAllYogas runs them all in a fixed order and collects the present ones.
//
//   TkxYoga yoga(chart, TkxShadbala(chart));
//   TkxChkAllYogaResult all = yoga.CheckAllYogas();   // all.Yoga[1 .. all.NoOfYogasPresent]
//   bool ruchaka = yoga.RuchakaYoga().isPresent;
//
// The object computes a chart of its own from a copy of the input once, at construction: the
// rules renumber its houses (FromPos) before every group of house questions and never touch the
// caller's chart. The strength record is only read (planetary war for FPower).
#include <vector>

#include "astro/chart/TkxJCore.h"
#include "astro/chart/TkxJCoreInput.h"
#include "astro/chart/TkxViews.h"
#include "astro/engine/CalculatorInterfaces.h"
#include "astro/engine/TkxShadbala.h"
#include "astro/engine/TkxYogaResult.h"

namespace hv {

class TkxYoga : public IYoga {
public:
    // The logic line a great-person yoga adds when its planet is combust; its parameter is the
    // planet.
    static constexpr const char* kCombustLogic = "rYogaCombust";
    // The lines that name the dignity a planet holds where a yoga asks for "exalted or in its own
    // (or moolatrikona) sign"; the higher dignity is named where two hold (Mercury in Virgo).
    static constexpr const char* kExaltedLogic = "rYogaExalted";
    static constexpr const char* kOwnSignLogic = "rYogaOwnSign";
    static constexpr const char* kMoolaTrikonaLogic = "rYogaMoolaTrikona";

    // Computes the own chart from chart.getInput().
    TkxYoga(const TkxJCore& chart, TkxShadbala strength);
    // Computes the own chart from `input` directly: for a caller that would otherwise build a
    // chart only to hand it over (one chart computation instead of two).
    TkxYoga(const TkxJCoreInput& input, TkxShadbala strength);
    TkxYoga(const TkxYoga&) = delete;
    TkxYoga& operator=(const TkxYoga&) = delete;

    virtual TkxYogaResult AdhiYoga();
    virtual TkxYogaResult AkhandaSamrajyaYoga();
    virtual TkxYogaResult AmalaYoga();
    virtual TkxYogaResult AmsavataraYoga();
    virtual TkxYogaResult AnabhaYoga();
    virtual TkxYogaResult ArdhaChandraYoga();
    virtual TkxYogaResult AyatnadhanalabhaYoga();
    virtual TkxYogaResult BahudravyarjanaYoga();
    virtual TkxYogaResult BhadraYoga();
    virtual TkxYogaResult BhaskaraYoga();
    virtual TkxYogaResult BheriYoga();
    virtual TkxYogaResult BrahmaYoga();
    virtual TkxYogaResult BudhaYoga();
    virtual TkxYogaResult ChamaraYoga();
    virtual TkxYogaResult ChandraYoga();
    virtual TkxYogaResult ChapaYoga();
    virtual TkxYogaResult ChattussagaraYoga();
    TkxChkAllYogaResult CheckAllYogas() override;
    virtual TkxYogaResult ChhatraYoga();
    virtual TkxYogaResult DandaYoga();
    virtual TkxYogaResult DehapushtiYoga();
    virtual TkxYogaResult DevendraYoga();
    virtual TkxYogaResult DhanaYoga();
    virtual TkxYogaResult DhurudhuraYoga();
    virtual TkxYogaResult GadgadhiYoga();
    virtual TkxYogaResult GandharvaYoga();
    virtual TkxYogaResult GauriYoga();
    virtual TkxGrahaYogaResult GrahaYoga();
    virtual TkxYogaResult HamsaYoga();
    virtual TkxYogaResult IndraYoga();
    virtual TkxYogaResult IshuYoga();
    virtual TkxYogaResult JayaYoga();
    virtual TkxYogaResult KahalaYoga();
    virtual TkxYogaResult KalathramooladhanaYoga();
    virtual TkxYogaResult KesariYoga();
    virtual TkxYogaResult KulavardhanaYoga();
    virtual TkxYogaResult KusumaYoga();
    virtual TkxYogaResult KutaYoga();
    virtual TkxYogaResult LakshmiYoga();
    virtual TkxYogaResult MahalakshmiYoga();
    virtual TkxYogaResult MalavyaYoga();
    virtual TkxYogaResult MangalaYoga();
    virtual TkxYogaResult MarudYoga();
    virtual TkxYogaResult MathrumooladhanaYoga();
    virtual TkxYogaResult MusalaYoga();
    virtual TkxYogaResult NalaYoga();
    virtual TkxYogaResult NavaYoga();
    virtual TkxYogaResult NeechabhangaRajaYoga();
    virtual TkxYogaResult ParivartanaYoga();
    virtual TkxYogaResult ParvathaYoga();
    virtual TkxYogaResult RajaYoga();
    virtual TkxYogaResult RajalakshnaYoga();
    virtual TkxYogaResult RajjuYoga();
    virtual TkxYogaResult RaviYoga();
    TkxYogaResult RuchakaYoga() override;
    virtual TkxYogaResult SadaSancharaYoga();
    virtual TkxYogaResult SaktiYoga();
    virtual TkxYogaResult SamaduraYoga();
    virtual TkxYogaResult SankhaYoga();
    virtual TkxYogaResult SaraswathiYoga();
    virtual TkxYogaResult SareeraSoukhyaYoga();
    virtual TkxYogaResult SasaYoga();
    virtual TkxYogaResult SasiMangalaYoga();
    virtual TkxYogaResult SivaYoga();
    virtual TkxYogaResult SreenathaYoga();
    virtual TkxYogaResult SunabhaYoga();
    virtual TkxYogaResult ThriloachanaYoga();
    virtual TkxYogaResult VasumatiYoga();
    virtual TkxYogaResult VidyutYoga();
    virtual TkxYogaResult YupaYoga();

    // Shared predicates; planets are bodies 1-7, houses 1-12, all counted from the lagna, and
    // each leaves the houses counted from the lagna.
    // Dignity percentage: exalted 100, debilitated 100 when cancelled else 0, own sign 50, else
    // by the five-fold relationship with the dispositor (37.5 down to 3.125).
    double Strong(int planet);
    // Exalted +1, debilitated -1, cancelled debilitation +2, combust -1, war won +1 / lost -1,
    // retrograde +1.
    int FPower(int planet);
    // Strong at least 50, natural benefic, FPower at least 0.
    bool Superb(int planet);
    // 0: same lord or no link; 1: the lords aspect each other; 2: the lords share a sign.
    int CheckLordsForRajaYoga(int houseA, int houseB);
    // The seven houses from `house` each hold one of the planets Moon to Saturn.
    bool IsSevenSeries(int house);
    // The planets Moon to Saturn all stand in the four houses from `house`, each of them occupied.
    bool IsSevenInFourSeries(int house);

    TkxShadbala PlanetStrength;
    TkxJCore objJCore;

private:
    // Views counted from a reference body (10 the lagna); each call renumbers the houses.
    TkxPlanet planetFrom(int reference, int body);
    TkxPlanet planet(int body) { return planetFrom(10, body); }
    int houseFrom(int reference, int body) { return planetFrom(reference, body).House().Value(); }
    int house(int body) { return houseFrom(10, body); }
    bool inKendraFrom(int reference, int body) { return planetFrom(reference, body).IsInKendra(); }
    bool inKendra(int body) { return inKendraFrom(10, body); }
    // Lord (body 1-7) of house n counted from the lagna.
    int lordOf(int house);
    int lagnaSign();
    // The sign of house h counted from the lagna.
    int signOfHouse(int h);
    bool ownOrExalted(int body);
    // One line per body naming the dignity it holds (kExaltedLogic, kOwnSignLogic or, with
    // moolaTrikona, kMoolaTrikonaLogic); a body listed twice is named once.
    void appendDignityLines(TkxYogaResult& r, const std::vector<int>& bodies, bool moolaTrikona = false);
    // Joined with or aspected by `other`.
    bool joinedOrAspected(int body, int other);
    // Bodies 1-7 standing in house h counted from the lagna.
    int planetsInHouse(int h);
};

}  // namespace hv
