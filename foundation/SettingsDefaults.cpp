#include "foundation/SettingsDefaults.h"

#include "foundation/SettingsFile.h"
#include "foundation/kxConstants.h"

namespace hv {

const std::vector<std::string>& SettingsDefaults::languages() {
    static const std::vector<std::string> codes{"ENG", "MAL", "TEL", "TAM", "MAR", "KAN", "HIN", "BEN", "ORI"};
    return codes;
}

HoravelSettings SettingsDefaults::record(const std::string& code) {
    HoravelSettings r;
    r.AyanamsaName = "Choose Ayanamsa";
    r.Ayanamsa = kxConstants::kxAyanamsa_ChitraPaksha;
    r.AyanamsaBaseYear = 0;
    r.AyanamsaPrecision = 0;
    r.Chart = kxConstants::kxChartStyle_Kerala;
    r.ClockType = kxConstants::kxClock_Type1;
    r.PariyandharReqInYears = 25;
    r.DasaBaseYear = kxConstants::kxDasaBaseYear_Default;
    r.FavourablePeriodInYears = 30;
    r.GulikadiGroup = kxConstants::kxGullikadiMethod_Ascendant_AtPeriodStart;
    r.MercuryBeneficMethodForBhavaBala = kxConstants::kxMercuryBeneficMethodBhavaBala_ByAssociaton;
    r.SunriseMethod = kxConstants::kxSunRiseMethod_Upper;
    r.PariyandharIncYear = 0;
    r.CalendarType = (code == "MAL" || code == "TAM" || code == "TEL") ? 1 : -1;
    r.BhavaType = kxConstants::kxBhavaCalculationMethod_Sripathi;
    return r;
}

std::vector<std::string> SettingsDefaults::settingsLines() {
    std::vector<std::string> lines{"ENG"};
    for (const std::string& code : languages()) lines.push_back(SettingsFile::buildLine(code, record(code)));
    return lines;
}

std::string SettingsDefaults::ayanamsaPath() { return kxConstants::kxAppDataPath() + "Ayanamsa.dat"; }

std::string SettingsDefaults::ayanamsaLine() { return "\"Fagen-Allen\",\"200\",\"50\""; }

}  // namespace hv
