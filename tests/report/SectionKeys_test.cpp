// Every row key, resource key and text-block pointer that the report sections ask for, listed by
// section. The sections run over a spread of charts to prove that they ask for exactly what
// their lists hold; the English data set's checklists (data/checklists/) are then held against
// the lists, so the data set can prove that it has every text and that each section's template
// holds each of its keys.
//
// A section is added as one SectionKeys entry of a listing function below; keys that take an
// index are written as ranges.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "foundation/JavaText.h"
#include "foundation/kxConstants.h"
#include "report/Horavel.h"
#include "tests/report/SectionRowsExpect.h"

namespace hv {
namespace {

using testing::ScriptedAstroSource;
using testing::ScriptedChart;
using Keys = std::vector<std::string>;

// One further run of a section: its request, chart and "now".
struct SectionCase {
    // Handed to the Vendral constructor as the request; sampleCase fills it from the sample
    // request and lets its caller change fields such as Gender or ReportLanguage.
    VendralInput in;
    // Passed through ScriptedAstroSource::factory, so the section reads its astronomy from this
    // chart and not from a calculation.
    std::shared_ptr<ScriptedChart> chart;
    // Given to fixedClock for the run, so a section that depends on today's date or on the
    // person's age gives the same rows whenever the test is run.
    Calendar now;
};

// One section's contract. The first test compares the first three key lists with what the section
// really asks for, in both directions, so a key too many fails just as a missing one does. Many
// entries below are filled by position, so the order of the fields must stay as it is; the fields
// with a default may be left off the end.
struct SectionKeys {
    // Passed to Vendral::hasSection and callSection, so it must match the operation's name
    // exactly. It has to be unique over both listings, because a second entry of the same name
    // fails the first test.
    std::string section;       // the section operation of Vendral
    // Must equal what Horavel::templateKeyOf gives for the section's step. Two sections may share
    // one template, as PrepareHeader and ReportLog do with HEADER.
    std::string templateName;  // the template section that its rows fill
    // Compared letter for letter, brackets included, with the Key of each returned row. Order and
    // repeats do not matter, because both sides are turned into sets first.
    Keys rowKeys;
    // Compared after trimming and upper-casing, so rWeekday[1] and rWeekDay[1] count as one key
    // here.
    Keys resourceKeys;
    // For example JOTHID.DAT, a tab, then THIDHI1. This is the form in which collect joins a row's
    // Ref and Value, and the form of a line in the pointer checklist, so the same string serves
    // both tests. Letter case counts.
    Keys pointers;        // data file (in the language folder) and pointer, joined by a tab
    // Checked just for being present in the template checklist. The keys inside these sections are
    // not compared with anything, as no listed row fills them.
    Keys templates = {};  // further template sections that it reads
    // What the section's text composer looks up itself (not through rows): checked against the
    // checklists only.
    Keys composerResources = {};
    // Same file, tab, pointer form as the pointers above. A key that the rows ask for belongs in
    // the lists above instead, since nothing here is compared with a run of the section.
    Keys composerPointers = {};
    // Further cases, each with its own clock, for what the common spread does not reach (other
    // languages, dates and ages, every dasa lord, every sign of Mars).
    std::function<std::vector<SectionCase>()> extraCases = {};
};

// Joins the lists in the order given and keeps repeats. The repeats vanish in the sets of the
// first test, but a repeated key that a checklist lacks would be reported once for each time it is
// listed.
Keys keys(std::initializer_list<Keys> parts) {
    Keys out;
    for (const Keys& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}
// "rZodiac[", 1, 12: rZodiac[1] to rZodiac[12].
Keys range(const std::string& key, int first, int last) {
    // The caller's text must already hold the opening bracket; just the closing one is added. That
    // lets it build row keys as well: "[LOHO_Num", 1, 12 gives [LOHO_Num1] to [LOHO_Num12]. Both
    // ends are included, so 10, 10 gives one key, and a first above last gives none.
    Keys out;
    for (int i = first; i <= last; ++i) out.push_back(key + std::to_string(i) + "]");
    return out;
}
// Puts the file name and a tab before each name: JOBORN.MAT with STAR1 to STAR27 gives 27 pointers
// into that one file. A section that reads a male and a female file needs one call for each.
Keys pointers(const std::string& file, const Keys& names) {
    Keys out;
    for (const std::string& n : names) out.push_back(file + "\t" + n);
    return out;
}
// The bare counterpart of range: no bracket is added and numbers are not padded, so "THIDHI", 1,
// 16 gives THIDHI1 to THIDHI16. Pointers with two-digit numbers, such as those of PredHouse1, are
// built separately.
Keys numbered(const std::string& prefix, int first, int last) {
    Keys out;
    for (int i = first; i <= last; ++i) out.push_back(prefix + std::to_string(i));
    return out;
}
// A key built from each body name of entries first to last: "<HEDR_", "Long>" gives <HEDR_MoonLong>...
Keys perBody(const std::string& before, const std::string& after, int first = 1, int last = 11) {
    // The names come from kxPlanetName, counted from 1. The defaults take eleven bodies; tables
    // that cover just the first seven pass 1, 7. No bracket is added, so before and after must
    // bring their own, and two empty strings give the plain names.
    Keys out;
    for (int b = first; b <= last; ++b) out.push_back(before + kxConstants::kxPlanetName[b] + after);
    return out;
}

// --- Birth details, header, sunrise, panchanga, stars, analysis summary, charts and positions ---

std::vector<SectionKeys> birthToChartSections() {
    // These eighteen rows are used twice: on their own for ReportLog, and joined to the header
    // rows for PrepareHeader, which returns them too. Row keys are compared letter for letter, so
    // the spelling must follow the keys that the section emits, not the dictionary.
    const Keys reportLogRows{"<RPLG_ReportType>", "<RPLG_TimeCorr>",    "<RPLG_ProdcutName>", "<RPLG_ProdcutVersion>",
                             "<RPLG_ProdcutEdition>", "<RPLG_Name>",     "<RPLG_Gender>",      "<RPLG_ParentName>",
                             "<RPLG_BirthPlace>", "<RPLG_BirthLong>",    "<RPLG_BirthLat>",    "<RPLG_BirthTime>",
                             "<RPLG_BirthMerd>",  "<RPLG_BirthDay>",     "<RPLG_BirthMonth>",  "<RPLG_BirthYear>",
                             "<RPLG_TimeZone>",   "<RPLG_ControlCode>"};
    // Just the fixed rows; the loop below adds those that depend on a body or an upagraha, which
    // is why this list is not const.
    Keys headerRows{"[HEDR_ChartStyle]", "<HEDR_FontName>", "<HEDR_FontSize>", "<HEDR_FontStyleBold>",
                    "<HEDR_ChartFontSize>"};
    // Gives two rows for each of eleven bodies and one for each of ten upagrahas. With the five
    // fixed rows that makes 5 + 22 + 10 = 37, and 55 once the report log rows are joined on.
    for (int b = 1; b <= 11; ++b) {
        headerRows.push_back("<HEDR_" + kxConstants::kxPlanetName[b] + "Long>");
        headerRows.push_back("[HEDR_" + kxConstants::kxPlanetName[b] + "Short]");
        // The upagrahas stop at ten while the bodies go on to eleven, in step with the resource
        // ranges rShortUpagraha 1 to 10 and rPlanetShort 1 to 11 in the PrepareHeader entry.
        if (b <= 10) headerRows.push_back("[HEDR_Upagraha" + std::to_string(b) + "Short]");
    }
    // The eight captions of the table. The cells are added below, and their keys differ from the
    // captions by the body name: [ASUM_Combustion] is a caption, [ASUM_MoonCombustion] a cell.
    Keys summaryRows{"[ASUM_NetEffectHdr]", "[ASUM_Planet]", "[ASUM_Exaltation]", "[ASUM_Combustion]",
                     "[ASUM_GrahaYuddhWrd]", "[ASUM_Retrograde]", "[ASUM_BaladiAvastha]", "[ASUM_Debilitation]"};
    // Six columns for seven bodies give 42 cells, so the section has 50 rows with its captions.
    // Each column text ends in its own bracket because perBody adds none.
    for (const char* column : {"ShortCaption]", "ExaltationDebilitation]", "Combustion]", "GrahaYuddh]", "Retrograde]",
                               "BaladiAvastha]"})
        summaryRows = keys({summaryRows, perBody("[ASUM_", column, 1, 7)});
    // Eighteen captions. With the 30 rows from the loop and the 14 written out after it, the
    // section has 62 row keys.
    Keys starLordRows{"[SLOD_Heading]", "[SLOD_Planet]", "[SLOD_Star]",   "[SLOD_StarLord]", "[SLOD_Sub]",
                      "[SLOD_Subsub]",  "[SLOD_Lagnam]", "[SLOD_Chandra]", "[SLOD_Surya]",    "[SLOD_Budha]",
                      "[SLOD_Shukra]",  "[SLOD_Kuja]",   "[SLOD_Guru]",    "[SLOD_Sani]",     "[SLOD_Rahu]",
                      "[SLOD_Ketu]",    "[SLOD_Maandi]", "[SLOD_Lord]"};
    // The short body names here are not those of kxPlanetName, so perBody cannot build these keys.
    // Ketu is left out of the loop because its three lord keys do not share one stem; they are
    // written out below.
    for (const char* body : {"Lag", "Moon", "Sun", "Mer", "Ven", "Mars", "Jup", "Sat", "Rahu", "Gul"})
        for (const char* part : {"Lord>", "SubLord>", "SubSubLord>"}) starLordRows.push_back(std::string("<SLOD_") + body + part);
    // The star rows also break the pattern: Venus is VenusStar here but VenLord in the loop, and
    // Ketu is Ket in two keys and Ketu in the two others. A loop over either set of stems would
    // list keys that no row has.
    starLordRows = keys({starLordRows,
                         {"<SLOD_LagStar>", "<SLOD_MoonStar>", "<SLOD_SunStar>", "<SLOD_MerStar>", "<SLOD_VenusStar>",
                          "<SLOD_MarsStar>", "<SLOD_JupStar>", "<SLOD_SatStar>", "<SLOD_RahuStar>", "<SLOD_KetStar>",
                          "<SLOD_GulStar>", "<SLOD_KetLord>", "<SLOD_KetuSubLord>", "<SLOD_KetuSubSubLord>"}});
    // One caption and three rows for each of eleven bodies, 34 in all. Two of the three are
    // numbered by the body's index and the third uses its name, so the index and kxPlanetName must
    // stay in step.
    Keys chakraRows{"[SDCK_SudarshanaChakraCaption]"};
    for (int b = 1; b <= 11; ++b) {
        chakraRows.push_back("[SDCK_Planet" + std::to_string(b) + "]");
        chakraRows.push_back("[SDCK_Planet" + std::to_string(b) + "Short]");
        chakraRows.push_back("<SDCK_" + kxConstants::kxPlanetName[b] + "Rasi>");
    }
    // Ranges shared by several entries. A section that uses fewer planets states its own range,
    // because a listed key that is never asked for fails the test.
    const Keys zodiac = range("rZodiac[", 1, 12), planets = range("rPlanet[", 1, 9), stars = range("rStar[", 1, 27);

    // The entries are given by position: section, template, row keys, resource keys, pointers,
    // then further templates. An empty list is a claim too: with {} for the pointers, the section
    // fails as soon as one row asks for a pointer. Gaps in a list work the same way:
    // PersonalDetails leaves out rAyanamsa[4] although the spread runs settings 0 to 5, so a
    // request for it would be reported as unlisted.
    return {
        {"PersonalDetails", "PERSONALDATA",
         {"[PERS_Name]", "[PERS_Sex]", "[PERS_DateofBirth]", "[PERS_Month]", "[PERS_TimeofBirth]", "[PERS_TimeZone]",
          "[PERS_Latitude]", "[PERS_Ayanamsa]", "[PERS_Deg]", "[PERS_Min]", "[PERS_Sec]", "[PERS_BirthStar]",
          "[PERS_StarPada]", "[PERS_BirthRasi]", "[PERS_RasiLord]", "[PERS_Lagna]", "[PERS_LagnaLord]", "[PERS_Thidhi]",
          "[PERS_PlaceofBirth]", "[PERS_Gender]", "[PERS_MonthVal]", "[PERS_Longitude]", "[PERS_weekday]",
          "[PERS_TimeZondeDir]", "[PERS_LatitudeDir]", "[PERS_LongitudeDir]", "[PERS_LagnaValue]",
          "[PERS_LagnaLordValue]", "[PERS_RasiValue]", "[PERS_RasiLordValue]", "[PERS_AyanamsaVal]", "[PERS_StarValue]",
          "[PERS_Thidhivalue]", "[PERS_Paksha]", "<PERS_DayVal>", "<PERS_YearVal>", "<PERS_TimeVal>",
          "<PERS_TimeZoneVal>", "<PERS_PlaceVal>", "<PERS_LongVal>", "<PERS_LatVal>", "<PERS_ADeg>", "<PERS_AMin>",
          "<PERS_ASec>", "<PERS_StarPadaVal>", "[PERS_RegDateofBirth]", "<PERS_NameVal>", "<PERS_RegYearVal>",
          "[PERS_RegMonVal]", "<PERS_RegDayVal>", "<PERS_TimeCorr>", "<PERS_AyanamsaName>"},
         keys({{"rName", "rSex", "rBirthDate", "rMonth", "rBirthTime", "rTimeZone", "rLatitude", "rAyanamsa", "rDeg",
                "rMin", "rSec", "rBirthStar", "rStarPada", "rBirthRasi", "rRasiLord", "rLagna", "rLagnaLord", "rThidhi",
                "rPlaceBirth", "rMale", "rFemale", "rLongitude", "rEastGreen", "rWestGreen", "rNorth", "rSouth", "rEast",
                "rWest", "rSuklaPaksha", "rKrishnaPaksha", "rRegionalDate", "rAyanamsa[0]", "rAyanamsa[1]",
                "rAyanamsa[2]", "rAyanamsa[3]", "rAyanamsa[5]"},
               range("rMonth[", 1, 12), range("rWeekday[", 1, 7), zodiac, range("rPlanet[", 1, 7), stars,
               range("rThithi[", 1, 16), range("rRegMonth[", 1, 12)}),
         {}},
        {"PrepareHeader", "HEADER", keys({headerRows, reportLogRows}),
         keys({range("rPlanetShort[", 1, 11), range("rShortUpagraha[", 1, 10)}), {}},
        {"ReportLog", "HEADER", reportLogRows, {}, {}},
        {"sunRiseDetails", "SUNRISEKALIDINA",
         {"[SUNR_Sunrise]", "[SUNR_Sunset]", "[SUNR_Dinamana]", "[SUNR_Nazhika]", "[SUNR_Vinazhika]",
          "[SUNR_LocalMeanTime]", "[SUNR_AstrologicalDayofBirth]", "[SUNR_DayofWeek]", "[SUNR_DasaSystem]",
          "[SUNR_KalidinaSankhya]", "[SUNR_Years]", "[SUNR_Days]", "<SUNR_sunRiseVal>", "<SUNR_sunSetVal>",
          "<SUNR_Hour>", "<SUNR_Minute>", "<SUNR_NazhikaVal>", "<SUNR_VinazhikaVal>", "<SUNR_LMTVal>",
          "<SUNR_KalidinaVal>", "<SUNR_DasaYearVal>", "[SUNR_DasaValue]", "<SUNR_RegYearVal>", "[SUNR_RegMonVal]",
          "<SUNR_RegDayVal>", "<SUNR_TimeCorr>"},
         keys({{"rSunRise", "rSunSet", "rDinamana", "rGhati", "rVinazhika", "rLMT", "rAstroDay", "rDasaSystem",
                "rKalidina", "rYear", "rDay", "rVimshottari"},
               range("rWeekDay[", 1, 7), range("rRegMonth[", 1, 12)}),
         {}},
        {"PanchangaPredictionBirthStar", "PREDBIRTHSTAR", {"[PANJ_StarCaption]", "<PANJ_StarVal>", "[PANJ_StarText]"},
         keys({{"rBirthStar"}, stars}),
         keys({pointers("JOBORN.MAT", numbered("STAR", 1, 27)), pointers("JOBORN.FAT", numbered("STAR", 1, 27))})},
        {"PanchangaPredictionDayOfWeek", "PREDDAYOFWEEK",
         {"[PANJ_WeekDayCaption]", "<PANJ_WeekDayVal>", "[PANJ_WeekDayText]", "<PANJ_AsterixDesc>"},
         keys({{"rWeekDay", "rAsterixDescAstroDay"}, range("rWeekDay[", 1, 7)}),
         pointers("JOGBIT.DAT", range("KXPOINTER-DAY[", 1, 7))},
        {"PanchangaPredictionKarana", "PREDKARANA", {"[PANJ_KaranamCaption]", "<PANJ_KaranamVal>", "[PANJ_KaranaText]"},
         keys({{"rKaranam"}, range("rKarana[", 1, 11)}), pointers("JOGBIT.DAT", range("KXPOINTER-KARANA[", 1, 11))},
        {"PanchangaPredictionNithya", "PREDNITHYA",
         {"[PANJ_NithyaYogaCaption]", "<PANJ_NithyaYogaVal>", "[PANJ_NithyaYogaText]"},
         keys({{"rNithyaYoga"}, range("rNithyaYoga[", 1, 27)}), pointers("JONITH.DAT", numbered("NITHYA", 1, 27))},
        {"PanchangaPredictionThidhi", "PREDTHIDHI", {"[PANJ_ThidhiCaption]", "<PANJ_ThithiVal>", "[PANJ_TithiText]"},
         keys({{"rThidhi"}, range("rThithi[", 1, 16)}), pointers("JOTHID.DAT", numbered("THIDHI", 1, 16))},
        {"PanchangaPredictions", "PANCHANGAPREDICTIONS",
         {"[PANJ_NameCaption]", "<PANJ_NameVal>", "<PANJ_GenderVal>", "[PANJ_PanchangaPredictionsCaption]",
          "[PANJ_OmSriText]", "[PANJ_PanchangaIntro1Text]", "[PANJ_PanchangaIntro2Text]", "[PANJ_PanchangaIntro3Text]"},
         keys({{"rName", "rMale", "rFemale", "rPanchangaPredictions", "rSree", "rPanchangaIntro1", "rPanchangaIntro2",
                "rPanchangaIntro3", "rDakshinayana", "rUttarayana", "rAstroDay", "rGhati", "rVinazhika", "rAfterSunset",
                "rAfterSunrise", "rSuklaPaksha", "rKrishnaPaksha", "rBegining", "rMiddle", "rEnding", "rBoy", "rGirl"},
               zodiac, range("rMonth[", 1, 12), range("rWeekDay[", 1, 7), range("rPosition[", 1, 4), stars,
               range("rThithi[", 1, 16), range("rKarana[", 1, 11), range("rNithyaYoga[", 1, 27)}),
         {},
         {"STYLE-BOLD-ENG"}},
        {"StarQualities", "STARQUALITIES",
         {"[STRQ_StarLordCaption]", "[STRQ_GanamCaption]", "[STRQ_YoniCaption]", "[STRQ_AnimalCaption]",
          "[STRQ_BirdCaption]", "[STRQ_TreeCaption]", "[STRQ_ChandraAvasthaCaption]", "[STRQ_ChandraVelaCaption]",
          "[STRQ_ChandraKriyaCaption]", "[STRQ_DagdaRasiCaption]", "[STRQ_KaranamCaption]", "[STRQ_NithyaYogaCaption]",
          "[STRQ_SunRasiCaption]", "[STRQ_StarPositionCaption]", "[STRQ_AngadityanCaption]", "[STRQ_ZodiacSignCaption]",
          "<STRQ_StarLordval>", "<STRQ_Ganamval>", "<STRQ_Yonival>", "<STRQ_Animalval>", "<STRQ_Birdval>",
          "<STRQ_Treeval>", "<STRQ_ChandraAvasthaval>", "<STRQ_ChandraVelaval>", "<STRQ_ChandraKriyaval>",
          "<STRQ_DagdaRasival>", "<STRQ_Karanamval>", "<STRQ_NithyaYogaval>", "<STRQ_SunRasival>",
          "<STRQ_StarPositionval>", "<STRQ_Angadityanval>", "<STRQ_ZodiacSignval>"},
         keys({{"rStarLord", "rGanam", "rYoni", "rAnimal", "rBird", "rTree", "rChandraAvastha", "rChandraVela",
                "rChandraKriya", "rDagdaRasi", "rKaranam", "rNithyaYoga", "rSunRasi", "rStarPosition", "rAngadityan", "rNo"},
               planets, range("rGana[", 1, 27), range("rYoni[", 1, 27), range("rAnimal[", 1, 27), range("rBird[", 1, 27),
               range("rTree[", 1, 27), zodiac, range("rKarana[", 1, 11), range("rNithyaYoga[", 1, 27), stars,
               range("rAngadityan[", 1, 5)}),
         {}},
        {"StarPariharam", "STARPARIHARAM", {"[SREM_HEADING]", "[SREM_INTFULLSTAR]", "[SREM_TEMPTATION]"},
         {"rStarPariharam"}, pointers("JOSPAR.DAT", range("KXPOINTER-INTRO-FULLSTAR[", 1, 27))},
        {"Analysis", "ANALYSIS", {"[ANLS_AnalPlDisp]"}, {"rAnalPlDisp"}, {}},
        {"AnalysisSummary", "ANALYSISSUMMARY", summaryRows,
         keys({{"rNetEffectHdr", "rPlanet", "rExaltation", "rCombustion", "rGrahaYuddhWrd", "rRetrograde",
                "rBaladiAvastha", "rDebilitation", "rExalted", "rDebilitated", "rBlank", "rCombust", "rWinner", "rLoser",
                "rMritavastha", "rBalavastha", "rKumaravastha", "rYuvavastha", "rVridhavastha"},
               range("rPlanetShort[", 1, 7)}),
         {}},
        {"NirayanaLongitudes", "NIRAYANALONGITUDES",
         {"[NLNG_NirayanaLongitude]", "[NLNG_NirayanaDesc]", "[NLNG_AyanamsaCalc]", "[NLNG_Deg]", "[NLNG_Min]",
          "[NLNG_Sec]", "[NLNG_Planet]", "[NLNG_Longitude]", "[NLNG_Rasi]", "[NLNG_LongInRasi]", "[NLNG_Star]",
          "[NLNG_Pada]", "[NLNG_DegMinSec]", "<AyanamsaType>", "<AyanamsaName>", "<AyanamsaDeg>", "<AyanamsaMin>",
          "<AyanamsaSec>", "[NLNG_TEMPTATION]"},
         keys({{"rNirayanHeader", "rNirayanExpl", "rNirayanAyan", "rDeg", "rMin", "rSec", "rPlanet", "rLongitude", "rRasi",
                "rLongInRasi", "rStar", "rPada", "rDegMinSec"},
               range("rAyanamsa[", 0, 5)}),
         {}},
        {"SayanaLongitudes", "SAYANALONGITUDES",
         {"[SLNG_SayanaLongitude]", "[SLNG_SayanaDesc]", "[SLNG_ZodiacDesc]", "[SLNG_Planet]", "[SLNG_Longitude]",
          "[SLNG_DegMinSec]", "[SLNG_Lagnam]", "[SLNG_Moon]", "[SLNG_Sun]", "[SLNG_Mercury]", "[SLNG_Venus]",
          "[SLNG_Mars]", "[SLNG_Jupiter]", "[SLNG_Saturn]", "[SLNG_Uranus]", "[SLNG_Neptune]", "[SLNG_Pluto]",
          "[SLNG_Node]", "[SLNG_NirayanaDesc]", "<ZodiacValue>", "<LagVal>", "<MoonVal>", "<SunVal>", "<MerVal>",
          "<VenVal>", "<MarVal>", "<JupVal>", "<SatVal>", "<UraVal>", "<NepVal>", "<PluVal>", "<NodVal>",
          "[SLNG_LagRetro]", "[SLNG_MoonRetro]", "[SLNG_SunRetro]", "[SLNG_MerRetro]", "[SLNG_VenRetro]",
          "[SLNG_MarRetro]", "[SLNG_JupRetro]", "[SLNG_SatRetro]", "[SLNG_UraRetro]", "[SLNG_NepRetro]",
          "[SLNG_PluRetro]", "[SLNG_NodRetro]"},
         keys({{"rSayanaHeader", "rSayanaExpl", "rZodiacAsPer", "rPlanet", "rLongitude", "rDegMinSec", "rNirayanTrail",
                "rRetro", "rBlank"},
               range("rPlanet[", 1, 7), range("rPlanet[", 10, 10), range("rPlanet[", 12, 15), range("rSunSign[", 1, 12)}),
         {}},
        {"RasiNavamsaCharts", "RASINAVAMSACHARTS",
         {"[RCNC_Star]", "<RCNC_DateVal>", "[RCNC_Month]", "<RCNC_YearVal>", "<RCNC_TimeVal>", "[RCNC_RasiCaption]",
          "[RCNC_LongitudeCaption]", "<RCNC_LongitudeVal>", "[RCNC_LatitudeCaption]", "<RCNC_LatitudeVal>",
          "<RCNC_moonrasi>", "<RCNC_sunrasi>", "<RCNC_mercuryrasi>", "<RCNC_venusrasi>", "<RCNC_marsrasi>",
          "<RCNC_jupiterrasi>", "<RCNC_saturnrasi>", "<RCNC_rahurasi>", "<RCNC_keturasi>", "<RCNC_lagnarasi>",
          "<RCNC_gulikarasi>", "[RCNC_DasaBalBirthCaption]", "[RCNC_DasaPanet]", "<RCNC_Dasayears>",
          "[RCNC_YearsCaption]", "<RCNC_Dasamonths>", "[RCNC_MonthsCaption]", "<RCNC_Dasadays>", "[RCNC_DaysCaption]",
          "[RCNC_RasiTitleCaption]", "[RCNC_LongitudeDir]", "[RCNC_LatitudeDir]"},
         keys({{"rRasi", "rLongitude", "rLatitude", "rDasaBalBirth", "rYear", "rMonth", "rDay", "rBlank", "rEast", "rWest",
                "rNorth", "rSouth"},
               stars,
               range("rMonth[", 1, 12), planets}),
         {}},
        {"BhavaChart", "BHAVACHART",
         keys({{"[BHVC_BhavaChartCaption]", "[BHVC_BhavaChartTitleCaption]"}, perBody("<BHVC_", "Val>")}),
         {"rBhavaChart", "rBlank"}, {}},
        {"StarSubLord", "STARLORDS", starLordRows,
         keys({{"rStarLordHeader", "rPlanet", "rStar", "rStarLord", "rSubLord1", "rSubSubLord1", "rSubLord2"}, stars,
               range("rPlanet[", 1, 11)}),
         {}},
        {"SudarshanaChakra", "SUDARSHANACHAKRA", chakraRows,
         keys({{"rSudarshanaChakra"}, range("rPlanet[", 1, 11), range("rPlanetShort[", 1, 11)}), {}},
    };
}

// --- End of the birth-detail-to-chart listing ------------------------------------------------

// --- Dasa sections, relationships, doshas, yogas, predictions, ashtakavarga and transit ------

// A case over the sample chart, changed by `adjust`, at 1 June 2026.
SectionCase sampleCase(const std::function<void(VendralInput&, ScriptedChart&)>& adjust,
                       const Calendar& now = Calendar(2026, Calendar::JUNE, 1)) {
    // Starts from the sample request and chart, so a case needs to state just what differs from
    // them. Calendar months count from 0, hence the named constant in the default date.
    SectionCase c{test::sampleRequest(), test::sampleChart(), now};
    // The chart is changed through the pointer that the case keeps, and the request in place, so
    // both changes are there when the section runs.
    adjust(c.in, *c.chart);
    return c;
}

// Entries that need extra cases or composer keys name their fields, so they can pass over the ones
// between; the short ones stay positional. Named fields must follow the order of their declaration
// in SectionKeys. The lists that several entries share, or that need a loop, are built first.
std::vector<SectionKeys> dasaToTransitSections() {
    const Keys zodiac = range("rZodiac[", 1, 12), stars = range("rStar[", 1, 27), planets = range("rPlanet[", 1, 9);
    // seven is for sections that leave out the nodes; positions are the ordinals by which houses
    // are named in the texts.
    const Keys seven = range("rPlanet[", 1, 7), positions = range("rPosition[", 1, 12);
    // With nothing before or after, perBody gives the seven plain body names, which the friendship
    // tables combine in pairs.
    const Keys names = perBody("", "", 1, 7);

    // One list for each friendship table: permanent, temporary and fivefold, in the order of the
    // prefixes. The entries below pick them by index, so the two orders must agree.
    Keys friendship[3];
    const char* const prefixes[3] = {"[PERM_", "[TEMP_", "[FIVE_"};
    for (int t = 0; t < 3; ++t)
        for (const std::string& j : names) {
            // The caption of the body's line; the seven cells of that line follow. Each table thus
            // has 7 + 49 = 56 of these keys.
            friendship[t].push_back(prefixes[t] + j + "ShortCaption]");
            // A body paired with itself is included: the rows hold a cell such as [PERM_MoonMoon]
            // as well, so skipping j equal to k would leave seven keys unlisted.
            for (const std::string& k : names) friendship[t].push_back(prefixes[t] + j + k + "]");
        }
    // The two aspect sections and the conjunction section share one layout of 16 rows: a header, a
    // closing word, then a planet and a list for each of seven bodies. For "[PTHA_" and "Aspect"
    // that gives [PTHA_Header], [PTHA_Aspect], [PTHA_Planet1], [PTHA_List1] and so on.
    auto aspectRows = [](const std::string& x, const std::string& closing) {
        Keys rows{x + "Header]", x + closing + "]"};
        for (int i = 1; i <= 7; ++i) {
            rows.push_back(x + "Planet" + std::to_string(i) + "]");
            rows.push_back(x + "List" + std::to_string(i) + "]");
        }
        return rows;
    };
    // The Moon and the Sun, bodies 1 and 2, rule one sign each and so have a single lordship row.
    // Bodies 3 to 7 rule two and have two rows, numbered body then place: [BAMP_Lordship31] and
    // [BAMP_Lordship32] for body 3. That makes 2 + 10 = 12 keys.
    Keys lordshipRows = {"[BAMP_Lordship1]", "[BAMP_Lordship2]"};
    for (int j = 3; j <= 7; ++j)
        for (int n = 1; n <= 2; ++n) lordshipRows.push_back("[BAMP_Lordship" + std::to_string(j) + std::to_string(n) + "]");

    // The eleven rows common to the three Kuja sections, differing just in the prefix: KUJA for
    // the plain check, KUJS for both special ones. Each entry adds the rows that are its own.
    auto kujaRows = [](const std::string& p) {
        return Keys{"[" + p + "_KujaDoshaCheck]", "[" + p + "_KujaExpl1]",          "[" + p + "_KujaExpl2]",
                    "[" + p + "_KujaExpl3]",      "[" + p + "_KujaExpl4]",          "[" + p + "_KujaExpl5]",
                    "[" + p + "_KujaResultCaption]", "[" + p + "_KujaHouse]",       "[" + p + "_KujaDoshaStatus]",
                    "[" + p + "_KujaDoshaNullified]", "[" + p + "_KujaDoshaResult]"};
    };
    // Shared by the three Kuja sections. Since the comparison is exact, each of them must ask for
    // the whole list over its cases; the rarer texts, such as those for Jupiter, Venus and
    // Ruchaka, are the reason for the last three cases of kujaCases.
    const Keys kujaResources = keys({{"rKujaDoshaCheck", "rKujaExpl1", "rKujaExpl2", "rKujaExpl3", "rKujaExpl4",
                                      "rKujaExpl5", "rKujaResult", "rKujaHouse", "rKujaDoshaPrs1", "rKujaDoshaPrs2",
                                      "rKujaDoshaAbs", "rBlank", "rKujaRuchaka", "rKujaNullAsin", "rKujaCancAsin",
                                      "rKujaConjJup", "rKujaConjVen", "rKujaSeen", "rKujaNotSeen"},
                                     positions, zodiac});
    // Kept as text because the numbers are just joined to key names. The same six houses serve the
    // Kuja explanations, the remedy intros and the Rahu and Ketu texts.
    const Keys doshaHouses{"1", "2", "4", "7", "8", "12"};
    // Begins with the general explanation and the text for no dosha; the loop adds one pointer for
    // each dosha house, eight in all.
    Keys kujaExplanations = pointers("JOKDOS.DAT", {"KUJADOSHAEXPLENATION", "NOKUJADOSHAM"});
    Keys remedyIntros;
    for (const std::string& h : doshaHouses) {
        kujaExplanations.push_back("JOKDOS.DAT\tKUJADOSHAM" + h);
        remedyIntros.push_back("rKujaDoshaRemediesIntro" + h);
    }
    // The remedies by house group and ascendant; where the sign rule cancels every dosha of the
    // group (a first-house group with the ascendant in Leo, ...), none is asked.
    const std::set<std::string> cancelled{"1/5", "4/5", "4/10", "12/3", "12/8"};
    // Two fixed pointers, then four groups times twelve ascendants less the five cancelled pairs:
    // 2 + 48 - 5 = 45. A pair is written group/ascendant, so 1/5 is the first-house group with Leo
    // rising, and KUJAREMEDY1/5 must stay off the list because no case asks for it.
    Keys kujaRemedies = pointers("JOKPAR.DAT", {"KUJADOSHAREMEDIES", "NOREMEDIES"});
    for (const char* r : {"1", "4", "7", "12"})
        for (int l = 1; l <= 12; ++l)
            if (!cancelled.count(std::string(r) + "/" + std::to_string(l)))
                kujaRemedies.push_back("JOKPAR.DAT\tKUJAREMEDY" + std::string(r) + "/" + std::to_string(l));
    // Every ascendant with Mars in every sign, Jupiter and Venus apart; then Mars with Jupiter,
    // with Venus and with the Ruchaka yoga in the first house.
    auto kujaCases = [] {
        // Builds 12 x 12 + 3 = 147 cases. The full grid is needed because the house of Mars
        // follows from its sign and the ascendant together, and the remedy pointers depend on
        // both. The three Kuja sections each run all of them.
        std::vector<SectionCase> out;
        for (int l = 1; l <= 12; ++l)
            for (int m = 1; m <= 12; ++m)
                out.push_back(sampleCase([l, m](VendralInput&, ScriptedChart& c) {
                    // Body 10 is the ascendant, 5 Mars, 6 Jupiter and 4 Venus. The ascendant is
                    // placed before the two inHouse calls because houses are counted from it.
                    c.place(10, l);
                    c.place(5, m);
                    c.inHouse(6, 6);
                    c.inHouse(4, 11);
                }));
        // The number names the body that joins Mars: 6 Jupiter, 4 Venus, and 0 for neither, which
        // gives the Ruchaka case.
        for (int with : {6, 4, 0})
            out.push_back(sampleCase([with](VendralInput& in, ScriptedChart& c) {
                // The three cases run in another report language than the grid, which keeps the
                // sample request's own.
                in.ReportLanguage = "MAL";
                c.place(10, 3);
                c.place(5, 3);
                c.inHouse(6, 6);
                c.inHouse(4, 11);
                // Comes after the inHouse calls so that it overrides them: with 6, Jupiter leaves
                // the sixth house and joins Mars in sign 3, which is also the ascendant's sign and
                // so the first house.
                if (with) c.place(with, 3);
                // True just in the third case. The yoga is a flag of the scripted chart and is not
                // worked out from the position of Mars.
                c.ruchaka = with == 0;
            }));
        return out;
    };

    // Index 0 is for Rahu and 1 for Ketu, each with the six dosha houses. For the other six houses
    // the section asks for its "no dosha" text, which is listed in its entry.
    Keys nodeHouses[2];
    for (const std::string& h : doshaHouses) {
        nodeHouses[0].push_back("RAHUDOSHA_H_" + h);
        nodeHouses[1].push_back("KETUDOSHA_H_" + h);
    }

    // What the composer of PredHouse1 may read: 12 ascendant texts, 36 for the drekkanas, 12 for
    // the first lord's house and 13 bits including the intro. None comes through rows, so just the
    // checklist test looks at them.
    Keys drekkanas, lagnas, lords, bits{"KXPOINTER-HOUSE1-INTRO"};
    for (int l = 1; l <= 12; ++l) {
        lagnas.push_back("LAGN" + std::to_string(l));
        lords.push_back("BLORD1/" + std::to_string(l));
        for (const char* d : {"A", "B", "C"}) drekkanas.push_back("DREKA" + std::to_string(l) + d);
        // These numbers have two digits: 9 gives BIT09 and 10 gives BIT10. The other three lists
        // use the plain number, so numbered would serve for them but not here.
        bits.push_back(std::string("KXPOINTER-HOUSE1-BIT") + (l < 10 ? "0" : "") + std::to_string(l));
    }

    // Four groups with a male and a female file each, eight pointers such as JOCHAX.MAT with
    // TRANINTRO. The transit cases below run four ages for both genders so that each file is
    // reached.
    Keys transitFiles;
    for (const char* group : {"X", "Y", "Z", "R"})
        for (const char* g : {"M", "F"}) transitFiles.push_back(std::string("JOCHA") + group + "." + g + "AT\tTRANINTRO");

    // Two files, ten lords and two pointers each: 40 in all. Lords 1 to 9 are the planets; 0 is
    // the text used when no dasa is running any more.
    Keys dasaPointers;
    for (const char* file : {"JODASA.MAT", "JODASA.FAT"})
        for (int l = 0; l <= 9; ++l) {
            dasaPointers.push_back(std::string(file) + "\tDASAHEADER" + std::to_string(l));
            dasaPointers.push_back(std::string(file) + "\tDASA" + std::to_string(l));
        }

    // A title, an age line, and a caption and a period for each of eight dasas, 18 rows in all.
    Keys summaryRows{"[DPSM_DasaPeriodTitle]", "[DPSM_DasaStartingAge]"};
    for (int k = 1; k <= 8; ++k) {
        summaryRows.push_back("[DPSM_Dasa" + std::to_string(k) + "_Caption]");
        summaryRows.push_back("[DPSM_Dasa" + std::to_string(k) + "_Period]");
    }

    // The shared shape of the four favourable-period sections. The fifth key is passed whole
    // because its ending differs: _Desc for business, _Logic for the other three. Section and
    // template stay empty here; the result is of use only after named has filled them in.
    auto favourable = [](const std::string& x, const std::string& jupiterKey, Keys resources) {
        return SectionKeys{"", "",
                           {"[" + x + "_Heading]", "[" + x + "_Logic]", "[" + x + "_Favourable_Age_Span]",
                            "[" + x + "_TEMPTATION]", jupiterKey, "[" + x + "JT_TEMPTATION]"},
                           keys({{"rAnalysisFor"}, resources}),
                           {}};
    };
    // Takes its own copy of the entry, sets the two names and returns it. Without this step the
    // empty section name would fail the hasSection check.
    auto named = [](SectionKeys s, const std::string& section, const std::string& templateName) {
        s.section = section;
        s.templateName = templateName;
        return s;
    };

    // Entries are run and reported in this order. For an entry whose text composer looks things up
    // itself, such as DasaPariharam or PredHouse1, the row lists can be short or empty while the
    // composer lists are long: the first test sees rows alone, so these lookups would go unnoticed
    // if they were not listed apart.
    return {
        {.section = "DasaBhukti",
         .templateName = "DASABHUKTI",
         .rowKeys = {"[DSBK_DasaBhukti_Head]", "[DSBK_DasaBalBirth_Head]", "[DSBK_Year_Head]", "[DSBK_Month_Head]",
                     "[DSBK_Day_Head]", "[DSBK_Days_Head]", "[DSBK_Dasa_Head]", "[DSBK_Bhukti_Head]",
                     "[DSBK_Arambha_Head]", "[DSBK_Anthya_Head]", "[DSBK_Longivity_Head]", "<DSBK_DasaBaseYear>",
                     "[DSBK_DasaPanet]", "<DSBK_Dasayears>", "<DSBK_Dasamonths>", "<DSBK_Dasadays>", "<DSBK_DasaTable>"},
         .resourceKeys = keys({{"rDasaBhuktiHead", "rDasaBalBirth", "rYear", "rMonth", "rDay", "rDays", "rDasa", "rBhukti",
                                "rArambha", "rAnthya", "rLongivity"},
                               planets}),
         .pointers = {},
         .templates = {"DASABHUKTITABLE"},
         .composerResources = keys({{"rBlank"}, range("rPlanetShort[", 1, 9)})},
        {"DasaBhuktiPredictions", "DASABHUKTIPREDICTIONS", {"[DBPH_Heading]"}, {"rDasaApaharaEffects"}, {}},
        {"DasaIntro", "DASAINTRO", {"[DBPI_Introduction]"}, {}, {"JODASA.MAT\tDASAINTRO", "JODASA.FAT\tDASAINTRO"}},
        {.section = "DasaPariharam",
         .templateName = "DASAPARIHARAM",
         .rowKeys = {"[DREM_ENTIREPARIHARAM]", "[DREM_TEMPTATION]"},
         .resourceKeys = {},
         .pointers = {},
         .templates = {"DASAPARIHARAMMAINHEADING", "DASAPARIHARAMDASAHEADING", "DASAPARIHARAMTEXT", "DASAPARIHARAMDATE"},
         // The troubled signs and houses of the lords' lists.
         .composerResources = keys({{"rDasaPariharam", "rDasa", "rDasaPariharamStart", "rCurrentDasaPariharam",
                                     "rPariharaBadStar", "rPariharaBadRasi", "rPariharaBadBhava", "rPariharaBadYoga",
                                     "rPariharaWeakMoon", "rPariharaBadDasa"},
                                    planets, stars, range("rMonth[", 1, 12), range("rZodiac[", 1, 1), range("rZodiac[", 3, 12),
                                    range("rPosition[", 1, 1), range("rPosition[", 4, 8), range("rPosition[", 12, 12)}),
         .composerPointers = {"JODPAR.DAT\tKXPOINTER-INTRO-MAIN"}},
        {.section = "DasaPeriodsSummary",
         .templateName = "SUMMARY",
         .rowKeys = summaryRows,
         .resourceKeys = keys({{"rVimSummary", "rDasaStartingAge"}, planets}),
         .pointers = {},
         .extraCases =
             [] {
                 // The spread changes dasaLordAtBirth but not firstDasaLord, so nine cases start
                 // the sequence from each lord in turn and bring in rPlanet[1] to rPlanet[9].
                 std::vector<SectionCase> out;
                 for (int lord = 1; lord <= 9; ++lord)
                     out.push_back(sampleCase([lord](VendralInput&, ScriptedChart& c) { c.firstDasaLord = lord; }));
                 return out;
             }},
        {.section = "DasaPredictionsReport",
         .templateName = "DASA",
         .rowKeys = {"<DBPD_Dasa_Id>", "[DBPD_Dasa_HeadingCaption]", "[DBPD_Dasa_Heading]", "[DBPD_Dasa_Prediction]",
                     "[DBPD_TEMPTATION]"},
         .resourceKeys = {},
         .pointers = dasaPointers,
         // Each lord running from January 2026, for both genders; lord 0 when every dasa is over.
         .extraCases =
             [] {
                 // Ten lords times two genders, 20 cases, all at the default date of 1 June 2026.
                 std::vector<SectionCase> out;
                 for (int lord = 0; lord <= 9; ++lord)
                     for (const char* gender : {"M", "F"})
                         out.push_back(sampleCase([lord, gender](VendralInput& in, ScriptedChart& c) {
                             // Both genders are needed for each lord, because the list holds the
                             // same pointers in JODASA.MAT and in JODASA.FAT.
                             in.Gender = gender;
                             // 0 is not a lord that a chart can hold, so the case for it borrows
                             // lord 9; what matters there is the early start date below.
                             c.firstDasaLord = lord ? lord : 9;
                             // A dasa begun in January 2026 is still running in June 2026, so the
                             // lord under test is the current one. The full Vimshottari cycle
                             // lasts 120 years, so one begun in 1850 ended in 1970 and leaves no
                             // current dasa.
                             c.firstDasaStart = lord ? Calendar(2026, Calendar::JANUARY, 1) : Calendar(1850, Calendar::JANUARY, 1);
                         }));
                 return out;
             }},
        named(favourable("FVPB", "[FVPBJT_Desc]", {"rFavBusinessHeading", "rFavBusinessIntro", "rFavBusinessJTIntro"}),
              "FavourablePeriedsForBusiness", "FAVOURABLEBUSINESSDATE"),
        named(favourable("FVPC", "[FVPCJT_Logic]", {"rFavCareerHeading", "rFavCareerIntro", "rFavCareerJTIntro"}),
              "FavourablePeriedsForCareer", "FAVOURABLECAREERDATE"),
        named(favourable("FVPH", "[FVPHJT_Logic]", {"rFavHouseHeading", "rFavHouseIntro", "rFavBusinessJTIntro"}),
              "FavourablePeriedsForHouseConstruction", "FAVOURABLEHOUSEBUILDINGDATE"),
        named(favourable("FVPM", "[FVPMJT_Logic]", {"rFavMarriageHeading", "rFavMarriageIntro", "rFavMarriageJTIntro"}),
              "FavourablePeriedsForMarriage", "FAVOURABLEMARRIAGEDATE"),
        {"FavourablePerieds", "FAVOURABLEPERIODS", {"[FVP_Heading]"}, {"rFavourablePeriods"}, {}},
        {"PermFrndChart", "PERMFRNDCHART", keys({{"[PERM_PermFrndChartCaption]"}, friendship[0]}),
         keys({{"rPermFrndChart", "rEnemy", "rFNeutral", "rFriend"}, range("rPlanetShort[", 1, 7)}), {}},
        {"TempFrndChart", "TEMPFRNDCHART", keys({{"[TEMP_TempFrndChartCaption]"}, friendship[1]}),
         keys({{"rTempFrndChart", "rEnemy", "rFriend"}, range("rPlanetShort[", 1, 7)}), {}},
        {.section = "FivefldFrndChart",
         .templateName = "FIVEFLDFRNDCHART",
         .rowKeys = keys({{"[FIVE_FiveFldFrndChartCaption]", "[FIVE_MithramAthiMithramCaption]"}, friendship[2]}),
         .resourceKeys = keys({{"rFiveFldFrndChart", "rLegend", "rBitterEnemy", "rEnemy", "rFNeutral", "rFriend", "rIntimate"},
                               range("rPlanetShort[", 1, 7)}),
         .pointers = {},
         .extraCases =
             [] {
                 // The spread keeps the language of the sample request, so these three runs add
                 // what the section asks for in other languages.
                 std::vector<SectionCase> out;
                 for (const char* language : {"TAM", "MAL", "TEL"})
                     out.push_back(sampleCase([language](VendralInput& in, ScriptedChart&) { in.ReportLanguage = language; }));
                 return out;
             }},
        {"LordOfHouses", "LORDSOFHOUSES",
         keys({{"[LOHO_Header]", "[LOHO_Bhava]", "[LOHO_Kendra]", "[LOHO_Panaparam]", "[LOHO_Apoklima]", "[LOHO_Trikonam]"},
               range("[LOHO_Num", 1, 12), range("[LOHO_Plan", 1, 12)}),
         keys({{"rLordsHouses", "rBhavaLord", "rKendra", "rPanaparam", "rApoklima", "rTrikonam"}, positions, seven}),
         {}},
        {"BeneficMaleficPlanets", "BENMALPLANETS",
         keys({{"[BAMP_Header]", "[BAMP_Text1]", "[BAMP_Text2]", "[BAMP_Text3]", "[BAMP_Text4]", "[BAMP_Text5]",
                "[BAMP_AnalHead]", "[BAMP_Planet]", "[BAMP_Lordship]", "[BAMP_Nature]"},
               range("[BAMP_Planet", 1, 9), range("[BAMP_Type", 1, 9), range("[BAMP_Exp", 1, 8), lordshipRows,
               range("[BAMP_Nature", 1, 7)}),
         keys({{"rBenMalPlanets", "rAreNaturalBenefics", "rHasPakshaBala", "rWithPaksha", "rWithoutPaksha",
                "rMerTurnMalefic", "rMerMalefic", "rMerNotMalefic", "rBenefic", "rMalefic", "rNeutral", "rBenMalAnalysis",
                "rPlanet", "rLordships", "rNature"},
               planets, numbered("rBenMalExpl", 1, 8)}),
         {}},
        {.section = "Combustion",
         .templateName = "COMBUSTION",
         .rowKeys = keys({{"[COMB_MoudhyamCheck]", "[COMB_MoudhyamExpl]", "[COMB_MoudhyamResult]"},
                          perBody("[COMB_", "MoudhyamResult]", 1, 7)}),
         .resourceKeys = keys({{"rMoudhyamCheck", "rMoudhyamExpl", "rIsInMoudhyam", "rNoMoudhyam"}, range("rPlanet[", 1, 1),
                               range("rPlanet[", 3, 7)}),
         .pointers = {},
         // Each planet beside the Sun, and none.
         .extraCases =
             [] {
                 // Eight cases: one for each of bodies 1 to 7, and 0 to leave the chart with
                 // nobody beside the Sun.
                 std::vector<SectionCase> out;
                 for (int body = 0; body <= 7; ++body)
                     out.push_back(sampleCase([body](VendralInput&, ScriptedChart& c) {
                         // Gives each of nine bodies its own sign, body b in sign b, so that no
                         // pair is close by accident. The Sun is body 2 and therefore stands in
                         // sign 2.
                         for (int b = 1; b <= 9; ++b) c.place(b, b);
                         // Moves the body under test into the Sun's sign. For body 2 this changes
                         // nothing, so that case is like 0. It also fits the resource list, which
                         // has rPlanet[1] and rPlanet[3] to rPlanet[7] but not the Sun itself.
                         if (body) c.place(body, 2);
                     }));
                 return out;
             }},
        {"PlanetToHouseAspects", "PLANTOHOUSEASPECTS", keys({aspectRows("[PTHA_", "Aspect")}),
         keys({{"rPlanToHouseAspects", "rAspects"}, seven, positions}), {}},
        {"PlanetToPlanetAspects", "PLANTOPLANASPECTS", keys({aspectRows("[PTPA_", "Aspect")}),
         keys({{"rPlanToPlanAspects", "rAspects"}, range("rPlanet[", 1, 10)}), {}},
        {"PlanetoryConjunctions", "PLANCONJUNCTIONS", keys({aspectRows("[PCON_", "Conjunct")}),
         keys({{"rPlanConjunction", "rConjuncts"}, range("rPlanet[", 1, 10)}), {}},
        {.section = "GrahaYuddha",
         .templateName = "GRAHAYUDDHA",
         .rowKeys = keys({{"[GRAH_GrahaYuddha]", "[GRAH_YuddhaExpl1]", "[GRAH_YuddhaExpl2]", "[GRAH_YuddhaExpl5]",
                           "[GRAH_GrahaYuddhaResult]"},
                          perBody("[GRAH_", "GrahaYuddhaResult]", 1, 7)}),
         .resourceKeys = keys({{"rGrahaYuddha", "rYuddhaExpl1", "rYuddhaExpl2", "rYuddhaExpl5", "rPlanetWins",
                                "rPlanetLoses", "rNoYuddha"},
                               seven}),
         .pointers = {},
         .extraCases = [] { return std::vector<SectionCase>{sampleCase([](VendralInput&, ScriptedChart&) {})}; }},
        {.section = "KujaDoshaCheck",
         .templateName = "KUJADOSHACHECK",
         .rowKeys = keys({kujaRows("KUJA"), {"[KUJA_TEMPTATION]"}}),
         .resourceKeys = kujaResources,
         .pointers = {},
         .extraCases = kujaCases},
        {.section = "KujadoshaSpecial",
         .templateName = "KUJADOSHASPECIAL",
         .rowKeys = keys({kujaRows("KUJS"),
                          {"[KUJS_ExplainCaption]", "[KUJS_KujadoshaExplanation]", "[KUJS_RemediesIntro]",
                           "[KUJS_RemediesCaption]", "[KUJS_KujadoshaRemedies]"}}),
         .resourceKeys = keys({kujaResources, remedyIntros}),
         .pointers = keys({kujaExplanations, kujaRemedies}),
         .extraCases = kujaCases},
        {.section = "KujadoshaSpecialTemptation",
         .templateName = "KUJADOSHASPECIALTEMPTATION",
         .rowKeys = keys({kujaRows("KUJS"),
                          {"[KUJS_ExplainCaption]", "[KUJS_KujadoshaExplanation]", "[KUJS_RemediesCaption]",
                           "[KUJA_REMEDYTEMPTATION]", "[KUJS_KujadoshaRemedies]", "[KUJA_TEMPTATION]"}}),
         .resourceKeys = kujaResources,
         .pointers = keys({kujaExplanations, pointers("JOKPAR.DAT", {"KUJADOSHAREMEDIES", "NOREMEDIES"})}),
         .extraCases = kujaCases},
        {.section = "RahuKetuDoshastTemptation",
         .templateName = "RAHUKETUDOSHASTTEMPTATION",
         .rowKeys = {"[RKDS_RahuKetuDosha]", "[RKDS_RahuKetuIntro]", "[RKDS_RahuDoshaTitle]", "[RKDS_RahuDoshaData]",
                     "[RKDS_RahuJupException]", "[RKDS_RahuRemedyTitle]", "[RAHU_REMEDYTEMPTATION]",
                     "[RKDS_RahuRemedyData]", "[RKDS_KetuDoshaTitle]", "[RKDS_KetuDoshaData]", "[RKDS_KetuJupException]",
                     "[RKDS_KetuRemedyTitle]", "[KETU_REMEDYTEMPTATION]", "[RKDS_KetuRemedyData]"},
         .resourceKeys = {},
         .pointers = pointers("JORKDOS.DAT",
                              keys({{"RAHUKETUTITLE", "RAHUKETUINTRO", "RAHUDOSHATITLE", "NORAHUDOSHA", "RAHUJUPASSOCIATION",
                                     "RAHUJUPASPECT", "NOJUPEXCEPTION", "RAHUDOSHAREMEDYTITLE", "NORAHUDOSHAREMEDIES",
                                     "KETUDOSHATITLE", "NOKETUDOSHA", "KETUDOSHAREMEDYTITLE", "NOKETUDOSHAREMEDIES"},
                                    nodeHouses[0], nodeHouses[1]})),
         // Rahu in every house, Ketu opposite, Jupiter with Rahu, aspecting it or apart.
         .extraCases =
             [] {
                 // Twelve houses of Rahu times three places of Jupiter, 36 cases. The houses
                 // outside the six dosha houses matter as well, since they bring the texts for no
                 // dosha and no remedies.
                 std::vector<SectionCase> out;
                 for (int h = 1; h <= 12; ++h)
                     for (int jupiter : {0, 4, 10})
                         out.push_back(sampleCase([h, jupiter](VendralInput&, ScriptedChart& c) {
                             // Body 8 is Rahu, 9 Ketu and 6 Jupiter.
                             c.inHouse(8, h);
                             // The opposite house, kept within 1 to 12: house 1 gives 7, house 7
                             // gives 1 and house 12 gives 6.
                             c.inHouse(9, (h + 5) % 12 + 1);
                             // Counts the offset on from Rahu's house and wraps after 12. With
                             // Rahu in 1, offset 0 puts Jupiter beside it and 4 puts it in house
                             // 5, from where Rahu is the ninth and so aspected. Offset 10 puts it
                             // in house 11, from where Rahu is the third and not aspected.
                             c.inHouse(6, (h + jupiter - 1) % 12 + 1);
                         }));
                 return out;
             }},
        {"GrahaDosha", "GRAHADOSHA", {"[GRDS_GrahaDoshaRemedies]"}, {"rGrahaDoshaRemedies"}, {}},
        {.section = "Yogas",
         .templateName = "YOGAS",
         .rowKeys = {"[YOGA_YogaCaption]", "[YOGA_YogaDescription]", "[YOGA_YogaContent]", "[YOGA_TEMPTATION]"},
         .resourceKeys = {"rSpcCombPlanets", "rNoYogas"},
         .pointers = {"JOYOGS.FAT\tYOGINTRO"},
         .extraCases =
             [] {
                 // Adds none, one, two or three yogas to the sample chart, so the section is run
                 // with yogas to describe and with nothing added.
                 std::vector<SectionCase> out;
                 for (int n = 0; n <= 3; ++n)
                     out.push_back(sampleCase([n](VendralInput&, ScriptedChart& c) {
                         // The wording is made up, as the texts come from the scripted chart; only
                         // the keys and pointers around them are compared.
                         for (int k = 0; k < n; ++k) c.yogaTexts.push_back("Yoga " + std::to_string(k));
                     }));
                 return out;
             }},
        {.section = "YogiKarakaAruda",
         .templateName = "YOGIKARAKAARUDA",
         .rowKeys = {"[AKYA_YogiPointCaption]", "[AKYA_YogiStarCaption]", "[AKYA_YogiPlanetCaption]",
                     "[AKYA_DuplicateYogiCaption]", "[AKYA_AvayogiStarCaption]", "[AKYA_AvayogiPlanetCaption]",
                     "[AKYA_AtmaKarakaCaption]", "[AKYA_KarakamsaCaption]", "[AKYA_AmatyaKarakaCaption]",
                     "[AKYA_LagnaPadaCaption]", "[AKYA_DhanaPadaCaption]", "<AKYA_YogiPointVal>", "<AKYA_YogiStarVal>",
                     "<AKYA_YogiPlanetVal>", "<AKYA_DuplicateYogiVal>", "<AKYA_AvayogiStarVal>",
                     "<AKYA_AvayogiPlanetVal>", "<AKYA_AtmaKarakaVal>", "<AKYA_KarakamsaVal>", "<AKYA_AmatyaKarakaVal>",
                     "<AKYA_LagnaPadaVal>", "<AKYA_DhanaPadaVal>"},
         .resourceKeys = keys({{"rYogiPoint", "rYogiStar", "rYogiPlanet", "rDuplicateYogi", "rAvayogiStar", "rAvayogiPlanet",
                                "rAtmaKaraka", "rKarakamsa", "rAmatyaKaraka", "rLagnaPada", "rDhanaPada"},
                               stars, planets, zodiac}),
         .pointers = {},
         .extraCases =
             [] {
                 // 27 cases, enough for each star once. The planets and signs have fewer values,
                 // so they wrap round and are covered on the way.
                 std::vector<SectionCase> out;
                 for (int k = 1; k <= 27; ++k)
                     out.push_back(sampleCase([k](VendralInput&, ScriptedChart& c) {
                         c.yogiStar = c.avayogiStar = k;
                         // Cycles 1 to 9 three times: k = 9 gives 9, k = 10 gives 1 and k = 27
                         // gives 9 again.
                         c.yogiPlanet = c.duplicateYogi = c.avayogiPlanet = (k - 1) % 9 + 1;
                         c.atmaKaraka = c.amatyaKaraka = (k - 1) % 9 + 1;
                         // Cycles 1 to 12: k = 12 gives 12, k = 13 gives 1 and k = 27 gives 3. The
                         // first twelve cases already cover the signs.
                         c.karakamsa = (k - 1) % 12 + 1;
                         c.jaiminiPada[1] = c.jaiminiPada[2] = (k - 1) % 12 + 1;
                     }));
                 return out;
             }},
        {.section = "PredHouse1",
         .templateName = "PREDHOUSE",
         .rowKeys = {"<PRDH_House_Number>", "<PRDH_House_Caption>", "[PRDH_House_Head]", "<PRDH_HousePrediction>",
                     "[PRDH_TEMPTATION]"},
         .resourceKeys = {"rBhavaPredHeadHouse1"},
         .pointers = {},
         .templates = {"PREDHOUSEREPETER"},
         .composerPointers = keys({pointers("JOGBIT.DAT", bits), pointers("JOLAGN.DAT", lagnas),
                                   pointers("JODREK.DAT", drekkanas), pointers("JOBLOD.DAT", lords),
                                   pointers("JOPLAN.DAT", {"PLANET1/01", "PLANET2/01", "PLANET3/01", "PLANET4/01",
                                                           "PLANET5/01", "PLANET6/01", "PLANET7/01", "PLANET8/01",
                                                           "PLANET9/01"})})},
        {"PredIntro", "PREDINTRO", {"[PRDI_PredictionIntro]"}, {}, {"JOAMUK.DAT\tPREDINTRO"}},
        {"GeneralPredictions", "GENERALPREDICTIONS", {"[GNPR_BhavaPredictions]"}, {"rBhavaPredictions"}, {}},
        {"Pariharam", "PARIHARAM", {"[REMD_HEADING]"}, {"rPariharam"}, {}},
        {"AshtakaVargaPredictionIntroduction", "ASHTAKAVARGA",
         {"[ASHI_AshtakaVargaCaption]", "[ASHI_AshtakaVargaText]", "[ASHI_TEMPTATION]"}, {"rAshtakavarga"},
         {"ASHTAOWN.DAT\tKXPOINTER-ASHTA-INTRO"}},
        {"AshtakaVargaPredictions", "ASHTAKAVARGAPREDICTIONS", {"[ASHV_AshtakaVargaCaption]"}, {"rAshtaPred"}, {}},
        {.section = "TransitForcast",
         .templateName = "TRANSITFORECAST",
         .rowKeys = {"[TRAF_Name]", "[TRAF_BirthRasi]", "[TRAF_BirthStar]", "<TRAF_NameValue>", "[TRAF_Rasi]",
                     "[TRAF_Star]", "[TRAF_Intro]", "[TRAF_GenderValue]", "[TRAF_TranPosPlanet]", "<TRAF_CurrentDate>",
                     "[TRAF_CurrentMonth]", "<TRAF_CurrentYear>", "[TRAF_Ayanamsa]", "[TRAF_AyanamsaValue]",
                     "[TRAF_TransitForecast]", "[TRAF_TEMPTATION]"},
         .resourceKeys = keys({{"rName", "rBirthRasi", "rBirthStar", "rMale", "rFemale", "rTranPosPlanet", "rAyanamsa",
                                "rTransitForecast"},
                               zodiac, stars, range("rMonth[", 1, 12), range("rAyanamsa[", 0, 5)}),
         .pointers = transitFiles,
         // Each age group for both genders; each month of the year, Moon sign and ayanamsa.
         .extraCases =
             [] {
                 // Eight cases for age and gender and twelve for month, sign and ayanamsa, 20 in
                 // all.
                 std::vector<SectionCase> out;
                 // One age for each of the four groups. The clock is set to the year 1980 plus the
                 // age, which fits a birth in 1980; if the sample birth year changed, these runs
                 // would drift into other groups.
                 const int ages[4] = {5, 15, 25, 45};
                 for (int a : ages)
                     for (const char* g : {"M", "F"})
                         out.push_back(sampleCase([g](VendralInput& in, ScriptedChart&) { in.Gender = g; },
                                                  Calendar(1980 + a, Calendar::JUNE, 1)));
                 // One loop covers three ranges at once. m counts from 0 as Calendar's months do,
                 // the sign is m + 1, and the ayanamsa runs 0 to 5 twice. For m = 7 that is
                 // August, sign 8 and setting 1.
                 for (int m = 0; m < 12; ++m)
                     out.push_back(sampleCase(
                         [m](VendralInput& in, ScriptedChart& c) {
                             c.rasi = m + 1;
                             // Set on the request, while the spread sets the chart's own settings.
                             // The value is text in both.
                             in.AyanamsaSetting = std::to_string(m % 6);
                         },
                         Calendar(2026, m, 1)));
                 return out;
             }},
    };
}

// --- End of the dasa-to-transit listing ------------------------------------------------------

std::vector<SectionKeys> allSections() {
    // Built afresh on each call, as the tests each ask for it once.
    std::vector<SectionKeys> all;
    // A new listing function has to be added to this list; otherwise its sections are left out of
    // the three tests without any failure. It must have the same signature as the two here,
    // because the braces need one common type.
    for (auto listing : {birthToChartSections, dasaToTransitSections}) {
        std::vector<SectionKeys> part = listing();
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

// Resource keys are looked up trimmed and without regard to letter case.
std::string keyForm(const std::string& key) { return toUpperAscii(trim(key)); }

// Gathers what one section asks for over its runs. Row keys and pointers are kept as the rows
// spell them, resource keys in key form, so each side of the comparison must be prepared the same
// way.
struct Asked {
    std::set<std::string> rowKeys, resources, pointers;
    // Lets a failure message show the key as the section wrote it and not in upper case.
    std::map<std::string, std::string> spelling;  // key form to the first spelling met
};

// The one way into asked.resources, so that a key in another case or with blanks around it cannot
// be entered twice: " rWeekday[1]" and "rWeekDay[1]" both become RWEEKDAY[1].
void addResource(Asked& asked, const std::string& key) {
    const std::string form = keyForm(key);
    // Empty pieces, as left by a stray comma or a row without a value, are no request for a text.
    if (form.empty()) return;
    asked.resources.insert(form);
    // emplace leaves an existing entry alone, which is what keeps the first spelling.
    asked.spelling.emplace(form, trim(key));
}

// What a row asks of the data set when it is resolved: RC values (one key or several joined by
// ","), the message of an ME row and the "&" references of its arguments, the pointers of a DT row.
void collect(const std::vector<VendralOutput>& rows, Asked& asked) {
    // Adds to what earlier runs left in asked, so the caller gets the union over its charts. Row
    // types other than the three handled below add their row key and nothing else.
    for (const VendralOutput& r : rows) {
        // A row without a key fills no template place, but its value is still examined below.
        if (!r.Key.empty()) asked.rowKeys.insert(r.Key);
        const std::string type = toUpperAscii(trim(r.Type));
        if (type == "RC") {
            for (const std::string& k : split(r.Value, ",")) addResource(asked, k);
        } else if (type == "DT") {
            // The file is the row's Ref and the value may name several pointers. They are trimmed
            // but keep their letter case, unlike resource keys.
            for (const std::string& p : split(r.Value, ",")) asked.pointers.insert(r.Ref + "\t" + trim(p));
        } else if (type == "ME") {
            // A message with {dash} in it is not itself taken as a resource key. Its arguments are
            // still read, so their references are not lost.
            if (!contains(r.Value, "{dash}")) addResource(asked, r.Value);
            // Arguments are parted by commas, and one argument may join several pieces with "#".
            // From "12#&rMonth[3],&rEast" come the pieces 12, &rMonth[3] and &rEast, of which the
            // last two are resource keys.
            for (const std::string& arg : split(r.Extp, ","))
                for (const std::string& piece : split(arg, "#")) {
                    const std::string p = trim(piece);
                    // Only a piece with "&" in front refers to the resources; others are literal
                    // values. The sign is taken off before the key is stored, so it matches the
                    // lists.
                    if (startsWith(p, "&")) addResource(asked, replaceAll(p, "&", ""));
                }
        }
    }
}

// Charts that take each body through the signs and stars, the panchanga through its numbers, the
// day flags both ways and the birth through the months of 1980.
std::vector<std::pair<VendralInput, std::shared_ptr<ScriptedChart>>> spread() {
    // Each value follows from i alone, with nothing random, so a failure comes back on the next
    // run. The values are set independently: the star number, for instance, is not derived from
    // the Moon's longitude. The charts serve to reach keys, not to be astronomically consistent.
    std::vector<std::pair<VendralInput, std::shared_ptr<ScriptedChart>>> out;
    // 120 charts take the longest cycle used below, 60, through twice, and the 27 stars at least
    // four times.
    for (int i = 0; i < 120; ++i) {
        auto c = test::sampleChart();
        for (int b = 1; b <= 11; ++b) {
            // Each body has its own start and its own step, so they pass through the signs at
            // different rates. For b = 1 and i = 1 this is 20.4 + 47.9 = 68.3 degrees. The sum is
            // never negative, so the remainder lies from 0 up to but not including 360.
            const double longitude = std::fmod(i * (13.3 + b * 7.1) + b * 47.9, 360.0);
            // Splits the longitude into a sign from 1 to 12 and the degrees within it: 68.3
            // becomes sign 3 and 8.3 degrees.
            c->place(b, static_cast<int>(longitude / 30) + 1, std::fmod(longitude, 30));
            // Each body is retrograde in one chart of three, and not all bodies in the same chart,
            // so both states occur for each of them.
            c->bodies[b].retrograde = (i + b) % 3 == 0;
        }
        c->star = i % 27 + 1;
        c->tithi = i % 30 + 1;
        // Runs through 60 half-tithis, while the lists name just eleven karanas; the section maps
        // the one to the other.
        c->karana = i % 60 + 1;
        c->nithyaYoga = i % 27 + 1;
        c->angadithyan = i % 5 + 1;
        c->dasaLordAtBirth = i % 9 + 1;
        c->astroDay = i % 7 + 1;
        c->afterMidnightBeforeSunrise = i % 2 == 1;
        // The third part takes -1, 0 and 1 in turn, so that both directions from sunrise or sunset
        // and the zero between them occur.
        c->nazhikaVinazhika = XYZ(i % 60, i % 60, i % 3 - 1);
        // Each fifth chart has no burnt sign at all. The others mix signs with zeros, and the
        // third place is always 0: i = 1 gives 1, 5, 0, 10 and i = 9 gives 9, 0, 0, 5. So the
        // section meets both a wholly empty list and one with gaps.
        c->dagdhaRasis = i % 5 == 0 ? std::vector<int>{0, 0, 0, 0} : std::vector<int>{i % 13, (i + 4) % 13, 0, (i + 9) % 13};
        // Gives -1, 0 or 1 to each of the seven bodies that the summary has columns for, so that
        // each of them takes all three values over the charts.
        for (int b = 1; b <= 7; ++b) c->yudhaBala[b] = (i + b) % 3 - 1;
        // Steps by 3 degrees from 0 to 357, ten charts to a sign, which takes the Sun through
        // rSunSign[1] to rSunSign[12].
        c->sayana[2] = i * 3.0;
        // Three further entries alternate between -1 and 1. Neighbours always differ: for i = 0
        // they are 1, -1, 1.
        for (int s = 26; s <= 28; ++s) c->sayana[s] = (i + s) % 2 ? -1.0 : 1.0;
        c->dayDuration.h = 11 + i % 3, c->dayDuration.m = i % 60;
        c->personal.Gender = i % 2 ? "M" : "F";
        // Counts from 1, whereas the month of CalendarBirthTime below counts from 0. Both come
        // from i % 12, so the separate birth fields and the calendar agree on the month; the hour
        // is kept in step the same way.
        c->personal.BirthMonth = i % 12 + 1;
        c->personal.BirthHour = i % 24;
        // The three directions turn over at different intervals, 2, 3 and 4, so that each appears
        // both ways.
        c->personal.TimeZoneDir = i % 2 ? "E" : "W";
        c->personal.LongDirection = i % 3 ? "E" : "W";
        c->personal.LatDirection = i % 4 ? "N" : "S";
        // The day stays between 1 and 28 and is therefore valid in any month. For i = 13 the birth
        // is 14 February 1980 at 13:13. The year must stay 1980, as that is the regional year the
        // first test installs.
        c->personal.CalendarBirthTime = Calendar(1980, i % 12, 1 + i % 28, i % 24, i % 60, 0);
        c->sunRise = Calendar(1980, i % 12, 1 + i % 28, 6, 10, 0);
        // The setting is text, as in the request, and runs through 0 to 5.
        c->settings.Ayanamsa = std::to_string(i % 6);
        c->settings.AyanamsaInDegrees = 23.85;

        VendralInput in = test::sampleRequest();
        // Copied from the chart so that request and chart do not disagree about the gender,
        // whichever of them a section reads.
        in.Gender = c->personal.Gender;
        in.ChartStyle = i % 5 + 1;
        in.TimeCorrection = i % 4;
        // The pair keeps the chart alive through its shared pointer, as the tests build a new
        // source from it for each section.
        out.emplace_back(in, c);
    }
    return out;
}

// Needed for the box of ReportTest, into which the regional calendar is installed; the other two
// tests touch no such files and use plain TEST.
class SectionKeysTest : public test::ReportTest {};

// Runs each section over the common spread and then over its own cases, gathers what the rows ask
// for, and only then compares. A key has to turn up in one run at least, not in each of them.
TEST_F(SectionKeysTest, SectionsAskForExactlyTheirListedKeys) {
    // Must come before the first run: sections that show the regional date, such as
    // PersonalDetails and sunRiseDetails, need the 1980 calendar to reach the rRegMonth keys.
    test::installRegionalYear1980(box, "KxengCustomCalendar.dat");
    // Built once and reused for each section, 120 runs apiece.
    const auto charts = spread();
    std::set<std::string> listedSections;
    for (const SectionKeys& s : allSections()) {
        // insert reports false in second when the name is already there. A repeated section would
        // pass its other checks unnoticed.
        EXPECT_TRUE(listedSections.insert(s.section).second) << s.section << " is listed twice";
        // An ASSERT and not an EXPECT, since a section that Vendral does not know cannot be run.
        // It ends the whole test, so the sections after it are not checked until the name is
        // right.
        ASSERT_TRUE(Vendral::hasSection(s.section)) << s.section;
        // Fresh for each section, so that one section's requests cannot cover for a key that
        // another fails to ask for.
        Asked asked;
        for (const auto& [in, chart] : charts) {
            // No clock is passed here, unlike below. A list must therefore not count on the date
            // of these runs; what depends on a date belongs in extraCases.
            Vendral v(in, ScriptedAstroSource::factory(chart));
            const auto rows = v.callSection(s.section);
            // A section may return no rows for a chart, and that run then adds nothing. If no run
            // gives rows, the comparisons below fail unless the lists are empty.
            if (rows) collect(*rows, asked);
        }
        // An empty std::function means that the spread suffices; calling it would throw, hence the
        // test first.
        if (s.extraCases)
            for (const SectionCase& c : s.extraCases()) {
                Vendral v(c.in, ScriptedAstroSource::factory(c.chart), fixedClock(c.now));
                const auto rows = v.callSection(s.section);
                if (rows) collect(*rows, asked);
            }
        const std::set<std::string> rowKeys(s.rowKeys.begin(), s.rowKeys.end());
        // Equality of sets works both ways: it fails for a row that is not listed and for a listed
        // row that never came.
        EXPECT_EQ(asked.rowKeys, rowKeys) << s.section;
        // The resources are compared in two loops instead of with one EXPECT_EQ, so that each
        // message names the key and says on which side it is missing. The listed keys are first
        // put in key form, as the asked ones already are.
        std::set<std::string> resources;
        for (const std::string& k : s.resourceKeys) resources.insert(keyForm(k));
        for (const std::string& k : asked.resources)
            EXPECT_TRUE(resources.count(k)) << s.section << " asks for the unlisted key " << asked.spelling[k];
        // A failure here can also mean that no chart reaches the key. Then a case is to be added
        // to extraCases, or the key removed if the section really has no use for it.
        for (const std::string& k : resources)
            EXPECT_TRUE(asked.resources.count(k)) << s.section << " lists " << k << " but never asks for it";
        const std::set<std::string> listedPointers(s.pointers.begin(), s.pointers.end());
        EXPECT_EQ(asked.pointers, listedPointers) << s.section;
    }
}

// The section step of the facade names the template of each listed section.
TEST(SectionKeys, TemplateNamesAreTheFacadeSteps) {
    // The two sections whose operation does not have the name of its facade step: one differs in
    // spelling, and ReportLog belongs to the PrepareHeader step, which is why both have the
    // template HEADER.
    const std::map<std::string, std::string> stepOf{{"sunRiseDetails", "SunriseDetails"}, {"ReportLog", "PrepareHeader"}};
    for (const SectionKeys& s : allSections()) {
        // The remaining sections go by their own name, so a new section needs an entry in the map
        // only if its step is called something else.
        const std::string step = stepOf.count(s.section) ? stepOf.at(s.section) : s.section;
        EXPECT_EQ(Horavel::templateKeyOf(step), s.templateName) << s.section;
    }
}

// Gives the lines of a checklist without the empty ones. A file that cannot be opened gives an
// empty list, which would look as if each key were lacking, so callers ask checklistExists first.
// HV_SOURCE_DIR must be defined by the build as a string.
std::vector<std::string> checklist(const std::string& name) {
    std::ifstream in(std::string(HV_SOURCE_DIR) + "/data/checklists/" + name);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        // Takes off the carriage return of a file with Windows line ends, which would otherwise
        // make each line differ from its key. It comes before the test for empty lines, so that a
        // line of just "\r" is dropped as well.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) lines.push_back(line);
    }
    return lines;
}

// Lets a check be skipped where the list is not there, so the test also runs in a source tree
// without the data set's checklists.
bool checklistExists(const std::string& name) {
    return std::filesystem::exists(std::string(HV_SOURCE_DIR) + "/data/checklists/" + name);
}

// What the data set's checklists lack of the lists above, and the template keys that no listed
// row fills. Each known difference has been reported to the data set; any other fails.
const std::set<std::string> kKnownChecklistDifferences{};

// Collects the differences of three checklists as sentences and judges them together at the end,
// so one run shows them all. Each list is checked by itself: with one absent, the other two still
// count.
TEST(SectionKeys, ChecklistsHoldEveryListedKey) {
    std::vector<std::string> differences;
    const std::vector<SectionKeys> sections = allSections();

    if (checklistExists("ENG-rc-keys.txt")) {
        std::set<std::string> have;
        // Put in key form like the listed keys, so a difference in letter case between data set
        // and lists is no fault.
        for (const std::string& k : checklist("ENG-rc-keys.txt")) have.insert(keyForm(k));
        for (const SectionKeys& s : sections)
            for (const std::string& k : keys({s.resourceKeys, s.composerResources}))
                // "rBlank" is the empty text even where the resources lack it.
                if (!have.count(keyForm(k)) && keyForm(k) != "RBLANK") differences.push_back("ENG-rc-keys.txt lacks " + trim(k));
    }
    if (checklistExists("ENG-pointers.txt")) {
        const std::vector<std::string> lines = checklist("ENG-pointers.txt");
        // Pointers are compared as whole lines, file and tab included and letter case respected.
        // In the messages the tab is shown as a blank.
        const std::set<std::string> have(lines.begin(), lines.end());
        for (const SectionKeys& s : sections)
            for (const std::string& p : keys({s.pointers, s.composerPointers}))
                if (!have.count(p)) differences.push_back("ENG-pointers.txt lacks " + replaceAll(p, "\t", " "));
    }
    if (checklistExists("ENG-template-keys.txt")) {
        // Template section name to the keys it holds, one line of the checklist for each: the
        // name, a tab, then the key.
        std::map<std::string, std::set<std::string>> templates;
        for (const std::string& line : checklist("ENG-template-keys.txt")) {
            const int tab = indexOf(line, "\t");
            // A line with nothing before a tab names no section and is passed over. The text after
            // the first tab is the key.
            if (tab > 0) templates[line.substr(0, tab)].insert(line.substr(tab + 1));
        }
        // Gathers the row keys by template over all sections. HEADER is filled by two of them, so
        // the check for keys that no row fills has to wait until the loop over the sections is
        // done.
        std::map<std::string, std::set<std::string>> filled;
        for (const SectionKeys& s : sections) {
            for (const std::string& k : s.rowKeys) {
                filled[s.templateName].insert(k);
                // The index operator creates an empty set for a section that the checklist lacks,
                // so each of its keys is then reported singly.
                if (!templates[s.templateName].count(k))
                    differences.push_back("ENG-template-keys.txt lacks " + s.templateName + " " + k);
            }
            // Sections that the composers read need only exist, because their places are filled by
            // the composer and not by listed rows.
            for (const std::string& t : s.templates)
                if (!templates.count(t)) differences.push_back("ENG-template-keys.txt lacks the section " + t);
        }
        // The other direction: a template key that no listed row fills. Just templates with at
        // least one listed row are looked at, so a template section that no entry names is not
        // reported.
        for (const auto& [name, rows] : filled)
            for (const std::string& k : templates[name])
                if (!rows.count(k)) differences.push_back("ENG-template-keys.txt has " + name + " " + k + ", which no row fills");
    }
    // The known differences hold the whole sentence, for example "ENG-rc-keys.txt lacks rName", so
    // a change to the wording above needs the same change there. The set is empty now, so any
    // difference fails. An entry whose difference has since gone is not noticed.
    for (const std::string& d : differences) EXPECT_TRUE(kKnownChecklistDifferences.count(d)) << d;
}

}  // namespace
}  // namespace hv
