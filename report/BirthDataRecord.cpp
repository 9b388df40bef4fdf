#include "report/BirthDataRecord.h"

#include "foundation/XML.h"

namespace hv {

std::string BirthDataRecord::make(const VendralInput& in, const ReportRunContext& context) {
    std::string r = "<DT>";
    auto text = [&r](const char* tag, std::string_view value) {
        r += '<';
        r += tag;
        r += '>';
        r += XML::escape(value);
        r += "</";
        r += tag;
        r += '>';
    };
    auto number = [&text](const char* tag, int value) { text(tag, std::to_string(value)); };
    // Degrees and minutes joined by a point, as the record has always carried them (76 deg 5 min
    // gives 76.5).
    auto pair = [&text](const char* tag, int a, int b) { text(tag, std::to_string(a) + "." + std::to_string(b)); };

    text("HVID", context.installationId);
    text("NAME", in.Name);
    text("GENDER", in.Gender);
    number("DAY", in.BirthDay);
    number("MONTH", in.BirthMonth);
    number("YEAR", in.BirthYear);
    number("HR", in.BirthHour);
    number("MIN", in.BirthMinute);
    number("SEC", in.BirthSecond);
    pair("LONG", in.LongDegree, in.LongMinute);
    pair("LAT", in.LatDegree, in.LatMinute);
    text("LONGDIR", in.LongDirection);
    text("LATDIR", in.LatDirection);
    pair("TZONE", in.TimeZoneHour, in.TimeZoneMin);
    text("TZONEDIR", in.TimeZoneDir);
    text("LANG", in.ReportLanguage);
    number("CHSTYLE", in.ChartStyle);
    text("EMAIL", context.storedEmail);
    number("TCORR", in.TimeCorrection);
    text("CNTRY", context.Country);
    text("STATE", context.State);
    text("CITY", in.Place);
    r += "</DT>";
    return r;
}

}  // namespace hv
