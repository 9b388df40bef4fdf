#pragma once
// The shared constants of the main program: the folder layout, the name tables that report texts
// and combo boxes are filled from, the number tables of the chart rules, the integer codes
// kx<Group>_<Value> and a few text constants. Nothing changes them after start.
//
// The folders are functions read at call time, since tests and the bench program point the
// folder layer at folders of their own while the program runs. Every folder text ends with "/".
#include <array>
#include <string>
#include <vector>

namespace hv {

class kxConstants {
public:
    // ---- Folder layout -------------------------------------------------------------------
    // The program folder: the program's own files; programs that the system starts run here.
    static std::string kxRootPath();
    // The temporary folder of this run: the error window's screenshot, the report's files.
    static std::string kxTempPath();
    // The user's application-data folder.
    static std::string kxUserAppPath();
    // The per-user folder: Settings.dat, Ayanamsa.dat, version.info and the other per-user state.
    static std::string kxAppDataPath();
    // The data folder with the report resources (LANG/, TPL/, STYLE/, SECTIONS/, REP_TPL/).
    static std::string kxReadDataPath();
    // Where the report template set-up writes: the same folder as kxReadDataPath.
    static std::string kxWriteDataPath();
    // The regional calendar files.
    static std::string kxRootCalendarPath();
    // The place files.
    static std::string kxCityDataPath();
    // Folders that no component reads, kept for the layout's completeness.
    static std::string kxTransitDataPath();
    static std::string kxReadResourcePath();

    // ---- Name tables (element 0 is a filler so that the number indexes directly) ----------
    static const std::array<std::string, 13> kxEnglishMonths;
    static const std::array<std::string, 12> kxPlanetName;
    static const std::array<std::string, 13> kxHouseName;
    static const std::array<std::string, 13> kxSunSignName;
    static const std::array<std::string, 12> karanaAnimal;
    static const std::array<std::string, 6> kxChartStyleName;
    static const std::array<std::string, 10> kxReportLanguages;
    static const std::array<std::string, 4> kxTimeCorrectionValues;
    static const std::array<std::string, 7> kxStandardTemplates;
    // "HH:MM" + "E"/"W", two blanks and a name; readers take the first six characters.
    static const std::array<std::string, 50> kxTimeZone;

    // ---- Number tables ----------------------------------------------------------------------
    // Body number of the lord of sign 1 to 12.
    static constexpr std::array<int, 13> kxRasiLord{0, 5, 4, 3, 1, 2, 3, 4, 5, 6, 7, 7, 6};
    // Dasa lord of star 1 to 27.
    static constexpr std::array<int, 28> kxStarLord{0, 9, 4, 2, 1, 5, 8, 6, 7, 3, 9, 4, 2, 1, 5,
                                                    8, 6, 7, 3, 9, 4, 2, 1, 5, 8, 6, 7, 3};
    // Vimshottari years of body 1 to 9.
    static constexpr std::array<int, 10> kxDasaPeriodOfAPlanet{0, 10, 6, 17, 20, 7, 16, 19, 18, 7};
    // Exaltation and debilitation sign of body 1 to 7.
    static constexpr std::array<int, 8> kxExaltRasi{0, 2, 1, 6, 12, 10, 4, 7};
    static constexpr std::array<int, 8> kxDebilRasi{0, 8, 7, 12, 6, 4, 10, 1};
    // Index into karanaAnimal for each half-tithi number 1 to 60.
    static constexpr std::array<int, 61> karanaValue{
        0, 11,
        2, 4, 6, 1, 3, 5, 7, 2, 4, 6, 1, 3, 5, 7, 2, 4, 6, 1, 3, 5, 7, 2, 4, 6, 1, 3, 5, 7,
        9,
        1, 3, 5, 7, 2, 4, 6, 1, 3, 5, 7, 2, 4, 6, 1, 3, 5, 7, 2, 4, 6, 1, 3, 5, 7, 2, 4, 6,
        8, 10};
    // Key codes a name field accepts, ascending: backspace, blank, A to Z, a to z.
    static constexpr std::array<int, 54> kxValidTextFieldKeys{
        8,  32, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79, 80,
        81, 82, 83, 84, 85, 86, 87, 88, 89, 90, 97, 98, 99, 100, 101, 102, 103, 104,
        105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 115, 116, 117, 118, 119, 120, 121, 122};
    // Per body 0 to 7, the signs in which the planet view's weakness rule finds it weak (0 = none).
    static constexpr std::array<std::array<int, 4>, 8> kxWeekHouses{{
        {0, 0, 0, 0}, {0, 0, 0, 0}, {2, 10, 11, 0}, {4, 0, 0, 0},
        {4, 5, 0, 0}, {3, 6, 0, 0}, {2, 3, 6, 7}, {4, 5, 8, 0}}};
    // Per body 0 to 7, its natural enemies (0 = none).
    static constexpr std::array<std::array<int, 3>, 8> kxEnemyPlanets{{
        {0, 0, 0}, {0, 0, 0}, {7, 4, 0}, {1, 0, 0}, {1, 2, 0}, {3, 0, 0}, {3, 4, 0}, {1, 2, 5}}};
    // Points of the planet view's varga-strength rule; column 0 is always 0.
    static constexpr std::array<std::array<int, 8>, 10> kxVargaBalaPoints{{
        {0, 0, 0, 0, 0, 0, 0, 0},
        {0, 1, 1, 1, 0, 0, 0, 0},
        {0, 1, 1, 0, -1, 1, 1, -1},
        {0, -1, 1, 1, 1, 0, 0, 0},
        {0, -1, -1, 1, 1, 0, 0, 1},
        {0, 1, 1, -1, 0, 1, 1, 0},
        {0, 1, 1, -1, -1, 1, 1, 0},
        {0, -1, -1, 1, 1, -1, 0, 1},
        {0, 0, -1, 1, 1, 0, -1, 1},
        {0, 0, 1, -1, 0, 1, 1, -1}}};

    // ---- Integer codes ----------------------------------------------------------------------
    static constexpr int kxRasi_Medam = 1, kxRasi_Edavam = 2, kxRasi_Mithunam = 3, kxRasi_Karkatakom = 4,
                         kxRasi_Chingam = 5, kxRasi_Kanni = 6, kxRasi_Tulam = 7, kxRasi_Vrischikam = 8,
                         kxRasi_Dhanu = 9, kxRasi_Makaram = 10, kxRasi_Kumbham = 11, kxRasi_Meenam = 12;

    static constexpr int kxPlanet_Moon = 1, kxPlanet_Sun = 2, kxPlanet_Mercury = 3, kxPlanet_Venus = 4,
                         kxPlanet_Mars = 5, kxPlanet_Jupiter = 6, kxPlanet_Saturn = 7, kxPlanet_Rahu = 8,
                         kxPlanet_Ketu = 9, kxPlanet_Lagnam = 10, kxPlanet_Gullikan = 11,
                         kxPlanet_Uranus = 12, kxPlanet_Neptune = 13, kxPlanet_Pluto = 14;

    static constexpr int kxHouse_First = 1, kxHouse_Second = 2, kxHouse_Third = 3, kxHouse_Fourth = 4,
                         kxHouse_Fifth = 5, kxHouse_Sixth = 6, kxHouse_Seventh = 7, kxHouse_Eighth = 8,
                         kxHouse_Nineth = 9, kxHouse_Tenth = 10, kxHouse_Eleventh = 11, kxHouse_Twelveth = 12;

    static constexpr int kxVarga_Rasi = 1, kxVarga_Hora = 2, kxVarga_Drekkana = 3, kxVarga_Chaturthamsa = 4,
                         kxVarga_Sapthamsa = 5, kxVarga_Navamsa = 6, kxVarga_Dasamsa = 7,
                         kxVarga_Dwadasamsa = 8, kxVarga_Shodasamsa = 9, kxVarga_Vimsamsa = 10,
                         kxVarga_Chaturvimsamsa = 11, kxVarga_Bhamsa = 12, kxVarga_Trimsamsa = 13,
                         kxVarga_Khavedamsa = 14, kxVarga_Akshavedamsa = 15, kxVarga_Shashtiamsa = 16;

    static constexpr int kxBhavaCalculationMethod_Equal = 1, kxBhavaCalculationMethod_Sripathi = 2;

    static constexpr int kxAyanamsa_ChitraPaksha = 0, kxAyanamsa_Raman = 1, kxAyanamsa_Krishnamoorthy = 2,
                         kxAyanamsa_None = 3, kxAyanamsa_UserDef = 4, kxAyanamsa_Thirukanitham = 5;

    static constexpr int kxSunRiseMethod_Upper = 1, kxSunRiseMethod_Middle = 2;

    static constexpr int kxMercuryBeneficMethodBhavaBala_ByAssociaton = 1,
                         kxMercuryBeneficMethodBhavaBala_AlwaysBenefic = 2;

    static constexpr int kxGullikadiMethod_Ascendant_AtPeriodStart = 1,
                         kxGullikadiMethod_Ascendant_AtPeriodEnd = 2;

    static constexpr int kxFavourable_Marriage = 1, kxFavourable_Career = 2, kxFavourable_Business = 3,
                         kxFavourable_HouseConstruction = 4;

    static constexpr int kxAvastha_Balavastha = 1, kxAvastha_Kumaravastha = 2, kxAvastha_Yuvavastha = 3,
                         kxAvastha_Vridhavastha = 4, kxAvastha_Mritavastha = 5;

    static constexpr int kxUpagraha_Kala = 1, kxUpagraha_Ardhaprahara = 2, kxUpagraha_Mrityu = 3,
                         kxUpagraha_Yamakantaka = 4, kxUpagraha_Gulika = 5, kxUpagraha_Parivesh = 6,
                         kxUpagraha_Indrachapa = 7, kxUpagraha_Vyatipata = 8, kxUpagraha_Upaketu = 9,
                         kxUpagraha_Dhuma = 10;

    static constexpr int kxWeekDay_Sunday = 1, kxWeekDay_Monday = 2, kxWeekDay_Tuesday = 3,
                         kxWeekDay_Wednesday = 4, kxWeekDay_Thursday = 5, kxWeekDay_Friday = 6,
                         kxWeekDay_Saturday = 7;

    static constexpr int kxChartStyle_Kerala = 1, kxChartStyle_SouthIndian = 2, kxChartStyle_NorthIndian = 3,
                         kxChartStyle_EastIndian = 4, kxChartStyle_Srilankan = 5;

    static constexpr int kxReportLanguage_English = 1, kxReportLanguage_Malayalam = 2,
                         kxReportLanguage_Tamil = 3, kxReportLanguage_Hindi = 4, kxReportLanguage_Telugu = 5,
                         kxReportLanguage_Kannada = 6, kxReportLanguage_Marathi = 7;

    static constexpr int kxUserType_General = 0, kxUserType_Astrologer = 1, kxUserType_Business = 2,
                         kxUserType_Personal = 3;

    static constexpr int kxTithi_Suklapaksha = 1, kxTithi_Krishnapaksha = 2, kxTithi_Pournami_Amavasi = 3;

    // Slots of the 45-element longitude arrays.
    static constexpr int kxNirayana_Sunrise_Index = 41, kxNirayana_Sunset_Index = 42;

    static constexpr int kxDasa_BhuktiPredictionsReqInYears = 25, kxDasa_DasaBhuktiReqInYears = 95,
                         kxDasa_ParyantharDasaAgeLimits = 99, kxDasa_PredictionsReqInYears = 80,
                         kxDasa_PariharamFromAge = 5, kxDasa_PariharamToAge = 80;

    static constexpr int kxDasaPredictionAgeLimits = 4;

    // Relationship grades.
    static constexpr int kxIntimate = 2, kxFriend = 1, kxNeutral = 0, kxEnemy = -1, kxBitter = -2, kxSame = 3;

    static constexpr int kxFavourableSatisfactory = 1, kxFavourableExcellent = 2;

    // Days of a dasa year.
    static constexpr double kxDasaBaseYear_Default = 365.25;
    static constexpr double kxDasaBaseYear_360 = 360.0;

    // ---- Text constants ---------------------------------------------------------------------
    static constexpr const char* ScrambleSignature = "KXC10";
    static constexpr const char* HoravelProdCode = "Horavel12.5";
    static constexpr const char* horavelEdition = "Standard";
    static constexpr const char* kxTemplateFile = "TEMPLATES";
    static constexpr const char* kxGender_Male = "M";
    static constexpr const char* kxGender_Female = "F";
    static constexpr const char* kxClock_Type1 = "12";
    static constexpr const char* kxClock_Type2 = "24";
    static constexpr const char* defaultCity = "....";

    // ---- The maker's web addresses ------------------------------------------------------------
    // The site is a setting: the environment variable HORAVEL_SERVER_URL, else the entry
    // "site = ..." of server.ini in the program folder, else a placeholder host. It has no
    // trailing "/", so callers append paths that begin with "/".
    static std::string kxWebsite();
    // The public place-search page: HORAVEL_PLACE_SEARCH_URL, else "place_search = ..." of
    // server.ini, else a placeholder host; no trailing "/".
    static std::string kxPlaceSearchPage();
    // The horoscope-match campaign site, set the same way: HORAVEL_CAMPAIGN_URL, else
    // "campaign_site = ..." of server.ini, else a placeholder host; no trailing "/".
    static std::string kxCampaignSite();
    // The site of the embedded-browser test page: HORAVEL_BROWSER_TEST_URL, else
    // "browser_test_site = ..." of server.ini, else the maker's site; no trailing "/".
    static std::string kxBrowserTestSite();
    // The four public home pages the browser test steers navigations by: HORAVEL_BROWSER_TEST_PUBLIC,
    // else "browser_test_public = ..." of server.ini, comma-separated, else four placeholder sites.
    // Each is scheme, host and a final "/"; a missing entry is the empty text.
    static std::vector<std::string> kxBrowserTestPublicSites();
    // The site + "/support".
    static std::string kxSupport();
    // The support mailbox: HORAVEL_SUPPORT_EMAIL, else "support_email = ..." of server.ini.
    static std::string kxSupportEmail();
    // The support telephone numbers: HORAVEL_SUPPORT_PHONE, else "support_phone = ..." of server.ini.
    static std::string kxSupportPhone();
    // The site + "/horavel_lite/".
    static std::string kxHVLServerRoot();
    // The root + "error/post_error.php".
    static std::string kxErrorSubmitPage();
    // The root + "update/updatelist.xml".
    static std::string kxCheckUpdates_URL();

    // The built-in link to the full edition's page for a language and user type; defined with
    // FullEditionLinks, which it forwards to.
    static std::string getDefaultAdLink(const std::string& language, int userType);
    static std::string getDefaultAdLink(const std::string& language);
    static std::string getDefaultAdLink();
};

}  // namespace hv
