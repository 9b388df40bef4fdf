// Chart and position sections of the report content: the sidereal and tropical position tables,
// the rasi chart with its centre texts, the bhava chart, the star lords and the sudarshana chakra.
// The chart drawings read the sign rows of these sections (the sign of each body, or of the
// bhava it stands in); the sudarshana rings count from the signs of the Lagna, Moon and Sun.
#include "foundation/JavaText.h"
#include "foundation/KxDateText.h"
#include "foundation/kxConstants.h"
#include "report/LiteTemptSentences.h"
#include "report/SectionValues.h"
#include "report/UserText.h"
#include "report/Vendral.h"

namespace hv {

using namespace sections;

namespace {

// Kerala and South Indian charts print the centre texts and the chart captions.
bool southIndianStyle(int style) { return style == 1 || style == 2; }

}  // namespace

// Fills 19 rows by fixed index: three headings, ten captions in rows 3 to 12, the ayanamsa's type
// and name, its degrees, minutes and seconds, and a closing sentence. The row count and the
// indexes have to change together.
Vendral::Rows Vendral::NirayanaLongitudes() {
    IAstroSource& e = engine();
    const std::string a = trim(e.Settings().Ayanamsa);
    // Code 4 is the user-defined ayanamsa. It decides below which of rows 13 and 14 carries the
    // name.
    const bool userDefined = parseInt(a) == 4;
    const std::vector<std::string> t = split(KxDateText::getHMS(e.Settings().AyanamsaInDegrees, 2), ":");
    // Rows 15 to 17 read t[0] to t[2], so a text with fewer than three parts has to stop here,
    // before those unchecked reads.
    if (t.size() < 3) throw IndexError("Index " + std::to_string(t.size()) + " out of bounds for length 3");

    Rows rows(19);
    fill(rows[0], "[NLNG_NirayanaLongitude]", "RC", "rNirayanHeader");
    fill(rows[1], "[NLNG_NirayanaDesc]", "RC", "rNirayanExpl");
    fill(rows[2], "[NLNG_AyanamsaCalc]", "ME", "rNirayanAyan", "", "&rAyanamsa[" + a + "]");
    static const char* const kCaptions[10][2] = {
        {"[NLNG_Deg]", "rDeg"},       {"[NLNG_Min]", "rMin"},           {"[NLNG_Sec]", "rSec"},
        {"[NLNG_Planet]", "rPlanet"}, {"[NLNG_Longitude]", "rLongitude"}, {"[NLNG_Rasi]", "rRasi"},
        {"[NLNG_LongInRasi]", "rLongInRasi"}, {"[NLNG_Star]", "rStar"}, {"[NLNG_Pada]", "rPada"},
        {"[NLNG_DegMinSec]", "rDegMinSec"}};
    for (int i = 0; i < 10; ++i) fill(rows[3 + i], kCaptions[i][0], "RC", kCaptions[i][1]);
    // Rows 13 and 14 are a pair in which exactly one has the type "CM": the second for a listed
    // ayanamsa, the first for code 4.
    fill(rows[13], "<AyanamsaType>", userDefined ? "CM" : "RC", "rAyanamsa[" + a + "]");
    // Only the typed name is escaped; the brackets around it are added afterwards and stay plain.
    // A name "A[1]" gives "UserDefined[A&#91;1&#93;]".
    fill(rows[14], "<AyanamsaName>", userDefined ? "RW" : "CM", "UserDefined[" + userText(input().AyanamsaName) + "]");
    fill(rows[15], "<AyanamsaDeg>", "RW", t[0]);
    fill(rows[16], "<AyanamsaMin>", "RW", t[1]);
    fill(rows[17], "<AyanamsaSec>", "RW", t[2]);
    fill(rows[18], "[NLNG_TEMPTATION]", "RW", LiteTemptSentences::NirayanaTempt(input().ReportLanguage));
    return rows;
}

// Fills 44 rows in blocks: captions 0 to 18, the Sun's sign 19, longitudes 20 to 31, retrograde
// marks 32 to 43. Each block starts where the one before it ends, so a longer table moves all
// later offsets.
Vendral::Rows Vendral::SayanaLongitudes() {
    IAstroSource& e = engine();
    auto sayana = [&e](int slot) { return e.SayanaLongitudes().at(slot); };

    Rows rows(44);
    static const char* const kCaptions[19][2] = {
        {"[SLNG_SayanaLongitude]", "rSayanaHeader"}, {"[SLNG_SayanaDesc]", "rSayanaExpl"},
        {"[SLNG_ZodiacDesc]", "rZodiacAsPer"},     {"[SLNG_Planet]", "rPlanet"},
        {"[SLNG_Longitude]", "rLongitude"},        {"[SLNG_DegMinSec]", "rDegMinSec"},
        {"[SLNG_Lagnam]", "rPlanet[10]"},          {"[SLNG_Moon]", "rPlanet[1]"},
        {"[SLNG_Sun]", "rPlanet[2]"},              {"[SLNG_Mercury]", "rPlanet[3]"},
        {"[SLNG_Venus]", "rPlanet[4]"},            {"[SLNG_Mars]", "rPlanet[5]"},
        {"[SLNG_Jupiter]", "rPlanet[6]"},          {"[SLNG_Saturn]", "rPlanet[7]"},
        {"[SLNG_Uranus]", "rPlanet[12]"},          {"[SLNG_Neptune]", "rPlanet[13]"},
        {"[SLNG_Pluto]", "rPlanet[14]"},           {"[SLNG_Node]", "rPlanet[15]"},
        {"[SLNG_NirayanaDesc]", "rNirayanTrail"}};
    for (int i = 0; i < 19; ++i) fill(rows[i], kCaptions[i][0], "RC", kCaptions[i][1]);
    // Slot 2 is the Sun. Each sign spans 30 degrees and the keys count from 1: a longitude of 93
    // gives 93 / 30 = 3.1, whole part 3, so "rSunSign[4]".
    fill(rows[19], "<ZodiacValue>", "RC", indexed("rSunSign[", toInt(sayana(2) / 30) + 1));

    // The node row shows Rahu's longitude.
    static const char* const kValueKeys[12] = {"<LagVal>", "<MoonVal>", "<SunVal>", "<MerVal>", "<VenVal>", "<MarVal>",
                                               "<JupVal>", "<SatVal>",  "<UraVal>", "<NepVal>", "<PluVal>", "<NodVal>"};
    // Runs parallel to kValueKeys, so both have to keep the same order. The slots are the body
    // numbers of the caption keys, except the last: the node is captioned "rPlanet[15]" but read
    // from slot 8.
    static const int kValueSlots[12] = {10, 1, 2, 3, 4, 5, 6, 7, 12, 13, 14, 8};
    for (int i = 0; i < 12; ++i) fill(rows[20 + i], kValueKeys[i], "RW", KxDateText::getHMS(sayana(kValueSlots[i]), 2));

    static const char* const kRetroKeys[8] = {"[SLNG_LagRetro]", "[SLNG_MoonRetro]", "[SLNG_SunRetro]",
                                              "[SLNG_MerRetro]", "[SLNG_VenRetro]",  "[SLNG_MarRetro]",
                                              "[SLNG_JupRetro]", "[SLNG_SatRetro]"};
    static const int kRetroBodies[8] = {10, 1, 2, 3, 4, 5, 6, 7};
    for (int i = 0; i < 8; ++i)
        fill(rows[32 + i], kRetroKeys[i], "RC", e.PlanetOf(kRetroBodies[i]).IsRetrograde() ? "rRetro" : "rBlank");
    // The outer planets move backwards when their motion value is below 0.
    static const char* const kOuterKeys[3] = {"[SLNG_UraRetro]", "[SLNG_NepRetro]", "[SLNG_PluRetro]"};
    // Slots 26 to 28 hold the motion of bodies 12 to 14, in the order of kOuterKeys. A motion of
    // exactly 0 is not marked as retrograde.
    for (int i = 0; i < 3; ++i) fill(rows[40 + i], kOuterKeys[i], "RC", sayana(26 + i) < 0.0 ? "rRetro" : "rBlank");
    fill(rows[43], "[SLNG_NodRetro]", "RC", e.PlanetOf(8).IsRetrograde() ? "rRetro" : "rBlank");
    return rows;
}

// Fills 32 rows: the centre texts in 0 to 9 with the two direction words in 30 and 31, the signs
// of the bodies in 10 to 20, the dasa balance at birth in 21 to 28, and the chart title in 29.
// Rows 30 and 31 are filled out of sequence, beside the coordinates they belong to.
Vendral::Rows Vendral::RasiNavamsaCharts() {
    IAstroSource& e = engine();
    const int style = input().ChartStyle;

    Rows rows(32);
    fill(rows[0], "[RCNC_Star]", "RC", indexed("rStar[", e.AstroTime()->Star()));
    fill(rows[1], "<RCNC_DateVal>", "RW", std::to_string(e.PersonalData().BirthDay));
    fill(rows[2], "[RCNC_Month]", "RC", indexed("rMonth[", e.PersonalData().BirthMonth));
    fill(rows[3], "<RCNC_YearVal>", "RW", std::to_string(e.PersonalData().BirthYear));
    // Hour 12 counts as PM and hour 0 as AM, as the test is on the 24-hour birth hour.
    fill(rows[4], "<RCNC_TimeVal>", "RW",
         KxDateText::FormatTime(birthCalendar(e)) + (e.PersonalData().BirthHour >= 12 ? " PM" : " AM"));
    fill(rows[5], "[RCNC_RasiCaption]", "RC", "rRasi");
    fill(rows[6], "[RCNC_LongitudeCaption]", "RC", "rLongitude");
    // Degrees and two-digit minutes with their marks; the side is a word of the report language
    // (rows 30 and 31), never a bare sign, which readers take the wrong way round.
    const TkxPersonalData pd = e.PersonalData();
    fill(rows[7], "<RCNC_LongitudeVal>", "RW", degreesMinutes(pd.LongDegree, pd.LongMinute));
    fill(rows[8], "[RCNC_LatitudeCaption]", "RC", "rLatitude");
    fill(rows[9], "<RCNC_LatitudeVal>", "RW", degreesMinutes(pd.LatDegree, pd.LatMinute));
    // Only the exact letter "E" gives east, and only "N" gives north below; any other value, even
    // an empty one, gives the opposite side.
    fill(rows[30], "[RCNC_LongitudeDir]", "RC", pd.LongDirection == "E" ? "rEast" : "rWest");
    fill(rows[31], "[RCNC_LatitudeDir]", "RC", pd.LatDirection == "N" ? "rNorth" : "rSouth");
    // Only the Kerala and South Indian squares have a centre for these texts.
    if (!southIndianStyle(style)) {
        // Has to follow the fills above, since it replaces the types they set; the keys and values
        // stay in the rows. The direction words are switched as well, or they would remain without
        // their numbers.
        for (int i = 0; i <= 9; ++i) rows[i].Type = "CM";
        rows[30].Type = rows[31].Type = "CM";
    }

    static const char* const kSignKeys[11] = {"<RCNC_moonrasi>",    "<RCNC_sunrasi>",    "<RCNC_mercuryrasi>",
                                              "<RCNC_venusrasi>",   "<RCNC_marsrasi>",   "<RCNC_jupiterrasi>",
                                              "<RCNC_saturnrasi>",  "<RCNC_rahurasi>",   "<RCNC_keturasi>",
                                              "<RCNC_lagnarasi>",   "<RCNC_gulikarasi>"};
    // Body b goes to row 9 + b, with its key at b - 1: the Moon (1) to row 10, the Lagna (10) to
    // row 19, Gulika (11) to row 20. The keys therefore have to stay in body order.
    for (int b = 1; b <= 11; ++b) fill(rows[9 + b], kSignKeys[b - 1], "RW", std::to_string(signOf(e, b)));

    fill(rows[21], "[RCNC_DasaBalBirthCaption]", "RC", "rDasaBalBirth");
    fill(rows[22], "[RCNC_DasaPanet]", "RC", indexed("rPlanet[", e.AstroTime()->DasaLord()));
    // The balance comes as one value whose x, y and z are years, months and days; each is printed
    // as a whole number.
    fill(rows[23], "<RCNC_Dasayears>", "RW", std::to_string(toInt(e.AstroTime()->DasabalanceInYearMonthDays().x)));
    fill(rows[24], "[RCNC_YearsCaption]", "RC", "rYear");
    fill(rows[25], "<RCNC_Dasamonths>", "RW", std::to_string(toInt(e.AstroTime()->DasabalanceInYearMonthDays().y)));
    fill(rows[26], "[RCNC_MonthsCaption]", "RC", "rMonth");
    fill(rows[27], "<RCNC_Dasadays>", "RW", std::to_string(toInt(e.AstroTime()->DasabalanceInYearMonthDays().z)));
    fill(rows[28], "[RCNC_DaysCaption]", "RC", "rDay");
    // Complements row 5: the southern styles name the chart in the centre and leave the title
    // blank, while the other styles drop the centre row and use the title.
    fill(rows[29], "[RCNC_RasiTitleCaption]", "RC", southIndianStyle(style) ? "rBlank" : "rRasi");
    return rows;
}

// Rows 1 to 11 belong to the bodies of the same number; rows 0 and 12 are two places for one
// caption, of which the chart style fills one and blanks the other.
Vendral::Rows Vendral::BhavaChart() {
    IAstroSource& e = engine();
    const bool south = southIndianStyle(input().ChartStyle);
    const int lagna = signOf(e, 10);

    Rows rows(13);
    fill(rows[0], "[BHVC_BhavaChartCaption]", "RC", south ? "rBhavaChart" : "rBlank");
    // The sign of the bhava each body stands in, counted from the ascendant's sign.
    for (int b = 1; b <= 11; ++b) {
        // Both numbers count from 1, so the sign is their sum less 1, and less 12 more once it
        // passes 12. Lagna 3 with bhava 1 gives s = 4 and sign 3; lagna 11 with bhava 4 gives s =
        // 15 and sign 2. A sum of 13 is still sign 12, which is why the test is above 13.
        const int s = e.BhavaOf(b) + lagna;
        fill(rows[b], "<BHVC_" + kxConstants::kxPlanetName[b] + "Val>", "RW", std::to_string(s > 13 ? s - 13 : s - 1));
    }
    fill(rows[12], "[BHVC_BhavaChartTitleCaption]", "RC", south ? "rBlank" : "rBhavaChart");
    return rows;
}

// Fills 62 rows: 17 captions, then four rows for each of 11 bodies (17 to 60), then one closing
// caption in row 61.
Vendral::Rows Vendral::StarSubLord() {
    Rows rows(62);
    static const char* const kCaptions[17][2] = {
        {"[SLOD_Heading]", "rStarLordHeader"}, {"[SLOD_Planet]", "rPlanet"},
        {"[SLOD_Star]", "rStar"},             {"[SLOD_StarLord]", "rStarLord"},
        {"[SLOD_Sub]", "rSubLord1"},          {"[SLOD_Subsub]", "rSubSubLord1"},
        {"[SLOD_Lagnam]", "rPlanet[10]"},     {"[SLOD_Chandra]", "rPlanet[1]"},
        {"[SLOD_Surya]", "rPlanet[2]"},       {"[SLOD_Budha]", "rPlanet[3]"},
        {"[SLOD_Shukra]", "rPlanet[4]"},      {"[SLOD_Kuja]", "rPlanet[5]"},
        {"[SLOD_Guru]", "rPlanet[6]"},        {"[SLOD_Sani]", "rPlanet[7]"},
        {"[SLOD_Rahu]", "rPlanet[8]"},        {"[SLOD_Ketu]", "rPlanet[9]"},
        {"[SLOD_Maandi]", "rPlanet[11]"}};
    for (int i = 0; i < 17; ++i) fill(rows[i], kCaptions[i][0], "RC", kCaptions[i][1]);

    // Star, star lord, sub lord and sub-sub lord of each body, the keys as the template spells them.
    struct BodyKeys {
        int body;
        const char* keys[4];
    };
    // The order is that of the body captions in rows 6 to 16, with the Lagna first. The keys
    // shorten the names unevenly ("VenusStar" but "VenLord", "KetLord" but "KetuSubLord"), so they
    // are listed in full and cannot be built from a body name.
    static const BodyKeys kBodies[11] = {
        {10, {"<SLOD_LagStar>", "<SLOD_LagLord>", "<SLOD_LagSubLord>", "<SLOD_LagSubSubLord>"}},
        {1, {"<SLOD_MoonStar>", "<SLOD_MoonLord>", "<SLOD_MoonSubLord>", "<SLOD_MoonSubSubLord>"}},
        {2, {"<SLOD_SunStar>", "<SLOD_SunLord>", "<SLOD_SunSubLord>", "<SLOD_SunSubSubLord>"}},
        {3, {"<SLOD_MerStar>", "<SLOD_MerLord>", "<SLOD_MerSubLord>", "<SLOD_MerSubSubLord>"}},
        {4, {"<SLOD_VenusStar>", "<SLOD_VenLord>", "<SLOD_VenSubLord>", "<SLOD_VenSubSubLord>"}},
        {5, {"<SLOD_MarsStar>", "<SLOD_MarsLord>", "<SLOD_MarsSubLord>", "<SLOD_MarsSubSubLord>"}},
        {6, {"<SLOD_JupStar>", "<SLOD_JupLord>", "<SLOD_JupSubLord>", "<SLOD_JupSubSubLord>"}},
        {7, {"<SLOD_SatStar>", "<SLOD_SatLord>", "<SLOD_SatSubLord>", "<SLOD_SatSubSubLord>"}},
        {8, {"<SLOD_RahuStar>", "<SLOD_RahuLord>", "<SLOD_RahuSubLord>", "<SLOD_RahuSubSubLord>"}},
        {9, {"<SLOD_KetStar>", "<SLOD_KetLord>", "<SLOD_KetuSubLord>", "<SLOD_KetuSubSubLord>"}},
        {11, {"<SLOD_GulStar>", "<SLOD_GulLord>", "<SLOD_GulSubLord>", "<SLOD_GulSubSubLord>"}}};
    // Advances by four for each body and ends at 17 + 44 = 61, the index of the closing caption.
    // Adding a body means raising the row count and that index by four, besides adding its
    // caption.
    int at = 17;
    for (const BodyKeys& k : kBodies) {
        const TkxStar star = starOf(engine(), k.body);
        fill(rows[at++], k.keys[0], "RC", indexed("rStar[", star.Value()));
        fill(rows[at++], k.keys[1], "RC", indexed("rPlanet[", star.Lord().Value()));
        fill(rows[at++], k.keys[2], "RC", indexed("rPlanet[", star.subLord().Value()));
        fill(rows[at++], k.keys[3], "RC", indexed("rPlanet[", star.subsubLord().Value()));
    }
    fill(rows[61], "[SLOD_Lord]", "RC", "rSubLord2");
    return rows;
}

// Each body has three rows in a line: its name, its short name and its sign. Body 1 takes rows 1
// to 3 and body 11 takes rows 31 to 33, with the caption before them in row 0.
Vendral::Rows Vendral::SudarshanaChakra() {
    Rows rows(35);
    fill(rows[0], "[SDCK_SudarshanaChakraCaption]", "RC", "rSudarshanaChakra");
    for (int b = 1; b <= 11; ++b) {
        const std::string n = std::to_string(b);
        fill(rows[3 * b - 2], "[SDCK_Planet" + n + "]", "RC", indexed("rPlanet[", b));
        fill(rows[3 * b - 1], "[SDCK_Planet" + n + "Short]", "RC", indexed("rPlanetShort[", b));
        fill(rows[3 * b], "<SDCK_" + kxConstants::kxPlanetName[b] + "Rasi>", "RW", std::to_string(signOf(engine(), b)));
    }
    // The last row stays empty.
    return rows;
}

}  // namespace hv
