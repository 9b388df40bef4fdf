#pragma once
// The Vimshottari period tree of a chart: the nine major periods (dasas) that follow each other
// from the dasa running at birth, and inside each the sub-periods (bhuktis) and deeper levels,
// every level dividing its parent in the proportions of the lords' years.
//
// The node is a cursor: node.subDasa(3).subDasa(2).getTimeDuration() selects the second
// sub-period of the third major period, returns it and rewinds to the birth dasa, so the next
// chain starts from the top again. A walk over the whole tree descends instead: periodsIn gives
// the nine periods inside one already computed, at the same cost at every level.
#include <array>

#include "astro/engine/CalculatorInterfaces.h"
#include "astro/engine/TkxDasa.h"
#include "foundation/Calendar.h"

namespace hv {

class TkxJCore;

// A period with its place in the tree, from which the periods inside it follow: its level (0 for
// the tree itself, which starts with the birth dasa) and its length in years.
struct DasaPeriod {
    TkxDasa period;
    int level = 0;
    double years = 0;
};

class DasaNode final : public IDasaNode {
public:
    static constexpr int kMaxLevel = 6;

    // Empty tables; the birth dasa is unset.
    DasaNode();
    // The birth dasa of the chart: its lord and start from the Moon's star. Counts the chart's
    // houses from the lagna (the Moon view).
    explicit DasaNode(TkxJCore& chart);

    // Lord of the sub-period (of the 81 from birth) that holds the date; 0 when none does. A
    // date equal to a period's start lies in that period.
    int GetBhuktiLordByDate(const Calendar& date);
    // Years of the birth dasa still to run at birth for the chart (the duration table only, not
    // the cursor). Counts the chart's houses from the lagna.
    double GetDasaBalanceInYears(TkxJCore& chart) const;
    // Lord of the major period (of the nine from birth) that holds the date; 0 when none does.
    int GetDasaLordByDate(const Calendar& date);
    // The period selected since the last rewind, then rewinds to the birth dasa.
    TkxDasa getTimeDuration() override;
    // One level down: the n-th period (from 1) of that level inside the current selection.
    // InvalidArgumentError for n below 1 or a level beyond the sixth; the cursor stays as it was.
    DasaNode& subDasa(int n) override;

    // The tree as the parent of the nine major periods: level 0, the birth dasa's lord and start.
    DasaPeriod tree() const;
    // The nine periods directly inside parent, in order, each exactly as the chain of subDasa
    // calls to it reads it (with the tables as they are now). InvalidArgumentError for a parent
    // of the sixth level.
    std::array<DasaPeriod, 9> periodsIn(const DasaPeriod& parent) const;

    // The lord that follows each lord (body 1-9; index 0 empty).
    static constexpr std::array<int, 10> DasaSequence{0, 5, 1, 9, 2, 8, 7, 3, 6, 4};
    // Years of each lord by body 1-9 (index 0 empty); empty on a node without a chart.
    std::array<double, 10> DasaDuration{};
    // Days of a dasa year.
    double BaseYear = 365.25;
    int Level = 0;
    std::array<int, kMaxLevel + 1> LordList{};

private:
    // trunc(days x 86,400,000): the span of a period on the timeline.
    static int64_t spanMillis(double days);

    // The period last selected at each level, with its number: the chain of levels 1..memoDepth
    // is the current selection's, so a chain that goes on from it (the next sibling, or the same
    // period again) continues where that one stopped instead of walking from the top.
    struct Step {
        int n = 0;
        TkxDasa period;
    };
    std::array<Step, kMaxLevel + 1> memo_{};
    int memoDepth_ = 0;
    // The tables the memo was made with; a change of the public tables forgets it.
    std::array<double, 10> memoDuration_{};
    double memoBaseYear_ = 0;

    int lord = 0;
    Calendar StartTime;
    int initialLord = 0;
    Calendar initialStartTime;
    TkxDasa objAvDasa;
};

}  // namespace hv
