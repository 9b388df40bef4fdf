/*
 * Reads one record through the checked recordAt; the sign and star views share the same chart
 * records.
 */
#include "astro/chart/TkxUpagraha.h"

#include "astro/chart/TkxViews.h"

namespace hv {

double TkxUpagraha::Longitude() const { return recordAt(planetRef_, index_).Longitude; }

TkxRasi TkxUpagraha::Rasi() const { return TkxRasi(planetRef_, recordAt(planetRef_, index_).Rasi); }

TkxStar TkxUpagraha::Star() const { return TkxStar(planetRef_, index_); }

}  // namespace hv
