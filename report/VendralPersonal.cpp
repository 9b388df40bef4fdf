// Birth-detail, header, report-log and sunrise sections of the report content.
#include <cmath>

#include "foundation/JavaText.h"
#include "foundation/KxDateText.h"
#include "foundation/KxListText.h"
#include "foundation/kxConstants.h"
#include "report/ProgramVersion.h"
#include "report/SectionValues.h"
#include "report/UserText.h"
#include "report/Vendral.h"

namespace hv {

using namespace sections;

namespace {

// The languages of the header tables, and each one's report font, font size and chart font size.
const std::vector<std::string> kHeaderLanguages{"ENG", "MAL", "TAM", "HIN", "TEL", "KAN", "MAR", "BEN", "ORI"};
// The three font lists run parallel to kHeaderLanguages, so a new language needs an entry at the
// same position in all four. HIN, at position 3, gets KX-Font-Hin1 with size 15 for the text and
// 12 for the charts.
const std::array<std::string, 9> kFontName{"Times New Roman", "KX-Font-Mal1", "KX-Font-Tam1",
                                           "KX-Font-Hin1",    "KX-Web-Tel1",  "KX-Font-KanW",
                                           "KX-Web-Hin1",     "KX-Font-Ben1", "KX-Font-Ori1"};
const std::array<std::string, 9> kFontSize{"11", "12", "12", "15", "16", "14", "14", "16", "14"};
const std::array<std::string, 9> kChartFontSize{"10", "12", "12", "12", "16", "14", "12", "16", "12"};

// The chart drawing of each chart style; Kerala and South Indian share the fixed-sign square.
const std::array<std::string, 6> kChartDrawing{" ", "csSouthIndian", "csSouthIndian", "csNorthAntique", "csEastIndian",
                                               "csSriLankan"};

// Rounds half up as the single-precision rounding of the ayanamsa minutes and seconds does.
int roundFloat(double v) { return toInt(std::floor(static_cast<double>(static_cast<float>(v)) + 0.5)); }

// The marks that the chart font draws as symbols after a body's longitude; the nodes and Gulika
// carry none.
std::string dignityMarks(const TkxPlanet& p) {
    // The ascendant, body 10, is not among the excluded bodies, so its marks depend on the four
    // queries below.
    const int b = p.Value();
    if (b == 8 || b == 9 || b == 11) return "";
    std::string marks;
    // The marks are independent and add up in this order: a body both retrograde and combust gets
    // "?;".
    if (p.IsRetrograde()) marks += "?";
    if (p.IsExalted()) marks += ")";
    if (p.IsDebilitated()) marks += "(";
    if (p.IsCombust()) marks += ";";
    return marks;
}

}  // namespace

// Converts exactly the day it is given, with the language and calendar method of the report's own
// request. A caller that wants the astrological day must move the date back before the call, as
// sunRiseDetails does.
std::string Vendral::regionalDate(const Calendar& day) {
    return regionalCalendar_.findRegionalDate(day, objVendralInput.ReportLanguage, objVendralInput.CalendarMethod);
}

// Each row has a fixed position among the 52, and the code fills them out of order in places, such
// as 46 before 45. Most values come from the engine's personal data and chart, while the names,
// the time correction and the ayanamsa name come from the request.
Vendral::Rows Vendral::PersonalDetails() {
    IAstroSource& e = engine();
    const VendralInput& in = input();
    // The tithi is reduced to its number within the fortnight, so row 33 has to say which
    // fortnight is meant.
    const int t = fortnightTithi(e.AstroTime()->Tithi());
    const Calendar c = birthCalendar(e);

    Rows rows(52);
    static const char* const kCaptions[19][2] = {
        {"[PERS_Name]", "rName"},           {"[PERS_Sex]", "rSex"},
        {"[PERS_DateofBirth]", "rBirthDate"}, {"[PERS_Month]", "rMonth"},
        {"[PERS_TimeofBirth]", "rBirthTime"}, {"[PERS_TimeZone]", "rTimeZone"},
        {"[PERS_Latitude]", "rLatitude"},   {"[PERS_Ayanamsa]", "rAyanamsa"},
        {"[PERS_Deg]", "rDeg"},             {"[PERS_Min]", "rMin"},
        {"[PERS_Sec]", "rSec"},             {"[PERS_BirthStar]", "rBirthStar"},
        {"[PERS_StarPada]", "rStarPada"},   {"[PERS_BirthRasi]", "rBirthRasi"},
        {"[PERS_RasiLord]", "rRasiLord"},   {"[PERS_Lagna]", "rLagna"},
        {"[PERS_LagnaLord]", "rLagnaLord"}, {"[PERS_Thidhi]", "rThidhi"},
        {"[PERS_PlaceofBirth]", "rPlaceBirth"}};
    for (int i = 0; i < 19; ++i) fill(rows[i], kCaptions[i][0], "RC", kCaptions[i][1]);

    // Any gender other than "M" reads as female. The direction rows below work alike: what is not
    // "E" counts as west, and what is not "N" as south.
    fill(rows[19], "[PERS_Gender]", "RC", e.PersonalData().Gender == "M" ? "rMale" : "rFemale");
    fill(rows[20], "[PERS_MonthVal]", "RC", indexed("rMonth[", e.PersonalData().BirthMonth));
    fill(rows[21], "[PERS_Longitude]", "RC", "rLongitude");
    fill(rows[22], "[PERS_weekday]", "RC", indexed("rWeekday[", c.get(Calendar::DAY_OF_WEEK)));
    fill(rows[23], "[PERS_TimeZondeDir]", "RC", e.PersonalData().TimeZoneDir == "E" ? "rEastGreen" : "rWestGreen");
    fill(rows[24], "[PERS_LatitudeDir]", "RC", e.PersonalData().LatDirection == "N" ? "rNorth" : "rSouth");
    fill(rows[25], "[PERS_LongitudeDir]", "RC", e.PersonalData().LongDirection == "E" ? "rEast" : "rWest");
    fill(rows[26], "[PERS_LagnaValue]", "RC", indexed("rZodiac[", signOf(e, 10)));
    fill(rows[27], "[PERS_LagnaLordValue]", "RC", indexed("rPlanet[", signLordOf(e, 10)));
    fill(rows[28], "[PERS_RasiValue]", "RC", indexed("rZodiac[", signOf(e, 1)));
    fill(rows[29], "[PERS_RasiLordValue]", "RC", indexed("rPlanet[", signLordOf(e, 1)));

    // Code 4 is the user-defined ayanamsa: its name (row 51) stands in place of the resource name.
    const std::string ayanamsa = trim(e.Settings().Ayanamsa);
    // The code was trimmed first, so spaces around it affect neither this comparison nor the
    // resource key. The flag is used twice, here to comment out row 30 and at the end to fill row
    // 51, so one of the two names is shown.
    const bool userDefined = parseInt(ayanamsa) == 4;
    fill(rows[30], "[PERS_AyanamsaVal]", userDefined ? "CM" : "RC", "rAyanamsa[" + ayanamsa + "]");
    fill(rows[31], "[PERS_StarValue]", "RC", indexed("rStar[", starOf(e, 1).Value()));
    fill(rows[32], "[PERS_Thidhivalue]", "RC", indexed("rThithi[", t));
    // The Moon less than 180 degrees ahead of the Sun is in the bright fortnight; from 180 on it
    // is the dark one.
    fill(rows[33], "[PERS_Paksha]", "RC", moonSunElongation(e) < 180 ? "rSuklaPaksha" : "rKrishnaPaksha");
    fill(rows[34], "<PERS_DayVal>", "RW", std::to_string(e.PersonalData().BirthDay));
    fill(rows[35], "<PERS_YearVal>", "RW", std::to_string(e.PersonalData().BirthYear));
    // The hour is taken from the birth calendar in 12-hour form and needs the half-day mark after
    // it, while minute and second are the values of the personal data.
    fill(rows[36], "<PERS_TimeVal>", "RW",
         KxDateText::FormatTime(std::to_string(clockHour12(c)) + ":" + std::to_string(e.PersonalData().BirthMinute) +
                                ":" + std::to_string(e.PersonalData().BirthSecond)) +
             " " + amPm(c));
    fill(rows[37], "<PERS_TimeZoneVal>", "RW",
         twoDigits(e.PersonalData().TimeZoneHour) + ":" + twoDigits(e.PersonalData().TimeZoneMin));
    fill(rows[38], "<PERS_PlaceVal>", "RW", userText(e.PersonalData().Place));
    // Degrees and two-digit minutes with their marks (13°05', never "13.5", which reads as 13°30');
    // the side follows in words from rows 24 and 25.
    fill(rows[39], "<PERS_LongVal>", "RW", degreesMinutes(e.PersonalData().LongDegree, e.PersonalData().LongMinute));
    fill(rows[40], "<PERS_LatVal>", "RW", degreesMinutes(e.PersonalData().LatDegree, e.PersonalData().LatMinute));

    // The ayanamsa in degrees, minutes and seconds, the minutes rounded; negative seconds borrow.
    const double a = e.Settings().AyanamsaInDegrees;
    // The conversion to int drops the fraction, which then becomes minutes.
    const int d = toInt(a);
    const double f = (a - d) * 60;
    // Because the minutes are rounded and not cut, they can exceed the true value, and the
    // remainder for the seconds is then negative. An ayanamsa of 23.76 degrees gives 45.6 minutes,
    // so m is 46 and s is -24.
    int m = roundFloat(f);
    int s = roundFloat((f - m) * 60);
    // Borrowing one minute turns 46 and -24 into 45 and 36. The remainder is at most half a minute
    // either way, so one borrow is enough and the seconds end between 0 and 59.
    if (s < 0) {
        m -= 1;
        s += 60;
    }
    fill(rows[41], "<PERS_ADeg>", "RW", std::to_string(d));
    fill(rows[42], "<PERS_AMin>", "RW", std::to_string(m));
    fill(rows[43], "<PERS_ASec>", "RW", std::to_string(s));
    fill(rows[44], "<PERS_StarPadaVal>", "RW", " " + std::to_string(starOf(e, 1).Quarter()));
    fill(rows[46], "<PERS_NameVal>", "RW", userText(in.Name + " " + in.ParentsName));

    // Without a regional date the four rows comment their template lines out.
    const RegionalDateParts r = regionalDateParts(regionalDate(c));
    // The date converted here is that of the birth moment itself, without the step back for a
    // birth before sunrise that sunRiseDetails makes.
    if (r.present) {
        fill(rows[45], "[PERS_RegDateofBirth]", "RC", "rRegionalDate");
        fill(rows[47], "<PERS_RegYearVal>", "RW", r.p1);
        fill(rows[48], "[PERS_RegMonVal]", "RC", indexed("rRegMonth[", r.month()));
        fill(rows[49], "<PERS_RegDayVal>", "RW", r.p3);
    } else {
        fill(rows[45], "[PERS_RegDateofBirth]", "RW", "#cmt");
        fill(rows[47], "<PERS_RegYearVal>", "RW", "#cmt");
        fill(rows[48], "[PERS_RegMonVal]", "RW", "#cmt");
        fill(rows[49], "<PERS_RegDayVal>", "RW", "#cmt");
    }
    // The request holds only a code for the correction; the table turns it into the text to print.
    fill(rows[50], "<PERS_TimeCorr>", "RW", tableAt(kxConstants::kxTimeCorrectionValues, in.TimeCorrection));
    if (userDefined)
        fill(rows[51], "<PERS_AyanamsaName>", "RW", "User Defined[" + userText(in.AyanamsaName) + "]");
    else
        fill(rows[51], "<PERS_AyanamsaName>", "CM", "");
    return rows;
}

// Five general rows, three for each of bodies 1 to 10 and two for body 11 make 37. The rows of
// ReportLog follow from position 37, so the caller gets 55 in all.
Vendral::Rows Vendral::PrepareHeader() {
    const VendralInput& in = input();
    // One position serves all three font lookups below, which keeps name and sizes of the same
    // language together.
    const int language = KxListText::ElementInArray(kHeaderLanguages, in.ReportLanguage, false);

    Rows rows(37);
    fill(rows[0], "[HEDR_ChartStyle]", "RW", tableAt(kChartDrawing, in.ChartStyle));
    fill(rows[1], "<HEDR_FontName>", "RW", tableAt(kFontName, language));
    fill(rows[2], "<HEDR_FontSize>", "RW", tableAt(kFontSize, language));
    fill(rows[3], "<HEDR_FontStyleBold>", "RW", in.ReportLanguage == "BEN" ? "N" : "B");
    fill(rows[4], "<HEDR_ChartFontSize>", "RW", tableAt(kChartFontSize, language));

    // Per body: the degrees within its sign with its marks, its short name and (but Gulika) the
    // short name of its upagraha.
    int at = 5;
    // The running index must advance once per row, as the last body has no upagraha row. Body 1
    // takes rows 5 to 7, body 10 takes 32 to 34 and body 11 takes 35 and 36.
    for (int b = 1; b <= 11; ++b) {
        const std::string& n = kxConstants::kxPlanetName[b];
        const TkxPlanet p = engine().PlanetOf(b);
        // The remainder by 30 is the position within the sign: a longitude of 95.5 becomes 5.5
        // degrees. The marks are joined without a space.
        fill(rows[at++], "<HEDR_" + n + "Long>", "RW", KxDateText::getHMS(std::fmod(p.Longitude(), 30), 2) + dignityMarks(p));
        fill(rows[at++], "[HEDR_" + n + "Short]", "RC", indexed("rPlanetShort[", b));
        if (b <= 10)
            fill(rows[at++], "[HEDR_Upagraha" + std::to_string(b) + "Short]", "RC", indexed("rShortUpagraha[", b));
    }
    // One header section carries both prefixes.
    const Rows log = ReportLog();
    rows.insert(rows.end(), log.begin(), log.end());
    return rows;
}

// Repeats the birth record from the request, not from the engine's personal data; only the clock
// time and the month name go through the birth calendar. PrepareHeader appends these rows to its
// own, so the keys need their separate prefix.
Vendral::Rows Vendral::ReportLog() {
    const VendralInput& v = input();
    const Calendar c = birthCalendar(engine());
    // The calendar counts months from 0 and the name table from 1, so January reads entry 1.
    const std::string& month = tableAt(kxConstants::kxEnglishMonths, c.get(Calendar::MONTH) + 1);

    Rows rows(18);
    fill(rows[0], "<RPLG_ReportType>", "RW", "Horavel Lite");
    fill(rows[1], "<RPLG_TimeCorr>", "RW", "0");
    fill(rows[2], "<RPLG_ProdcutName>", "RW", "Horavel12.5");
    fill(rows[3], "<RPLG_ProdcutVersion>", "RW", ProgramVersion::getIntVersion());
    fill(rows[4], "<RPLG_ProdcutEdition>", "RW", "Standard");
    // Typed text goes through userText before it enters a raw row, here and in the rows below;
    // numbers and fixed texts do not need it.
    fill(rows[5], "<RPLG_Name>", "RW", userText(v.Name));
    fill(rows[6], "<RPLG_Gender>", "RW", userText(v.Gender));
    fill(rows[7], "<RPLG_ParentName>", "RW", userText(v.ParentsName));
    fill(rows[8], "<RPLG_BirthPlace>", "RW", userText(v.Place));
    fill(rows[9], "<RPLG_BirthLong>", "RW",
         std::to_string(v.LongDegree) + ":" + std::to_string(v.LongMinute) + " " + userText(v.LongDirection));
    fill(rows[10], "<RPLG_BirthLat>", "RW",
         std::to_string(v.LatDegree) + ":" + std::to_string(v.LatMinute) + " " + userText(v.LatDirection));
    fill(rows[11], "<RPLG_BirthTime>", "RW",
         std::to_string(clockHour12(c)) + ":" + std::to_string(c.get(Calendar::MINUTE)) + " ");
    // The English month name, also in the row whose key names a meridian.
    fill(rows[12], "<RPLG_BirthMerd>", "RW", month);
    fill(rows[13], "<RPLG_BirthDay>", "RW", std::to_string(v.BirthDay));
    fill(rows[14], "<RPLG_BirthMonth>", "RW", month);
    fill(rows[15], "<RPLG_BirthYear>", "RW", std::to_string(v.BirthYear));
    fill(rows[16], "<RPLG_TimeZone>", "RW",
         std::to_string(v.TimeZoneHour) + ":" + std::to_string(v.TimeZoneMin) + " " + userText(v.TimeZoneDir));
    fill(rows[17], "<RPLG_ControlCode>", "RW", "RESERVED");
    return rows;
}

// Gives the times, day length and dates that depend on sunrise, with captions in rows 0 to 11 and
// values after them. The weekday is the exception: it sits among the captions, in row 7.
Vendral::Rows Vendral::sunRiseDetails() {
    IAstroSource& e = engine();
    const VendralInput& in = input();

    Rows rows(26);
    static const char* const kCaptions[12][2] = {
        {"[SUNR_Sunrise]", "rSunRise"},   {"[SUNR_Sunset]", "rSunSet"},
        {"[SUNR_Dinamana]", "rDinamana"}, {"[SUNR_Nazhika]", "rGhati"},
        {"[SUNR_Vinazhika]", "rVinazhika"}, {"[SUNR_LocalMeanTime]", "rLMT"},
        {"[SUNR_AstrologicalDayofBirth]", "rAstroDay"}, {"[SUNR_DayofWeek]", ""},
        {"[SUNR_DasaSystem]", "rDasaSystem"}, {"[SUNR_KalidinaSankhya]", "rKalidina"},
        {"[SUNR_Years]", "rYear"},        {"[SUNR_Days]", "rDay"}};
    for (int i = 0; i < 12; ++i) fill(rows[i], kCaptions[i][0], "RC", kCaptions[i][1]);
    // Must follow the loop, which writes the placeholder of this row and would otherwise overwrite
    // the weekday. The day is the astrological one, which can differ from the civil weekday for a
    // birth before sunrise.
    rows[7].Value = indexed("rWeekDay[", e.AstroDay()->astroDay());

    // Hour and minute are padded to two digits, so 18:05 prints as 06:05 with the half-day mark
    // after it.
    auto clockText = [](const Calendar& t) { return twoDigits(clockHour12(t)) + ":" + twoDigits(t.get(Calendar::MINUTE)) + " " + amPm(t); };
    fill(rows[12], "<SUNR_sunRiseVal>", "RW", clockText(e.AstroDay()->sunRiseTime()));
    fill(rows[13], "<SUNR_sunSetVal>", "RW", clockText(e.AstroDay()->sunSetTime()));
    fill(rows[14], "<SUNR_Hour>", "RW", std::to_string(e.AstroDay()->dayDurationHMS().h));
    fill(rows[15], "<SUNR_Minute>", "RW", std::to_string(e.AstroDay()->dayDurationHMS().m));

    // The day length in nazhikas of 24 minutes and vinazhikas of 24 seconds.
    const HMS day = e.AstroDay()->dayDurationHMS();
    // Only hours and minutes enter the sum. A day of 12 hours 10 minutes is 730 minutes, which is
    // 30 nazhikas with 10 minutes left, and those make 25 vinazhikas.
    const int minutes = 60 * day.h + day.m;
    fill(rows[16], "<SUNR_NazhikaVal>", "RW", std::to_string(minutes / 24));
    // Dividing by 24.0 keeps the fraction for Cint to round: one leftover minute is 2.5
    // vinazhikas. The largest remainder, 23 minutes, gives 57.5, so the result stays below a full
    // nazhika of 60.
    fill(rows[17], "<SUNR_VinazhikaVal>", "RW", std::to_string(KxDateText::Cint((minutes % 24) * 60 / 24.0)));
    fill(rows[18], "<SUNR_LMTVal>", "RW", KxDateText::getLMTString(e.NirayanaLongitudes().at(43)));
    fill(rows[19], "<SUNR_KalidinaVal>", "RW", std::to_string(e.AstroDay()->kalidinaSankhya()));
    // This is the year length held in the request, the field that applyLanguageSettings sets from
    // the language's settings.
    fill(rows[20], "<SUNR_DasaYearVal>", "RW", doubleToString(in.DasaBaseYear));
    fill(rows[21], "[SUNR_DasaValue]", "RC", "rVimshottari");

    // The regional date of the astrological day: a birth before sunrise belongs to the day before.
    Calendar astrological = birthCalendar(e);
    // The comparison is strict, so a birth exactly at sunrise keeps its date. With sunrise at
    // 06:12, a birth at 04:30 on the 10th is converted as the 9th. Only this local calendar is
    // moved.
    if (astrological.before(e.AstroDay()->sunRiseTime())) astrological.add(Calendar::DATE, -1);
    const RegionalDateParts r = regionalDateParts(regionalDate(astrological));
    // Without a regional date just the month row is commented out here; the year and day rows stay
    // raw rows with no text, unlike in PersonalDetails, where all of them carry the comment mark.
    if (r.present) {
        fill(rows[22], "<SUNR_RegYearVal>", "RW", r.p1);
        fill(rows[23], "[SUNR_RegMonVal]", "RC", indexed("rRegMonth[", r.month()));
        fill(rows[24], "<SUNR_RegDayVal>", "RW", " " + r.p3);
    } else {
        fill(rows[22], "<SUNR_RegYearVal>", "RW", "");
        fill(rows[23], "[SUNR_RegMonVal]", "CM", "rBlank");
        fill(rows[24], "<SUNR_RegDayVal>", "RW", "");
    }
    fill(rows[25], "<SUNR_TimeCorr>", "RW", tableAt(kxConstants::kxTimeCorrectionValues, in.TimeCorrection));
    return rows;
}

}  // namespace hv
