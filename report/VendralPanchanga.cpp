// Panchanga sections of the report content: the five limbs of the birth day, each with its
// caption, value and text block, and the introduction that describes the birth moment.
#include "foundation/JavaText.h"
#include "foundation/KxListText.h"
#include "foundation/MathUtils.h"
#include "foundation/kxConstants.h"
#include "report/SectionValues.h"
#include "report/TStyleComposer.h"
#include "report/UserText.h"
#include "report/Vendral.h"

namespace hv {

using namespace sections;

Vendral::Rows Vendral::PanchangaPredictionBirthStar() {
    const int s = engine().AstroTime()->Star();
    Rows rows(3);
    fill(rows[0], "[PANJ_StarCaption]", "RC", "rBirthStar");
    fill(rows[1], "<PANJ_StarVal>", "RC", indexed("rStar[", s));
    fill(rows[2], "[PANJ_StarText]", "DT", "STAR" + std::to_string(s),
         engine().PersonalData().Gender == "M" ? "JOBORN.MAT" : "JOBORN.FAT");
    return rows;
}

Vendral::Rows Vendral::PanchangaPredictionDayOfWeek() {
    const int d = engine().AstroDay()->astroDay();
    const int c = birthCalendar(engine()).get(Calendar::DAY_OF_WEEK);
    // The weekday text blocks run 1 Monday to 7 Sunday.
    const int w = d == 1 ? 7 : d - 1;
    Rows rows(4);
    fill(rows[0], "[PANJ_WeekDayCaption]", "RC", "rWeekDay");
    fill(rows[1], "<PANJ_WeekDayVal>", "RC", indexed("rWeekDay[", d));
    fill(rows[2], "[PANJ_WeekDayText]", "DT", indexed("KXPOINTER-DAY[", w), "JOGBIT.DAT");
    // The footnote of a birth between midnight and sunrise names the civil and the astrological
    // weekday; for any other birth it leaves the template.
    fill(rows[3], "<PANJ_AsterixDesc>", engine().AstroDay()->isAfterMidnightBeforeSunrise() ? "ME" : "CM",
         "rAsterixDescAstroDay", "", "&" + indexed("rWeekDay[", c) + "," + "&" + indexed("rWeekDay[", d));
    return rows;
}

Vendral::Rows Vendral::PanchangaPredictionKarana() {
    const int v = tableAt(kxConstants::karanaValue, engine().AstroTime()->Karana());
    Rows rows(3);
    fill(rows[0], "[PANJ_KaranamCaption]", "RC", "rKaranam");
    fill(rows[1], "<PANJ_KaranamVal>", "RC", indexed("rKarana[", v));
    fill(rows[2], "[PANJ_KaranaText]", "DT", indexed("KXPOINTER-KARANA[", v), "JOGBIT.DAT");
    return rows;
}

Vendral::Rows Vendral::PanchangaPredictionNithya() {
    const int n = engine().AstroTime()->NithyaYoga();
    Rows rows(3);
    fill(rows[0], "[PANJ_NithyaYogaCaption]", "RC", "rNithyaYoga");
    fill(rows[1], "<PANJ_NithyaYogaVal>", "RC", indexed("rNithyaYoga[", n));
    fill(rows[2], "[PANJ_NithyaYogaText]", "DT", "NITHYA" + std::to_string(n), "JONITH.DAT");
    return rows;
}

Vendral::Rows Vendral::PanchangaPredictionThidhi() {
    const int t = fortnightTithi(engine().AstroTime()->Tithi());
    Rows rows(3);
    fill(rows[0], "[PANJ_ThidhiCaption]", "RC", "rThidhi");
    fill(rows[1], "<PANJ_ThithiVal>", "RC", indexed("rThithi[", t));
    fill(rows[2], "[PANJ_TithiText]", "DT", "THIDHI" + std::to_string(t), "JOTHID.DAT");
    return rows;
}

Vendral::Rows Vendral::PanchangaPredictions() {
    IAstroSource& e = engine();
    const VendralInput& in = input();

    const int t = fortnightTithi(e.AstroTime()->Tithi());
    const int sun = signOf(e, 2);
    const Calendar birth = birthCalendar(e);
    // 0 between sunrise and sunset, 1 after sunset, -1 after midnight (counted from the sunset).
    const int z0 = toInt(e.AstroDay()->NazhikaVinazhika(birth, 1).z);
    const std::string g = e.PersonalData().Gender;
    const double lagna = e.PlanetOf(10).Longitude();
    const double q = MathUtils::roundToDecimals(lagna - 30 * toInt(lagna / 30), 11);
    const double elongation = moonSunElongation(e);

    Rows rows(8);
    fill(rows[0], "[PANJ_NameCaption]", "RC", "rName");
    fill(rows[1], "<PANJ_NameVal>", "RW", userText(in.Name));
    fill(rows[2], "<PANJ_GenderVal>", "RC", g == "M" ? "rMale" : "rFemale");
    fill(rows[3], "[PANJ_PanchangaPredictionsCaption]", "RC", "rPanchangaPredictions");

    const int language = KxListText::ElementInArray({"ENG", "MAL", "TAM"}, in.ReportLanguage, false);
    if (language < 0) {
        // The other languages have no introduction.
        fill(rows[4], "[PANJ_OmSriText]", "CM", "rBlank");
        fill(rows[7], "[PANJ_PanchangaIntro1Text]", "CM", "rBlank");
        return rows;
    }
    const bool english = language == 0;

    // a gives the regional date, b the Gregorian one; a birth after midnight belongs to the day
    // before.
    Calendar a = birth;
    Calendar b = birth;
    if (z0 == -1) a.add(Calendar::DATE, -1);
    RegionalDateParts regional;
    if (!english && b.get(Calendar::YEAR) > 1925) regional = regionalDateParts(regionalDate(a));
    fill(rows[4], "[PANJ_OmSriText]", "RC", "rSree");
    if (toInt(e.AstroDay()->NazhikaVinazhika(birth, 1).z) == -1) b.add(Calendar::DATE, -1);

    TStyleComposer bold;
    bold.StyleType = "STYLE-BOLD-ENG";
    bold.Process();
    auto S = [&bold](const std::string& text) { return bold.StyleComposer(text); };
    auto zodiac = [](int sign) { return "&" + indexed("rZodiac[", sign); };

    const std::string Ay = sun > 3 && sun < 10 ? "&rDakshinayana" : "&rUttarayana";
    const std::string Ju = zodiac(signOf(e, 6));
    const std::string Sa = zodiac(signOf(e, 7));
    // The regional date counts as present by the whole date text, as in every other section.
    std::string D;
    if (regional.present) {
        const std::string R = regional.p2.empty() ? "rBlank" : indexed("rRegMonth[", regional.month());
        D = "&rRegCalendarName#" + S(regional.p1) + "#&" + R + "#" + S(replaceAll(regional.p3, " ", "-"));
    } else {
        // Day, month's name and year, as the personal details write the birth date.
        D = std::to_string(b.get(Calendar::DATE)) + "#&" + indexed("rMonth[", b.get(Calendar::MONTH) + 1) + "#" +
            std::to_string(b.get(Calendar::YEAR));
    }
    const int d = e.AstroDay()->astroDay();
    const std::string W = e.AstroDay()->isAfterMidnightBeforeSunrise()
                              ? "#&" + indexed("rWeekDay[", d) + "#(" + "#&rAstroDay" + "#)"
                              : "&" + indexed("rWeekDay[", d);
    const XYZ nv = e.AstroDay()->NazhikaVinazhika(birth, 1);
    const std::string G =
        S(std::to_string(toInt(nv.x))) + "#&rGhati" + "#" + S(std::to_string(toInt(nv.y))) + "#&rVinazhika";
    const std::string SR = z0 != 0 ? "&rAfterSunset" : "&rAfterSunrise";
    const std::string Po = "&" + indexed("rPosition[", starOf(e, 1).Quarter());
    const std::string St = "&" + indexed("rStar[", e.AstroTime()->Star());
    const std::string Pa = elongation < 180 ? "&rSuklaPaksha" : "&rKrishnaPaksha";
    const std::string Th = "&" + indexed("rThithi[", t);
    const std::string Ka = "&" + indexed("rKarana[", tableAt(kxConstants::karanaValue, e.AstroTime()->Karana()));
    const std::string Ny = "&" + indexed("rNithyaYoga[", e.AstroTime()->NithyaYoga());
    const std::string Mo = zodiac(signOf(e, 1));
    const std::string Mn = zodiac(e.PlanetOf(1).Varga(6));
    const std::string La = zodiac(signOf(e, 10));
    const std::string Pt = q < 10 ? "&rBegining" : q < 20 ? "&rMiddle" : "&rEnding";
    const std::string Ge = g == "M" ? "&rBoy " : "&rGirl";

    // The English messages take the nazhika time before the sunrise-or-sunset piece and the
    // quarter before the star; the regional ones the other way round.
    const std::vector<std::string> v1 = english ? std::vector<std::string>{Ay, Ju, Sa, D, W, G}
                                                : std::vector<std::string>{Ay, Ju, Sa, D, W, SR};
    const std::vector<std::string> v2 = english ? std::vector<std::string>{SR, Po, St, Pa, Th, Ka}
                                                : std::vector<std::string>{G, St, Po, Pa, Th, Ka};
    const std::vector<std::string> v3{Ny, Mo, Mn, La, Pt, Ge};
    fill(rows[5], "[PANJ_PanchangaIntro1Text]", "ME", "rPanchangaIntro1", "", KxListText::arrayImplode(v1, ","));
    fill(rows[6], "[PANJ_PanchangaIntro2Text]", "ME", "rPanchangaIntro2", "", KxListText::arrayImplode(v2, ","));
    fill(rows[7], "[PANJ_PanchangaIntro3Text]", "ME", "rPanchangaIntro3", "", KxListText::arrayImplode(v3, ","));
    return rows;
}

}  // namespace hv
