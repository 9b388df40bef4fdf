/*
 * Computes the tree of Vimshottari periods from the Moon's place at birth. The constructor sets
 * the start of the first dasa; each subDasa call then goes one level down, and getTimeDuration
 * returns the result and rewinds. That position is held in the object, so a chain left without
 * getTimeDuration makes the next one start deeper. A memo of the last path saves work when
 * neighbouring periods are asked for in turn. periodsIn gives the nine children of a period
 * without moving the walker.
 */
#include "astro/engine/DasaNode.h"

#include <string>

#include "astro/chart/TkxJCore.h"
#include "foundation/Errors.h"
#include "foundation/JavaText.h"
#include "foundation/KxListText.h"
#include "foundation/kxConstants.h"

namespace hv {

namespace {

// Arc-minutes of its star that the Moon has run at birth; the Moon's longitude is cut to four
// decimals first, as the dasa tables are computed.
double elapsedArcOfStar(TkxJCore& chart, int& star, int& lord) {
    double L = KxListText::ExtractDecimalUpTo(chart.NirayanaLongitudesArray()[1], 4);
    TkxStar moonStar = chart.FromPos(10).PlanetOf(1).Star();
    star = moonStar.Value();
    lord = moonStar.Lord().Value();
    // Stars are 800 arc-minutes wide: a Moon at 45 degrees is at 2700, in star 4, with 300 run.
    return L * 60 - (star - 1) * 800.0;
}

double baseYearOf(const TkxJCore& chart) {
    double days = chart.getInput().DasaBaseYear;
    return days == 0 ? 365.25 : days;
}

bool holds(const TkxDasa& period, const Calendar& date) {
    int64_t t = date.getTimeInMillis();
    // The end is excluded, so a moment on a boundary belongs only to the later period.
    return period.StartTime.getTimeInMillis() <= t && t < period.EndTime.getTimeInMillis();
}

}  // namespace

DasaNode::DasaNode() = default;

DasaNode::DasaNode(TkxJCore& chart) {
    for (int b = 1; b <= 9; ++b) DasaDuration[b] = kxConstants::kxDasaPeriodOfAPlanet[b];
    BaseYear = baseYearOf(chart);
    int star = 0;
    double e = elapsedArcOfStar(chart, star, lord) / 800;
    StartTime = chart.PersonalData().CalendarBirthTime.value();
    // The first dasa began before birth by the share of the star already run: 300 of 800 in a
    // 10-year dasa is 3.75 years.
    StartTime.add(Calendar::MILLISECOND, -spanMillis(e * DasaDuration[lord] * BaseYear));
    initialLord = lord;
    initialStartTime = StartTime;
}

// Each boundary is rounded to whole milliseconds here, which keeps subDasa and periodsIn in step.
int64_t DasaNode::spanMillis(double days) { return toLong(days * 24 * 60 * 60 * 1000); }

DasaNode& DasaNode::subDasa(int n) {
    if (n < 1) throw InvalidArgumentError("A dasa period is numbered from 1, not " + std::to_string(n));
    if (Level >= kMaxLevel)
        throw InvalidArgumentError("The dasa tree has " + std::to_string(kMaxLevel) + " levels");
    int k = Level + 1;
    // Changed period lengths or base year make all remembered periods stale.
    if (memoDuration_ != DasaDuration || memoBaseYear_ != BaseYear) {
        memoDepth_ = 0;
        memoDuration_ = DasaDuration;
        memoBaseYear_ = BaseYear;
    }
    // The memo of this level holds while the levels above are those it was made under.
    for (int i = 1; i < k && i <= memoDepth_; ++i)
        if (memo_[i].period.Lord != LordList[i]) {
            // A different lord at level i makes that level and everything below it useless, while
            // the levels above still hold.
            memoDepth_ = i - 1;
            break;
        }
    if (memoDepth_ >= k && memo_[k].n == n) {  // the same period again: the deeper memo stays
        Level = k;
        LordList[k] = memo_[k].period.Lord;
        objAvDasa = memo_[k].period;
        return *this;
    }
    // The parent's length in years and the first lord and start of its periods.
    double parentYears = 0;
    int x = lord;
    Calendar start = StartTime;
    if (k > 1) {
        parentYears = DasaDuration[LordList[1]];
        // Each sub-period takes its lord's share of 120: 7 years within a 10-year dasa is 10 * 7 /
        // 120, about 0.58 years.
        for (int i = 2; i < k; ++i) parentYears = parentYears * DasaDuration[LordList[i]] / 120;
        // The first sub-period has the parent's own lord and start.
        x = LordList[k - 1];
        start = objAvDasa.StartTime;
    }
    auto daysOf = [&](int l) {
        return k == 1 ? DasaDuration[l] * BaseYear : parentYears * DasaDuration[l] / 120 * BaseYear;
    };
    int first = 1;
    // Moving from 3 to 5 takes two steps; an earlier n starts again from the parent's first
    // period.
    if (memoDepth_ >= k && memo_[k].n < n) {  // an earlier sibling: go on from it
        first = memo_[k].n;
        x = memo_[k].period.Lord;
        start = memo_[k].period.StartTime;
    }
    for (int i = first; i < n; ++i) {
        // Steps by the same rounded span that sets EndTime, so each period begins exactly where
        // the one before it ends.
        start.add(Calendar::MILLISECOND, spanMillis(daysOf(x)));
        x = DasaSequence[x];
    }
    Level = k;
    LordList[k] = x;
    objAvDasa.StartTime = start;
    objAvDasa.DurationDays = daysOf(x);
    objAvDasa.EndTime = start;
    objAvDasa.EndTime.add(Calendar::MILLISECOND, spanMillis(objAvDasa.DurationDays));
    objAvDasa.Lord = x;
    memo_[k] = {n, objAvDasa};
    // Also drops deeper entries, which belonged to another parent.
    memoDepth_ = k;
    return *this;
}

DasaPeriod DasaNode::tree() const {
    DasaPeriod t;
    t.period.StartTime = initialStartTime;
    // The root spans no time; it only carries the lord and start that periodsIn begins with.
    t.period.EndTime = initialStartTime;
    t.period.Lord = initialLord;
    return t;
}

std::array<DasaPeriod, 9> DasaNode::periodsIn(const DasaPeriod& parent) const {
    if (parent.level < 0 || parent.level >= kMaxLevel)
        throw InvalidArgumentError("The dasa tree has " + std::to_string(kMaxLevel) + " levels");
    std::array<DasaPeriod, 9> out;
    int x = parent.period.Lord;
    Calendar start = parent.period.StartTime;
    for (DasaPeriod& p : out) {
        // The same products, in the same order, as the chain from the top forms them.
        p.level = parent.level + 1;
        p.years = parent.level == 0 ? DasaDuration[x] : parent.years * DasaDuration[x] / 120;
        p.period.DurationDays = p.years * BaseYear;
        p.period.Lord = x;
        p.period.StartTime = start;
        start.add(Calendar::MILLISECOND, spanMillis(p.period.DurationDays));
        p.period.EndTime = start;
        x = DasaSequence[x];
    }
    return out;
}

TkxDasa DasaNode::getTimeDuration() {
    // Copied before the rewind; the memo is kept, so the next chain can use it.
    TkxDasa selected = objAvDasa;
    StartTime = initialStartTime;
    lord = initialLord;
    Level = 0;
    return selected;
}

int DasaNode::GetDasaLordByDate(const Calendar& date) {
    for (int i = 1; i <= 9; ++i) {
        TkxDasa d = subDasa(i).getTimeDuration();
        if (holds(d, date)) return d.Lord;
    }
    // Zero means that the date lies outside the nine dasas, for example before the first one
    // began.
    return 0;
}

int DasaNode::GetBhuktiLordByDate(const Calendar& date) {
    for (int i = 1; i <= 9; ++i)
        for (int j = 1; j <= 9; ++j) {
            // The whole chain is repeated for each pair because getTimeDuration rewinds to the
            // top; the memo keeps this cheap.
            TkxDasa d = subDasa(i).subDasa(j).getTimeDuration();
            if (holds(d, date)) return d.Lord;
        }
    return 0;
}

double DasaNode::GetDasaBalanceInYears(TkxJCore& chart) const {
    int star = 0, starLord = 0;
    double arc = elapsedArcOfStar(chart, star, starLord);
    double Y = DasaDuration[starLord];
    double balance = Y - arc * Y / 800;
    // Restates the balance for a 360-day year: 6.25 years becomes about 6.34.
    if (chart.getInput().DasaBaseYear == 360) balance = balance * 365.25 / 360;
    return balance;
}

}  // namespace hv
