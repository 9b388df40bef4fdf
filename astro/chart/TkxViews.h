#pragma once
// The chart's views together. Each view hands out the others by value (a planet its house and
// star, a house its sign, a sign its lord), so the view headers only name one another; code that
// follows one view to another includes this header.
#include "astro/chart/TkxContainer.h"
#include "astro/chart/TkxHouse.h"
#include "astro/chart/TkxPlanet.h"
#include "astro/chart/TkxRasi.h"
#include "astro/chart/TkxStar.h"
#include "astro/chart/TkxUpagraha.h"
