/*
 * Builds the result records that the yoga rules fill in. A new result points at two shared blank
 * tables, and its first write to either gives it a copy of its own. A rule normally calls
 * setPresent for its first finding and appendLogic for each further one, while rules that only
 * gather findings use appendLogic and set the presence, name and code themselves.
 */
#include "astro/engine/TkxYogaResult.h"

#include "foundation/Errors.h"

namespace hv {

namespace {

// The blank tables every result starts from; a result copies one when it first writes to it. The
// references held here keep them shared, so they are never written.
const std::shared_ptr<std::vector<std::string>>& blankLogic() {
    static const auto rows = std::make_shared<std::vector<std::string>>(TkxYogaResult::kLogicSlots);
    return rows;
}

const std::shared_ptr<std::vector<TkxYogaResult::DashRow>>& blankDash() {
    static const auto rows = [] {
        TkxYogaResult::DashRow blank;
        blank.fill(" ");
        return std::make_shared<std::vector<TkxYogaResult::DashRow>>(TkxYogaResult::kLogicSlots, blank);
    }();
    return rows;
}

}  // namespace

TkxYogaResult::TkxYogaResult() : Logic(blankLogic()), LogicDash(blankDash()) {}

// Restarts the line count at 1, so it has to come before any appendLogic call; parameters already
// stored in LogicDash are not cleared.
void TkxYogaResult::setPresent(const std::string& name, const std::string& logic, const std::string& description) {
    isPresent = true;
    Name = name;
    NoOfLogic = 1;
    Logic[1] = logic;
    Description = description;
}

void TkxYogaResult::appendLogic(const std::string& logic, std::initializer_list<std::string> parameters) {
    // Both limits are checked before anything changes, so a throw leaves the result as it was.
    // With 56 lines stored the next index is 57 and is refused; 10 parameters pass, 11 do not.
    if (NoOfLogic + 1 >= kLogicSlots)
        throw IndexError("Index " + std::to_string(NoOfLogic + 1) + " out of bounds for length " +
                         std::to_string(kLogicSlots));
    if (parameters.size() >= kDashCells)
        throw IndexError("Index " + std::to_string(parameters.size()) + " out of bounds for length " +
                         std::to_string(kDashCells));
    ++NoOfLogic;
    Logic[NoOfLogic] = logic;
    int cell = 1;
    for (const std::string& p : parameters) LogicDash[NoOfLogic][cell++] = p;
}

std::string positionKey(int house) { return "rPosition[" + std::to_string(house) + "]"; }
std::string planetKey(int body) { return "rPlanet[" + std::to_string(body) + "]"; }
std::string numberKey(int count) { return "rNumber[" + std::to_string(count) + "]"; }

}  // namespace hv
