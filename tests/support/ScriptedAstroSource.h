#pragma once
// A chart set up by hand for tests and the bench: every value the report asks of the computation
// is a field to set, and the chart views are the chart's own over records built from the placed
// bodies, so the view rules hold as on a computed chart. The dasa walker follows the Vimshottari
// order and proportions from a given first dasa.
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "astro/chart/TkxPlanetRef.h"
#include "astro/engine/TkxBala.h"
#include "report/AstroSource.h"

namespace hv::testing {

struct ScriptedChart {
    struct Body {
        int sign = 1;          // 1 to 12
        double degree = 15.0;  // within the sign
        bool retrograde = false;
    };

    // Places a body in a sign; the house follows from the ascendant's sign.
    void place(int body, int sign, double degree = 15.0) {
        bodies[body].sign = sign;
        bodies[body].degree = degree;
    }
    // Places a body in a house counted from the ascendant.
    void inHouse(int body, int house, double degree = 15.0) { place(body, (lagnaSign() + house - 2) % 12 + 1, degree); }
    int lagnaSign() const { return bodies[10].sign; }
    double longitudeOf(int body) const { return (bodies[body].sign - 1) * 30.0 + bodies[body].degree; }
    int houseOf(int body) const { return (bodies[body].sign - lagnaSign() + 12) % 12 + 1; }

    // Bodies 1 Moon .. 9 Ketu, 10 Lagna, 11 Gulika.
    std::array<Body, 12> bodies{};

    // Panchanga of the birth moment.
    int star = 1, rasi = 1, tithi = 1, karana = 1, nithyaYoga = 1, angadithyan = 1;
    std::vector<int> dagdhaRasis{0, 0, 0, 0};
    int dasaLordAtBirth = 9;
    XYZ dasaBalance;

    // Day values.
    int astroDay = 1;
    Calendar sunRise = Calendar(2000, 0, 1, 6, 30, 0);
    Calendar sunSet = Calendar(2000, 0, 1, 18, 15, 0);
    int kalidinaSankhya = 0;
    bool afterMidnightBeforeSunrise = false;
    HMS dayDuration;
    XYZ nazhikaVinazhika;

    // The dasa running at birth: its lord and its own start (before or at birth), and the days
    // of a dasa year.
    int firstDasaLord = 9;
    Calendar firstDasaStart = Calendar(2000, 0, 1);
    double dasaYearDays = 365.25;

    // Jaimini points.
    double yogiPoint = 0;
    int yogiStar = 1, yogiPlanet = 1, duplicateYogi = 1, avayogiStar = 1, avayogiPlanet = 1;
    int atmaKaraka = 1, amatyaKaraka = 1, karakamsa = 1;
    IJaiminiUtil::Padas jaiminiPada{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};

    // War strengths by body.
    decltype(TkxBala::FBala) yudhaBala{};

    // The yogas present, by their composed texts, and the Ruchaka yoga.
    std::vector<std::string> yogaTexts;
    bool ruchaka = false;

    // 0 keeps the body's house as its bhava.
    std::array<int, 12> bhava{};
    double lmtHours = 0;
    LongitudeArray sayana{};

    TkxPersonalData personal;
    TkxSettings settings;
};

class ScriptedAstroSource : public IAstroSource {
public:
    explicit ScriptedAstroSource(std::shared_ptr<const ScriptedChart> chart) : chart_(std::move(chart)) {
        refs_ = std::make_shared<TkxPlanetRefArray>();
        const ScriptedChart& c = *chart_;
        for (int b = 1; b <= 11; ++b)
            (*refs_)[b] = TkxPlanetRef(c.houseOf(b), c.bodies[b].sign, c.longitudeOf(b), c.bodies[b].retrograde ? -1 : 1);
        (*refs_)[0] = (*refs_)[10];
        for (int b = 12; b <= 21; ++b) (*refs_)[b] = TkxPlanetRef(1, c.lagnaSign(), c.longitudeOf(10), 1);
    }

    // A factory over the chart; the engine input each build receives is kept in *seen.
    static AstroSourceFactory factory(std::shared_ptr<const ScriptedChart> chart, TAstroEngineInput* seen = nullptr) {
        return [chart, seen](const TAstroEngineInput& input) -> std::unique_ptr<IAstroSource> {
            if (seen) *seen = input;
            return std::make_unique<ScriptedAstroSource>(chart);
        };
    }

    std::unique_ptr<IAstroDay> AstroDay() override { return std::make_unique<Day>(chart_); }
    std::unique_ptr<IAstroTime> AstroTime() override { return std::make_unique<Time>(chart_); }
    int BhavaOf(int body) override { return chart_->bhava.at(body) ? chart_->bhava.at(body) : chart_->houseOf(body); }
    std::unique_ptr<IDasaNode> Dasa() override { return std::make_unique<DasaWalker>(chart_); }
    TkxHouse HouseOf(int house) override { return TkxHouse(refs_, house); }
    std::unique_ptr<IJaiminiUtil> JaiminiUtil() override { return std::make_unique<Jaimini>(chart_); }
    LongitudeArray NirayanaLongitudes() override {
        LongitudeArray l{};
        for (int b = 1; b <= 11; ++b) l[b] = chart_->longitudeOf(b);
        l[43] = chart_->lmtHours;
        return l;
    }
    TkxPersonalData PersonalData() override { return chart_->personal; }
    TkxPlanet PlanetOf(int body) override { return TkxPlanet(refs_, body); }
    LongitudeArray SayanaLongitudes() override { return chart_->sayana; }
    TkxSettings Settings() override { return chart_->settings; }
    TkxBala YudhaBala() override {
        TkxBala row;
        row.FBala = chart_->yudhaBala;
        return row;
    }
    std::shared_ptr<IYoga> Yoga() override { return std::make_shared<Yogas>(chart_); }
    std::unique_ptr<IYogaComposer> YogaComposer() override { return std::make_unique<YogaText>(); }

    // The Vimshottari order of the dasa lords and their years.
    static int nextLord(int lord, int steps) {
        static const int order[9] = {9, 4, 2, 1, 5, 8, 6, 7, 3};
        int at = 0;
        while (order[at] != lord) ++at;
        return order[(at + steps) % 9];
    }
    static int years(int lord) {
        static const int y[10] = {0, 10, 6, 17, 20, 7, 16, 19, 18, 7};
        return y[lord];
    }

private:
    using Chart = std::shared_ptr<const ScriptedChart>;

    struct Time : IAstroTime {
        explicit Time(Chart c) : c(std::move(c)) {}
        int Star() override { return c->star; }
        int Rasi() override { return c->rasi; }
        int Tithi() override { return c->tithi; }
        int Karana() override { return c->karana; }
        int NithyaYoga() override { return c->nithyaYoga; }
        std::vector<int> DagdhaRasis() override { return c->dagdhaRasis; }
        int Angadithyan() override { return c->angadithyan; }
        int DasaLord() override { return c->dasaLordAtBirth; }
        XYZ DasabalanceInYearMonthDays() override { return c->dasaBalance; }
        Chart c;
    };

    struct Day : IAstroDay {
        explicit Day(Chart c) : c(std::move(c)) {}
        int astroDay() const override { return c->astroDay; }
        const Calendar& sunRiseTime() const override { return c->sunRise; }
        const Calendar& sunSetTime() const override { return c->sunSet; }
        int kalidinaSankhya() const override { return c->kalidinaSankhya; }
        bool isAfterMidnightBeforeSunrise() const override { return c->afterMidnightBeforeSunrise; }
        HMS dayDurationHMS() const override { return c->dayDuration; }
        XYZ NazhikaVinazhika(const Calendar&, int) const override { return c->nazhikaVinazhika; }
        Chart c;
    };

    struct DasaWalker : IDasaNode {
        explicit DasaWalker(Chart c) : c(std::move(c)) { rewind(); }
        void rewind() {
            level = 0;
            lord = c->firstDasaLord;
            start = c->firstDasaStart;
            days = years(lord) * c->dasaYearDays;
        }
        IDasaNode& subDasa(int n) override {
            if (level == 0) {
                // The n-th dasa from the one running at birth.
                int l = c->firstDasaLord;
                for (int k = 1; k < n; ++k) {
                    start = shifted(start, years(l) * c->dasaYearDays);
                    l = nextLord(l, 1);
                }
                lord = l;
                days = years(l) * c->dasaYearDays;
            } else {
                // The n-th part of the period reached, from its own lord on.
                const double parent = days;
                int l = lord;
                for (int k = 1; k < n; ++k) {
                    start = shifted(start, parent * years(l) / 120.0);
                    l = nextLord(l, 1);
                }
                lord = l;
                days = parent * years(l) / 120.0;
            }
            ++level;
            return *this;
        }
        TkxDasa getTimeDuration() override {
            TkxDasa d;
            d.StartTime = start;
            d.DurationDays = days;
            d.EndTime = shifted(start, days);
            d.Lord = lord;
            rewind();
            return d;
        }
        static Calendar shifted(Calendar c, double days) {
            c.add(Calendar::MILLISECOND, static_cast<int64_t>(std::llround(days * 86400000.0)));
            return c;
        }
        Chart c;
        int level = 0, lord = 0;
        Calendar start;
        double days = 0;
    };

    struct Jaimini : IJaiminiUtil {
        explicit Jaimini(Chart c) : c(std::move(c)) {}
        double YogiPoint() const override { return c->yogiPoint; }
        int YogiStar() const override { return c->yogiStar; }
        int YogiPlanet() const override { return c->yogiPlanet; }
        int DuplicateYogi() const override { return c->duplicateYogi; }
        int AvayogiStar() const override { return c->avayogiStar; }
        int AvayogiPlanet() const override { return c->avayogiPlanet; }
        int atmaKaraka() const override { return c->atmaKaraka; }
        int amatyaKaraka() const override { return c->amatyaKaraka; }
        int karakamsa() override { return c->karakamsa; }
        Padas JaiminiPada() override { return c->jaiminiPada; }
        Chart c;
    };

    struct Yogas : IYoga {
        explicit Yogas(Chart c) : c(std::move(c)) {}
        TkxChkAllYogaResult CheckAllYogas() override {
            TkxChkAllYogaResult f;
            for (const std::string& text : c->yogaTexts) {
                if (f.NoOfYogasPresent == TkxChkAllYogaResult::kMaxYogas) break;
                TkxYogaResult& r = f.Yoga[++f.NoOfYogasPresent];
                r.isPresent = true;
                r.Description = text;
            }
            return f;
        }
        TkxYogaResult RuchakaYoga() override {
            TkxYogaResult r;
            r.isPresent = c->ruchaka;
            return r;
        }
        Chart c;
    };

    // The composed text of a scripted yoga is its own text, which its result carries as the
    // description.
    struct YogaText : IYogaComposer {
        void Process() override {}
        std::string getYogaString(const TkxYogaResult& r) const override { return r.isPresent ? r.Description : ""; }
    };

    Chart chart_;
    PlanetRefs refs_;
};

}  // namespace hv::testing
