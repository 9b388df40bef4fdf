// Dasa sections of the report content: the introduction and headings, the dasa and bhukti table,
// the starting ages of the later dasas, the prediction of the present dasa and the remedies of a
// coming difficult one.
#include <algorithm>
#include <array>
#include <cstdio>

#include "foundation/Errors.h"
#include "foundation/JavaText.h"
#include "foundation/KXUtils.h"
#include "foundation/kxConstants.h"
#include "report/LiteTemptSentences.h"
#include "report/SectionRows.h"
#include "report/TDasaBhuktiComposer.h"
#include "report/TDasaPariharamComposer.h"
#include "report/Vendral.h"

namespace hv {

namespace {

// Builds the dasa rows of the report, each a key, a type and a value made through row(), while
// longer texts come from composers that are filled, run and then read. The periods are taken from
// engine().Dasa() through dasaAt and bhuktiAt. Two numberings run side by side: the position of a
// dasa in the sequence, written i, and the number of its lord. The caption and trouble tables go
// by lord, whereas the arrays in DasaPariharam go by position. DasaPariharam alone can answer with
// an empty result instead of rows.
VendralOutput row(std::string key, std::string type, std::string value, std::string ref = "") {
    return sectionRow(std::move(key), std::move(type), std::move(value), std::move(ref));
}

// The moment comes in by value and the shifted copy is returned, so one birth moment can serve as
// the base of several limits.
Calendar yearsAfter(Calendar moment, int years) {
    moment.add(Calendar::YEAR, years);
    return moment;
}

// Indexed by the dasa lord. Entry 0 stays empty because lord 0 stands for no dasa found.
const char* const kDasaCaptions[10] = {"",
                                       "Chandra Dasa (Moon)",
                                       "Surya Dasa (Sun)",
                                       "Budha Dasa (Mercury)",
                                       "Shukra Dasa (Venus)",
                                       "Kuja Dasa (Mars)",
                                       "Guru Dasa (Jupiter)",
                                       "Sani Dasa (Saturn)",
                                       "Rahu Dasa",
                                       "Ketu Dasa"};

// The index is the place in the sequence, counted from 1 to 9, and not the planet; the planet is
// read from Lord in the result.
TkxDasa dasaAt(IDasaNode& node, int i) { return node.subDasa(i).getTimeDuration(); }
TkxDasa bhuktiAt(IDasaNode& node, int i, int j) { return node.subDasa(i).subDasa(j).getTimeDuration(); }

// Two digits at least: 7 gives "07".
std::string twoDigits(int n) {
    // Sixteen bytes hold any 32-bit int with its sign and the closing zero, so nothing is cut off.
    char text[16];
    std::snprintf(text, sizeof text, "%02d", n);
    return text;
}

// The marks that make a coming dasa difficult, by the dasa lord (1 Moon .. 9 Ketu).
// Birth stars from which one of the lord's stars is the 3rd, 5th or 7th.
const std::array<std::vector<int>, 10> kTroubledBirthStars{{
    {},
    {2, 7, 9, 11, 16, 18, 20, 25, 27},
    {1, 6, 8, 10, 15, 17, 19, 24, 26},
    {3, 5, 7, 12, 14, 16, 21, 23, 25},
    {5, 7, 9, 14, 16, 18, 23, 25, 27},
    {1, 3, 8, 10, 12, 17, 19, 21, 26},
    {1, 3, 5, 10, 12, 14, 19, 21, 23},
    {2, 4, 6, 11, 13, 15, 20, 22, 24},
    {2, 4, 9, 11, 13, 18, 20, 22, 27},
    {4, 6, 8, 13, 15, 17, 22, 24, 26},
}};
// Signs in which the lord troubles its dasa; the nodes are not tested.
const std::array<std::vector<int>, 10> kTroubledSigns{{
    {}, {8}, {7, 10, 11}, {12}, {4, 5, 6, 9}, {3, 4, 6, 7, 11}, {10}, {1, 4, 5, 8}, {}, {},
}};
// Houses from the ascendant in which the lord troubles its dasa.
const std::array<std::vector<int>, 10> kTroubledHouses{{
    {},
    {6, 8, 12},
    {6, 8, 12},
    {6, 8, 12},
    {6, 8},
    {1, 4, 7, 8, 12},
    {6, 8, 12},
    {5, 6, 8, 12},
    {1, 5, 6, 8, 12},
    {6, 8, 12},
}};
// Bodies whose conjunction with the lord troubles its dasa.
const std::array<std::vector<int>, 10> kTroublingCompanions{{
    {},
    {7, 8, 9},
    {7, 8, 9},
    {7, 8, 9},
    {2, 5, 7, 8, 9},
    {3, 7, 8, 9},
    {7, 8, 9},
    {2, 5, 8, 9},
    {2, 5, 7},
    {2, 7},
}};

// An empty list gives false for every value, which is how a lord without entries in a table never
// gets that mark.
bool listed(const std::vector<int>& list, int value) { return std::find(list.begin(), list.end(), value) != list.end(); }

}  // namespace

Vendral::Rows Vendral::DasaBhuktiPredictions() { return {row("[DBPH_Heading]", "RC", "rDasaApaharaEffects")}; }

Vendral::Rows Vendral::DasaIntro() {
    // The first letter of Gender becomes part of the file name: a Gender beginning with M gives
    // JODASA.MAT.
    return {row("[DBPI_Introduction]", "DT", "DASAINTRO", "JODASA." + substring(input().Gender, 0, 1) + "AT")};
}

Vendral::Rows Vendral::DasaPredictionsReport() {
    const Calendar birth = birthMoment();
    const Calendar now = this->now();
    const Calendar fourYears = yearsAfter(birth, 4);
    const Calendar eightyYears = yearsAfter(birth, 80);

    // The first dasa still running after now and after the fourth birthday decides; it counts only
    // when it began by the eightieth.
    int lord = 0;
    const auto node = engine().Dasa();
    for (int i = 1; i <= 9; ++i) {
        const TkxDasa dasa = node->subDasa(i).getTimeDuration();
        // Both tests are strict, so a dasa ending exactly now is passed over. For a child of two
        // whose first dasa ends at age three, that dasa is still running but ends before the
        // fourth birthday, so the next one is taken.
        if (!dasa.EndTime.after(now) || !dasa.EndTime.after(fourYears)) continue;
        // The loop ends here whether or not the dasa counts. At age 85, a running dasa begun at 78
        // is reported, while one begun at 82 leaves lord at 0.
        if (!dasa.StartTime.after(eightyYears)) lord = dasa.Lord;
        break;
    }
    // Guards the index into kDasaCaptions. Lord 0 passes on purpose and is handled in the rows
    // below.
    if (lord < 0 || lord > 9) {
        throw IndexError("Index " + std::to_string(lord) + " out of bounds for length 10");
    }

    const std::string ref = "JODASA." + toUpperAscii(substring(input().Gender, 0, 1)) + "AT";
    const std::string n = std::to_string(lord);
    Rows rows;
    // With lord 0 the rows still come out, with values such as Dasa0 and DASAHEADER0; only the
    // caption row changes its type.
    rows.push_back(row("<DBPD_Dasa_Id>", "RW", "Dasa" + n));
    rows.push_back(lord == 0 ? row("[DBPD_Dasa_HeadingCaption]", "CM", "")
                             : row("[DBPD_Dasa_HeadingCaption]", "RW", kDasaCaptions[lord]));
    rows.push_back(row("[DBPD_Dasa_Heading]", "DT", "DASAHEADER" + n, ref));
    rows.push_back(row("[DBPD_Dasa_Prediction]", "DT", "DASA" + n, ref));
    rows.push_back(row("[DBPD_TEMPTATION]", "RW", LiteTemptSentences::DasaPredTempt(input().ReportLanguage)));
    return rows;
}

Vendral::Rows Vendral::DasaBhukti() {
    // The first text of each pair goes into the row key and the second is the value: Year gives
    // the key [DSBK_Year_Head] with rYear.
    static const char* const kHeads[11][2] = {
        {"DasaBhukti", "rDasaBhuktiHead"}, {"DasaBalBirth", "rDasaBalBirth"}, {"Year", "rYear"},
        {"Month", "rMonth"},               {"Day", "rDay"},                   {"Days", "rDays"},
        {"Dasa", "rDasa"},                 {"Bhukti", "rBhukti"},             {"Arambha", "rArambha"},
        {"Anthya", "rAnthya"},             {"Longivity", "rLongivity"}};
    Rows rows;
    for (const auto& head : kHeads) rows.push_back(row(std::string("[DSBK_") + head[0] + "_Head]", "RC", head[1]));
    rows.push_back(row("<DSBK_DasaBaseYear>", "RW", doubleToString(input().DasaBaseYear)));
    rows.push_back(row("[DSBK_DasaPanet]", "RC", indexedKey("rPlanet[", engine().AstroTime()->DasaLord())));
    // The balance carries years in x, months in y and days in z.
    const XYZ balance = engine().AstroTime()->DasabalanceInYearMonthDays();
    rows.push_back(row("<DSBK_Dasayears>", "RW", std::to_string(toInt(balance.x))));
    rows.push_back(row("<DSBK_Dasamonths>", "RW", std::to_string(toInt(balance.y))));
    rows.push_back(row("<DSBK_Dasadays>", "RW", std::to_string(toInt(balance.z))));

    // The periods from birth to the 95th birthday; a bhukti running at birth starts at birth.
    const Calendar birth = birthMoment();
    const Calendar limit = yearsAfter(birth, 95);
    const auto node = engine().Dasa();
    TDasaBhuktiComposer composer;
    for (int i = 1; i <= 9; ++i) {
        for (int j = 1; j <= 9; ++j) {
            const TkxDasa bhukti = bhuktiAt(*node, i, j);
            // Relies on the bhuktis being in time order. Only the inner loop ends, so later dasas
            // are still visited and each adds its blank line. A bhukti starting at 94 and ending
            // at 97 is kept with its full end date.
            if (bhukti.StartTime.after(limit)) break;
            // The dasa running at birth can hold bhuktis that were over before it; these are
            // dropped. One ending exactly at birth stays, with the same start and end.
            if (bhukti.EndTime.before(birth)) continue;
            const Calendar start = bhukti.StartTime.before(birth) ? birth : bhukti.StartTime;
            composer.DasaApahara.push_back({indexedKey("rPlanetShort[", dasaAt(*node, i).Lord),
                                            indexedKey("rPlanetShort[", bhukti.Lord), KXUtils::FormatDate(start),
                                            KXUtils::FormatDate(bhukti.EndTime)});
        }
        // Closes the group of each dasa, even one that added no bhukti.
        composer.DasaApahara.push_back({"rBlank", "rBlank", " ", " "});
    }
    // Rows, language and report type are all set before Process runs, and the finished text is
    // read only after it.
    composer.ReportLanguage = input().ReportLanguage;
    composer.ReportType = input().ReportType;
    composer.Process();
    rows.push_back(row("<DSBK_DasaTable>", "RW", composer.DasaBhuktiComposer()));
    return rows;
}

Vendral::Rows Vendral::DasaPeriodsSummary() {
    const Calendar birth = birthMoment();
    const Calendar limit = yearsAfter(birth, 95);
    const auto node = engine().Dasa();
    Rows rows{row("[DPSM_DasaPeriodTitle]", "RC", "rVimSummary"), row("[DPSM_DasaStartingAge]", "RC", "rDasaStartingAge")};
    // The age at which each later dasa begins; the dasa running at birth is not listed.
    for (int k = 1; k <= 8; ++k) {
        // Row numbers run from 1 to 8 but stand for dasas 2 to 9, so the row named Dasa1 describes
        // the second dasa.
        const int i = k + 1;
        const Calendar start = bhuktiAt(*node, i, 1).StartTime;
        // A dasa starting after the 95th birthday gets a zero age, which also serves below as the
        // sign to blank its caption.
        const YMD age = start.after(limit) ? YMD(0, 0, 0) : KxDateText::daysBetweenYMD(birth, start);
        const std::string name = "[DPSM_Dasa" + std::to_string(k);
        rows.push_back(age.y + age.m + age.d > 0 ? row(name + "_Caption]", "RC", indexedKey("rPlanet[", dasaAt(*node, i).Lord))
                                                 : row(name + "_Caption]", "CM", "rBlank"));
        // A dasa starting at 7 years, 3 months and 12 days gives 07:03:12, and a zero age gives
        // 00:00:00. The row is written in both cases, so the section keeps eighteen rows.
        rows.push_back(row(name + "_Period]", "RW", twoDigits(age.y) + ":" + twoDigits(age.m) + ":" + twoDigits(age.d)));
    }
    return rows;
}

// Works in two stages: it first marks what troubles each coming dasa, then hands the marks to the
// composer. Without a single mark it returns nullopt and the composer is never run.
Vendral::SectionResult Vendral::DasaPariharam() {
    const Calendar birth = birthMoment();
    const Calendar now = this->now();
    const Calendar fiveYears = yearsAfter(birth, 5);
    const Calendar eightyYears = yearsAfter(birth, 80);
    const std::shared_ptr<IDasaNode> node = engine().Dasa();

    // These arrays are indexed by dasa position, with slot 0 unused. need counts the marks of a
    // dasa; lordSign and lordHouse stay 0 unless the sign or house mark is set.
    std::array<int, 10> need{};
    std::array<int, 10> lordSign{};
    std::array<int, 10> lordHouse{};
    std::array<std::string, 10> problems;
    // Five blanks make room for the five marks, which are written in place by index and need the
    // characters to exist already.
    problems.fill("     ");
    const int birthStar = engine().AstroTime()->Star();

    // Each coming dasa is examined once, at its first bhukti that ends after now and within the
    // years from the fifth to the eightieth birthday.
    int examinedLord = 0;
    for (int i = 1; i <= 9; ++i) {
        for (int j = 1; j <= 9; ++j) {
            const TkxDasa bhukti = bhuktiAt(*node, i, j);
            // All three limits are strict, so a bhukti ending exactly on the eightieth birthday is
            // left out. Past that age no bhukti qualifies and the method returns no section.
            if (!bhukti.EndTime.after(now) || !bhukti.EndTime.after(fiveYears) || !bhukti.EndTime.before(eightyYears))
                continue;
            const int lord = dasaAt(*node, i).Lord;
            if (lord == examinedLord) continue;
            examinedLord = lord;
            // Must come before the lookups below, since the tables are indexed by lord without a
            // check of their own.
            if (lord < 1 || lord > 9) throw IndexError("Index " + std::to_string(lord) + " out of bounds for length 10");

            // A reference, so the marks land in the array. For lord 7 with birth star 2, sign 1
            // and house 5, and no troubling companion, the text becomes SRB followed by two
            // blanks, need is 3, lordSign 1 and lordHouse 5.
            std::string& marks = problems[i];
            const TkxPlanet planet = engine().PlanetOf(lord);
            // The count includes the birth star and wraps after 27: from star 27 the Moon's star 4
            // is the 5th (27, 1, 2, 3, 4), so 27 is listed for lord 1.
            if (listed(kTroubledBirthStars[lord], birthStar)) {
                marks[0] = 'S';
                ++need[i];
            }
            const int sign = planet.House().Rasi().Value();
            if (listed(kTroubledSigns[lord], sign)) {
                marks[1] = 'R';
                ++need[i];
                lordSign[i] = sign;
            }
            const int house = planet.House().Value();
            if (listed(kTroubledHouses[lord], house)) {
                marks[2] = 'B';
                ++need[i];
                lordHouse[i] = house;
            }
            const auto& companions = kTroublingCompanions[lord];
            // One companion is enough, and several together still add only one to need.
            if (std::any_of(companions.begin(), companions.end(), [&](int p) { return planet.IsJoiningAPlanet(p); })) {
                marks[3] = 'Y';
                ++need[i];
            }
            // This mark is possible only in the Moon's own dasa.
            if (lord == 1 && !engine().PlanetOf(1).IsBenefic()) {
                marks[4] = 'W';
                ++need[i];
            }
            // Leaves the dasa after its first accepted bhukti, so no mark is counted twice.
            break;
        }
    }
    if (std::all_of(need.begin(), need.end(), [](int n) { return n == 0; })) return std::nullopt;

    const std::string language = toUpperAscii(input().ReportLanguage);
    // The default holds for other languages and for chart style 0. Otherwise the first three
    // letters of the style name, in capitals, become the extension.
    std::string styleFile = "JOSTYL.DAT";
    if (language == "ENG" && input().ChartStyle > 0) {
        const auto& names = kxConstants::kxChartStyleName;
        if (input().ChartStyle >= static_cast<int>(names.size()))
            throw IndexError("Index " + std::to_string(input().ChartStyle) + " out of bounds for length " +
                             std::to_string(names.size()));
        styleFile = "JOSTYL." + toUpperAscii(substring(names[input().ChartStyle], 0, 3));
    }

    TDasaPariharamComposer composer;
    // The need, problem, sign and house arrays follow the positions in this same node, so they
    // belong together and must be passed together.
    composer.DasaToProcess = node;
    composer.PariharamNeeded = need;
    composer.ProblemString = problems;
    composer.DLordRasi = lordSign;
    composer.DLordBhava = lordHouse;
    composer.BirthStar = birthStar;
    composer.Gender = input().Gender;
    composer.BirthDate = birth;
    composer.ReportLanguage = input().ReportLanguage;
    composer.ReportType = input().ReportType;
    composer.DatFileList = {"JODPAR.DAT"};
    composer.RCFileList = {styleFile, "HRVL" + language + ".RC"};
    composer.Clock = clock_;
    composer.Process();
    return Rows{row("[DREM_ENTIREPARIHARAM]", "RW", composer.ComposedOutput()),
                row("[DREM_TEMPTATION]", "RW", LiteTemptSentences::PariharamTempt(input().ReportLanguage))};
}

}  // namespace hv
