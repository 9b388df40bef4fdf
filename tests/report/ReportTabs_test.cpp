/*
 * Checks how the report writers turn the stored section texts into files. The tests fill
 * ReportList, usually with a marker for each section, call a writer by name through
 * CallMemberFunction with a path, and compare the file byte for byte. A tab takes its sections and
 * their order from tabSections, while WriteFinalReport follows printPreview. In both, a section
 * without a stored text adds nothing, and failures arrive as critical messages, not as exceptions.
 */
#include <gtest/gtest.h>

#include "foundation/JavaText.h"
#include "report/Horavel.h"
#include "report/ReportSections.h"
#include "tests/report/ReportTestSupport.h"

namespace hv {
namespace {

using test::ReportTest;

class ReportTabsTest : public ReportTest {
protected:
    // Every section step's text is its name in angle brackets.
    void storeEverySection(Horavel& h) {
        // With such markers the file itself shows which sections were written and in what order,
        // for example <PrepareHeader><TransitForcast>.
        for (const std::string& name : Horavel::sectionStepNames()) h.ReportList()[name] = "<" + name + ">";
    }
    // Runs one writer and returns what it wrote. box.temp() is the sandbox's tmp folder, so the
    // path given to the writer and the one read back name the same file.
    std::string write(Horavel& h, const std::string& writer) {
        const std::string path = box.temp() + writer + ".htm";
        h.CallMemberFunction(writer, {path});
        return box.read("tmp/" + writer + ".htm");
    }
    // The expected file for a list of names; it must build its markers exactly as
    // storeEverySection does.
    static std::string texts(const std::vector<std::string>& names) {
        std::string out;
        for (const std::string& n : names) out += "<" + n + ">";
        return out;
    }
};

// The lists are spelled out here and not taken from tabSections, so that a changed order or a
// dropped section in the table makes the test fail.
TEST_F(ReportTabsTest, TabsHoldTheirSectionsInTheirFixedOrder) {
    Horavel h;
    storeEverySection(h);
    EXPECT_EQ(write(h, "IntroductionTab"), texts({"PrepareHeader", "Introduction", "Ganesha", "JananeeSloka"}));
    EXPECT_EQ(write(h, "PredictionsTab"), texts({"PrepareHeader", "GeneralPredictions", "PredIntro", "PredHouse1"}));
    EXPECT_EQ(write(h, "TransitForecastTab"), texts({"PrepareHeader", "TransitForcast"}));
    EXPECT_EQ(write(h, "AshtakaVargaPredictionTab"),
              texts({"PrepareHeader", "AshtakaVargaPredictions", "AshtakaVargaPredictionIntroduction"}));
    EXPECT_EQ(write(h, "FavourablePeriedsTab"),
              texts({"PrepareHeader", "FavourablePerieds", "FavourablePeriedsForCareer", "FavourablePeriedsForMarriage",
                     "FavourablePeriedsForBusiness", "FavourablePeriedsForHouseConstruction"}));
    EXPECT_EQ(write(h, "DasaPredictionsTab"),
              texts({"PrepareHeader", "DasaBhuktiPredictions", "DasaIntro", "DasaPredictionsReport", "GrahaDosha",
                     "KujadoshaSpecialTemptation", "RahuKetuDoshastTemptation", "Pariharam", "StarPariharam",
                     "DasaPariharam"}));
    EXPECT_EQ(write(h, "CalculationTab"),
              texts({"PrepareHeader", "PanchangaPredictions", "PanchangaPredictionDayOfWeek",
                     "PanchangaPredictionBirthStar", "PanchangaPredictionThidhi", "PanchangaPredictionKarana",
                     "PanchangaPredictionNithya", "FirstPage", "PersonalDetails", "SunriseDetails", "StarQualities",
                     "YogiKarakaAruda", "BasicCalculations", "SayanaLongitudes", "NirayanaLongitudes", "StarSubLord",
                     "RasiNavamsaCharts", "BhavaChart", "SudarshanaChakra", "DasaPeriods", "DasaPeriodsSummary",
                     "DasaBhukti"}));
    // PlanetStrengths belongs to no step: 17 texts.
    EXPECT_EQ(write(h, "AnalysisTab"),
              texts({"PrepareHeader", "Analysis", "PositionalAnalysis", "LordOfHouses", "PlanetoryConjunctions",
                     "PlanetToPlanetAspects", "PlanetToHouseAspects", "BeneficMaleficPlanets", "FriendshipCharts",
                     "PermFrndChart", "TempFrndChart", "FivefldFrndChart", "KujaDoshaCheck", "Combustion",
                     "GrahaYuddha", "AnalysisSummary", "Yogas"}));
    // Greetings, Disclaimer, Support and KujadoshaSpecial stand in no tab.
    for (const std::string& writer : Horavel::reportWriterNames()) {
        // The final report has no fixed list to check, as its sections come from printPreview.
        if (writer == "WriteFinalReport") continue;
        const auto& list = Horavel::tabSections(writer);
        // An ASSERT, because front() on an empty list is undefined.
        ASSERT_FALSE(list.empty()) << writer;
        EXPECT_EQ(list.front(), "PrepareHeader") << writer;
        for (const char* loose : {"Greetings", "Disclaimer", "Support", "KujadoshaSpecial"})
            EXPECT_EQ(std::count(list.begin(), list.end(), loose), 0) << writer << " " << loose;
    }
    EXPECT_TRUE(messages->criticals().empty());
}

TEST_F(ReportTabsTest, EmptyReportGivesEmptyFiles) {
    Horavel h;
    // The list is set but empty, which is a valid report with nothing in it. A list that was never
    // set is an error, as a test below shows.
    h.printPreview = std::vector<std::string>{};
    h.ReportList()["Introduction"] = "";
    for (const std::string& writer : Horavel::reportWriterNames()) {
        EXPECT_TRUE(box.exists("tmp/") && write(h, writer).empty()) << writer;
        // A writer with nothing to write must still create its file.
        EXPECT_TRUE(box.exists("tmp/" + writer + ".htm")) << writer;
    }
    EXPECT_TRUE(messages->criticals().empty());
}

TEST_F(ReportTabsTest, FinalReportFollowsThePrintPreviewAsWritten) {
    Horavel h;
    storeEverySection(h);
    // Eight entries give four texts. Names are matched exactly, so the one with a leading blank
    // finds nothing, and neither do the blank and empty names or PlanetStrengths, which has no
    // stored text. A repeated name is written each time it stands in the list.
    h.printPreview = std::vector<std::string>{"PrepareHeader", " FirstPage", "   ", "", "FirstPage", "Greetings",
                                              "PlanetStrengths", "FirstPage"};
    EXPECT_EQ(write(h, "WriteFinalReport"), texts({"PrepareHeader", "FirstPage", "Greetings", "FirstPage"}));
}

TEST_F(ReportTabsTest, FinalReportWithoutListIsReportedAndLeftEmpty) {
    Horavel h;
    storeEverySection(h);
    // Content from before must be gone even though the writer has no list to work from.
    box.write("tmp/WriteFinalReport.htm", "old content");
    EXPECT_EQ(write(h, "WriteFinalReport"), "");
    EXPECT_EQ(messages->criticals().size(), 1u);
}

TEST_F(ReportTabsTest, RegionalBytesPassUnchanged) {
    Horavel h;
    // UTF-8 letters, the degree sign and the CR LF must come out byte for byte. Introduction and
    // Ganesha have no text here, so the sloka follows the header directly.
    const std::string malayalam = "<p>\xE0\xB4\x9C\xE0\xB4\xA8\xE0\xB4\xA8\xE0\xB4\xBF \xC2\xB0</p>\r\n";
    h.ReportList()["PrepareHeader"] = "<head/>";
    h.ReportList()["JananeeSloka"] = malayalam;
    EXPECT_EQ(write(h, "IntroductionTab"), "<head/>" + malayalam);
}

TEST_F(ReportTabsTest, AFileThatCannotBeWrittenIsReportedAndTheOthersStillRun) {
    Horavel h;
    storeEverySection(h);
    // Called directly, since write() would put the file into the existing folder.
    h.CallMemberFunction("IntroductionTab", {box.temp() + "missing/folder/intro.htm"});
    ASSERT_EQ(messages->criticals().size(), 1u);
    EXPECT_TRUE(contains(messages->criticals()[0], "missing/folder/intro.htm"));
    EXPECT_EQ(write(h, "TransitForecastTab"), "<PrepareHeader><TransitForcast>");
}

TEST_F(ReportTabsTest, SectionsOfARunGoIntoTheirTabs) {
    // The date picks the running dasa. Venus starts in 1975 and lasts 20 years, then come the Sun
    // with 6 and the Moon with 10, so Mars, planet 5, runs from 2011 to 2018 and covers June 2015.
    // That is the Dasa5 expected below.
    auto h = facade(test::sampleRequest(), test::sampleChart(), Calendar(2015, Calendar::JUNE, 1));
    h->ReportList()["PrepareHeader"] = "<header/>\r\n";
    // Analysis belongs to another tab and is stored among the rest to show that the writer picks
    // out only its own sections.
    for (const char* step : {"DasaBhuktiPredictions", "DasaIntro", "Analysis", "DasaPredictionsReport"})
        h->CallMemberFunction(step, {});
    EXPECT_TRUE(messages->criticals().empty());
    const std::string tab = write(*h, "DasaPredictionsTab");
    EXPECT_TRUE(startsWith(tab, "<header/>\r\n<h2>Effects of Dasa and Apahara</h2>\r\n<p>The dasas of a man.</p>\r\n"
                                "<div id=\"Dasa5\">"));
}

// The tab files name only sections of the section table (PlanetStrengths keeps an empty place).
TEST(ReportTabs, EveryTabSectionIsAStepOfTheSectionTable) {
    for (const std::string& writer : Horavel::reportWriterNames()) {
        for (const std::string& name : Horavel::tabSections(writer)) {
            // The one name allowed without a step; any other unknown name, such as a misspelt one,
            // would leave a gap in its tab without a message.
            if (name != "PlanetStrengths") {
                EXPECT_TRUE(findSection(name)) << writer << " " << name;
            }
        }
    }
}

}  // namespace
}  // namespace hv
