#pragma once
// The birth-data record that the report run hands to the viewer: <DT> with 22 elements (HVID, NAME,
// GENDER, DAY, MONTH, YEAR, HR, MIN, SEC, LONG, LAT, LONGDIR, LATDIR, TZONE, TZONEDIR, LANG,
// CHSTYLE, EMAIL, TCORR, CNTRY, STATE, CITY), values XML-escaped.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace hv::viewer {

class BirthRecord {
public:
    // Reads the record; elements in any order, unknown ones kept, values unescaped. An empty or
    // malformed text gives a record without fields.
    static BirthRecord parse(std::string_view text);

    // The value of an element ("" when absent).
    std::string value(std::string_view element) const;
    bool has(std::string_view element) const;
    size_t size() const { return fields_.size(); }

    // The report language, "ENG" when the record names none.
    std::string language() const;

private:
    std::vector<std::pair<std::string, std::string>> fields_;
};

}  // namespace hv::viewer
