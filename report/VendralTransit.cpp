// The transit section of the report content: the birth sign and star, the report date, the
// ayanamsa and an introduction by age group. This edition computes no transit chart.
#include "foundation/KxDateText.h"
#include "report/LiteTemptSentences.h"
#include "report/SectionRows.h"
#include "report/UserText.h"
#include "report/Vendral.h"

namespace hv {

Vendral::Rows Vendral::TransitForcast() {
    const Calendar now = this->now();
    const int age = KxDateText::daysBetweenYMD(birthMoment(), now).y;
    // Children, youth, adults and elders read different introductions.
    const char* group = age < 8 ? "X" : age < 20 ? "Y" : age < 32 ? "Z" : "R";
    const VendralInput& in = input();
    return {sectionRow("[TRAF_Name]", "RC", "rName"),
            sectionRow("[TRAF_BirthRasi]", "RC", "rBirthRasi"),
            sectionRow("[TRAF_BirthStar]", "RC", "rBirthStar"),
            sectionRow("<TRAF_NameValue>", "RW", userText(in.Name)),
            sectionRow("[TRAF_Rasi]", "RC", indexedKey("rZodiac[", engine().AstroTime()->Rasi())),
            sectionRow("[TRAF_Star]", "RC", indexedKey("rStar[", engine().AstroTime()->Star())),
            sectionRow("[TRAF_Intro]", "DT", "TRANINTRO", std::string("JOCHA") + group + "." + (in.Gender == "M" ? "M" : "F") + "AT"),
            sectionRow("[TRAF_GenderValue]", "RC", in.Gender == "M" ? "rMale" : "rFemale"),
            sectionRow("[TRAF_TranPosPlanet]", "RC", "rTranPosPlanet"),
            sectionRow("<TRAF_CurrentDate>", "RW", std::to_string(now.day())),
            sectionRow("[TRAF_CurrentMonth]", "RC", indexedKey("rMonth[", now.month1())),
            sectionRow("<TRAF_CurrentYear>", "RW", std::to_string(now.year())),
            sectionRow("[TRAF_Ayanamsa]", "RC", "rAyanamsa"),
            sectionRow("[TRAF_AyanamsaValue]", "RC", "rAyanamsa[" + in.AyanamsaSetting + "]"),
            sectionRow("[TRAF_TransitForecast]", "RC", "rTransitForecast"),
            sectionRow("[TRAF_TEMPTATION]", "RW", LiteTemptSentences::TransitTempt(in.ReportLanguage))};
}

}  // namespace hv
