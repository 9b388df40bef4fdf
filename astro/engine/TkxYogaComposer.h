#pragma once
// The report text of the yogas found in a chart: one copy of the yoga section template per yoga,
// with its heading, its prediction and the lines that explain why it holds.
//
//   TkxYogaComposer c;   c.ReportLanguage = "ENG";   c.Gender = "F";   c.Process();
//   for (int i = 1; i <= all.NoOfYogasPresent; ++i) text += c.getYogaString(all.Yoga[i]);
//
// Process loads the resources once per report: the chart-style and language resource strings,
// the yoga texts of the person's gender with the conjunction texts after them, and the template.
// getYogaString only reads them, so it may be called any number of times.
#include <string>

#include "astro/engine/CalculatorInterfaces.h"
#include "astro/engine/TkxYogaResult.h"
#include "foundation/KxResources.h"

namespace hv {

class TkxYogaComposer final : public IYogaComposer {
public:
    // Heading keys whose prediction is a resource string (under the result's Description)
    // instead of a block of the yoga data files.
    static constexpr const char* kRajaYoga = "rRajaYoga";
    static constexpr const char* kParivartanaYoga = "rParivartanaYoga";

    TkxYogaComposer() = default;

    // Loads the resources. A failure (an empty Gender, a chart style without a name) goes to
    // Messages::showCriticalErrorMessage; what was loaded before it is kept.
    void Process() override;
    // The filled template of one result; the empty text for a result that is not present, so an
    // empty yoga code never finds an unrelated text block. A missing heading, caption or line
    // text is taken as empty (and reported on standard error).
    std::string getYogaString(const TkxYogaResult& result) const override;

    // The fields are the interface's: ChartStyle picks the English style file, and Process keeps
    // the first letter of Gender, upper-cased.

private:
    // The resource string of a key, or "" with the miss on standard error.
    std::string textOrEmpty(const std::string& key) const;
    // The logic lines of a result under their caption, each line ended by CR LF.
    std::string logicBlock(const TkxYogaResult& result) const;

    RCList rcList_;              // chart-style entries, then the language file's
    DataBlockList yogaBlocks_;   // JOYOGS of the gender, then the conjunction blocks
    DataBlockList conjunctionBlocks_;  // JOGYOG.DAT; emptied once appended to yogaBlocks_
    std::string yogaTemplate_;   // the template section YOGA_SECTION
};

}  // namespace hv
