#pragma once
// What the Generate road makes of the form: the typed place record for the place check, the chart
// style code of the style list, the report request and the start of its paryantar listing.
#include <array>
#include <optional>
#include <string>

#include "app/FormRecord.h"
#include "foundation/Calendar.h"
#include "foundation/EntrySettings.h"
#include "foundation/HoravelSettings.h"
#include "report/VendralInput.h"

namespace hv {

class GenerateRequest {
public:
    // [place trimmed, zone "05:30E", longitude "076.16E", latitude "09.58N"].
    static std::array<std::string, 4> typedPlace(const FormSnapshot& form);
    // 1 Kerala, 2 South Indian, 3 North Indian, 4 Bengali, 5 Srilanka (exact item texts); none for
    // any other text.
    static std::optional<int> chartCode(const std::string& styleItem);
    // The request from the form, the report language's item and the settings record read afresh.
    // PariyandharStartFrom is left for pariyandharStart. Raises NumberFormatError when a list text
    // is not a number.
    static VendralInput request(const FormSnapshot& form, const std::string& languageItem,
                                const HoravelSettings& settings);
    // `now` (in the report zone) when PariyandharIncYear is 0; otherwise the birth moment in the
    // zone of `now`; then PariyandharIncYear years on.
    static Calendar pariyandharStart(const VendralInput& request, const HoravelSettings& settings, Calendar now);
    // Steps 4 and 5 of the road: the chart style of the item into the form language's record (an
    // item outside the table keeps the record's style) and the record into its Settings.dat line.
    // A file without a line for the language gets one appended, so that the report, which reads the
    // file afresh, finds the record. Raises MissingObjectError when the language has no record.
    static void storeChartStyle(EntrySettings& settings, const std::string& styleItem);
    // The zone the first report makes the default: India, +05:30.
    static TimeZone reportZone();
};

}  // namespace hv
