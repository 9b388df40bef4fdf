#include "app/GenerateRequest.h"

#include "foundation/Errors.h"
#include "foundation/JavaText.h"
#include "foundation/KxTextFiles.h"
#include "foundation/SettingsFile.h"
#include "foundation/KxListText.h"

namespace hv {

namespace {

std::string pad(std::string_view s, int width) { return KxListText::paddingString(s, width, '0', true); }

std::string firstUpper(bool first, const char* a, const char* b) { return first ? a : b; }

}  // namespace

std::array<std::string, 4> GenerateRequest::typedPlace(const FormSnapshot& f) {
    return {trim(f.place), substring(f.zoneItem, 0, 6),
            pad(trim(f.longDegreeItem), 3) + "." + pad(trim(f.longMinuteItem), 2) + firstUpper(f.east, "E", "W"),
            pad(trim(f.latDegreeItem), 2) + "." + pad(trim(f.latMinuteItem), 2) + firstUpper(f.north, "N", "S")};
}

std::optional<int> GenerateRequest::chartCode(const std::string& item) {
    static const char* const kItems[] = {"Kerala", "South Indian", "North Indian", "Bengali", "Srilanka"};
    for (int i = 0; i < 5; ++i)
        if (item == kItems[i]) return i + 1;
    return std::nullopt;
}

VendralInput GenerateRequest::request(const FormSnapshot& f, const std::string& languageItem, const HoravelSettings& s) {
    VendralInput in;
    in.AyanamsaSetting = std::to_string(s.Ayanamsa);
    in.AyanamsaBaseYear = s.AyanamsaBaseYear;
    in.AyanamsaPrecision = s.AyanamsaPrecision;
    in.AyanamsaName = s.AyanamsaName;
    in.BirthDay = f.dayIndex + 1;
    in.BirthMonth = f.monthIndex + 1;
    in.BirthYear = parseInt(trim(f.yearItem));
    in.BirthHour = f.hourIndex + (f.hourCount == 12 && !f.am ? 12 : 0);
    in.BirthMinute = f.minuteIndex;
    in.BirthSecond = f.secondIndex;
    in.LatDegree = parseInt(trim(f.latDegreeItem));
    in.LatMinute = parseInt(trim(f.latMinuteItem));
    in.LatDirection = f.north ? "N" : "S";
    in.LongDegree = parseInt(trim(f.longDegreeItem));
    in.LongMinute = parseInt(trim(f.longMinuteItem));
    in.LongDirection = f.east ? "E" : "W";
    in.Place = f.place;
    in.TimeCorrection = f.correctionIndex;
    in.TimeZoneHour = parseInt(substring(f.zoneItem, 0, 2));
    in.TimeZoneMin = parseInt(substring(f.zoneItem, 3, 5));
    in.TimeZoneDir = substring(f.zoneItem, 5, 6);
    applyLanguageSettings(in, s);
    in.Gender = f.male ? "M" : "F";
    in.Name = f.name;
    in.ParentsName = "";
    in.ReportLanguage = toUpperAscii(substring(languageItem, 0, 3));
    in.ReportType = "REP";
    in.ChartStyle = s.Chart;
    return in;
}

Calendar GenerateRequest::pariyandharStart(const VendralInput& in, const HoravelSettings& s, Calendar now) {
    if (s.PariyandharIncYear != 0) {
        now.set(in.BirthYear, in.BirthMonth - 1, in.BirthDay, in.BirthHour, in.BirthMinute, in.BirthSecond);
        now.add(Calendar::YEAR, s.PariyandharIncYear);
    }
    return now;
}

void GenerateRequest::storeChartStyle(EntrySettings& settings, const std::string& styleItem) {
    const std::string code = toUpperAscii(substring(settings.FillFormForLanguage + "   ", 0, 3));
    auto it = settings.horavelSettings.find(code);
    if (it == settings.horavelSettings.end()) throw MissingObjectError("No settings record for " + code);
    if (const auto chart = chartCode(styleItem)) it->second.Chart = *chart;
    settings.saveUpdatedSettings();
    std::vector<std::string> lines = KxTextFiles::readFileIntoList(SettingsFile::path(), 1);
    if (lines.empty()) return;  // an unreadable file is never rewritten
    for (size_t i = 1; i < lines.size(); ++i)
        if (startsWith(lines[i], code)) return;
    lines.push_back(SettingsFile::buildLine(code, it->second));
    SettingsFile::writeLines(lines);
}

TimeZone GenerateRequest::reportZone() { return TimeZone(330, "IST"); }

}  // namespace hv
