#pragma once
// The outcome records of the yoga check. Every key they hold is a resource key of the report
// language (heading "r...", logic lines, parameters "rPosition[h]", "rPlanet[b]", "rNumber[n]")
// or a yoga code, which the yoga text composer turns into report text.
#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "astro/engine/SharedRows.h"

namespace hv {

class TkxYogaResult {
public:
    static constexpr int kLogicSlots = 57;  // slot 0 unused, lines 1-56
    static constexpr int kDashCells = 11;   // cell 0 unused, parameters 1-10
    using DashRow = std::array<std::string, kDashCells>;

    TkxYogaResult();

    // The tables (kLogicSlots entries each, never resized) start as one shared blank table and
    // are copied at the first write, so the many results that stay absent cost next to nothing.
    std::string Name;  // heading key, such as "rAdhi"
    int NoOfLogic = 0;
    SharedRows<std::string> Logic;  // slots 1-NoOfLogic: keys of the logic lines
    // Row i, cell j (from 1): parameter j of logic line i; an unfilled cell is one blank.
    SharedRows<DashRow> LogicDash;
    std::string Description;  // yoga code or data pointer of the prediction text
    bool isPresent = false;

    // Marks the yoga present with the one logic line `logic`.
    void setPresent(const std::string& name, const std::string& logic, const std::string& description);
    // Appends logic line `logic` with its parameters in cells 1, 2, ...; raises IndexError when
    // the 56 lines or the 10 cells are exhausted.
    void appendLogic(const std::string& logic, std::initializer_list<std::string> parameters = {});
};

// Conjunction yogas: slot n (1-12) for house n counted from the lagna; slot 0 stays empty.
class TkxGrahaYogaResult {
public:
    std::array<TkxYogaResult, 13> GrahaYoga;
};

// The yogas present in a chart: slots 1-NoOfYogasPresent in the order found.
class TkxChkAllYogaResult {
public:
    static constexpr int kMaxYogas = 80;

    int NoOfYogasPresent = 0;
    std::array<TkxYogaResult, kMaxYogas + 1> Yoga;
};

// Parameter keys of the logic lines.
std::string positionKey(int house);  // "rPosition[9]"
std::string planetKey(int body);     // "rPlanet[5]"
std::string numberKey(int count);    // "rNumber[3]"

}  // namespace hv
