#pragma once
// The birth-data record that the report run hands to the viewer: one line, the element DT with 22
// elements (HVID, NAME, GENDER, DAY, MONTH, YEAR, HR, MIN, SEC, LONG, LAT, LONGDIR, LATDIR, TZONE,
// TZONEDIR, LANG, CHSTYLE, EMAIL, TCORR, CNTRY, STATE, CITY), no declaration, attributes or
// blanks. Text values are XML-escaped, so a place such as "Trinidad & Tobago" or a name with "<"
// cannot break the record, and no double quote can end the viewer's argument field early.
#include <string>
#include <string_view>

#include "report/ReportRunContext.h"
#include "report/VendralInput.h"

namespace hv {

class BirthDataRecord {
public:
    static std::string make(const VendralInput& in, const ReportRunContext& context);
};

}  // namespace hv
