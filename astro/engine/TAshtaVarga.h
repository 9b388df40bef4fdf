#pragma once
// The ashtakavarga of a chart from the fixed tables of benefic places: the prasthara rows (one
// contributor's points by sign), the bhinna ashtakavarga of a body (its points in each sign), the
// sarva ashtakavarga (the seven bodies' totals by sign) and the trikona and ekadhipatya
// reductions. Results are texts, one position per sign.
//
//   TAshtaVarga a(chart);   a.BinAshtaVarga(1);   a.SarvaAshtaVarga();   a.PrastharaAshtaVarga(1, 2);
//
// Every query stands alone: what one call asked never changes the answer of the next. The signs
// are those of the moment of construction; the chart must outlive the object.
#include <array>
#include <string>

#include "astro/engine/TAsht.h"
#include "astro/engine/TParaRasi.h"

namespace hv {

class TkxJCore;

class TAshtaVarga {
public:
    // Records the sign of each body 1-11 (houses counted from the lagna).
    explicit TAshtaVarga(TkxJCore& chart);
    virtual ~TAshtaVarga() = default;

    // Twelve digits: the points of body 1-7 in signs 1-12; body 0 gives the totals.
    virtual std::string BinAshtaVarga(int planet);
    // The ekadhipatya reduction of the trikona-reduced bhinna text of body 1-7.
    virtual std::string EkadipathyaReductionAshtaVarga(int planet);
    // Twelve "0"/"1": the points that contributor 1-10 gives body 1-7 by sign; a single blank for
    // body 0 with a contributor.
    virtual std::string PrastharaAshtaVarga(int planet, int from);
    // The totals of signs 1-12 one after another, without leading zeros or separators.
    virtual std::string SarvaAshtaVarga();
    // The trikona reduction of the bhinna text of body 1-7.
    virtual std::string TrikonaReductionAshtaVarga(int planet);

    // The two reductions on twelve digits by sign. occupied[s] tells whether any of the bodies
    // Moon to Saturn stands in sign s.
    static std::string trikonaReduction(const std::string& digits);
    static std::string ekadhipatyaReduction(const std::string& digits, const std::array<bool, 13>& occupied);
    // The table of benefic places of body 1-7.
    static TAsht tableOf(int planet);

    const TParaRasi& param() const { return ashtaVargaParam; }

private:
    // Computes every table and returns the part the query selects; IndexError for a body outside
    // 0-7 or a contributor outside 0-10.
    std::string FindAshtaVarga(const TParaRasi& query) const;
    TParaRasi queryFor(int planet, int from) const;

    TkxJCore& jCore;
    TParaRasi ashtaVargaParam;  // the contributors' signs; its query fields stay 0
};

}  // namespace hv
