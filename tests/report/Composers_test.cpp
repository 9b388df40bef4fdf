/*
 * Runs the text composers over small test resources and compares the markup they produce word for
 * word. Each test fills a composer's public fields, calls Process to load the resources and then
 * asks for the text, so settings that steer the loading must come before Process. Failures while
 * loading do not throw here; they are recorded as criticals in the fixture's messages, which the
 * tests read afterwards. Some composers give up their text or input list when read, and the tests
 * pin this by reading twice.
 */
#include <gtest/gtest.h>

#include "report/TBhavaPredictionComposer.h"
#include "report/TDasaBhuktiComposer.h"
#include "report/TDasaPariharamComposer.h"
#include "report/TStyleComposer.h"
#include "tests/report/ReportTestSupport.h"

namespace hv {
namespace {

using test::ReportTest;

TEST_F(ReportTest, StyleComposerWrapsEveryText) {
    TStyleComposer normal;
    normal.Process();
    EXPECT_EQ(normal.StyleComposer("Mars"), "<span class=\"n\">Mars</span>");
    EXPECT_EQ(normal.StyleComposer("Moon"), "<span class=\"n\">Moon</span>");

    TStyleComposer bold;
    // The style is chosen before Process. With this style the expected result is the resource's
    // own text, and the word passed in does not appear in it.
    bold.StyleType = "STYLE-BOLD-ENG";
    bold.Process();
    EXPECT_EQ(bold.StyleComposer("Mars"), "<b>fixed</b>");
    EXPECT_TRUE(messages->criticals().empty());
}

TEST_F(ReportTest, DasaBhuktiTableLinesWithBlankSeparators) {
    TDasaBhuktiComposer c;
    c.Process();
    EXPECT_EQ(c.DasaBhuktiComposer(), "");
    // A key the resources lack is an empty cell, never a failure.
    c.DasaApahara = {{"rPlanetShort[4]", "rPlanetShort[9]", "15-03-1980", "01-01-1995"},
                     {"rBlank", "rBlank", " ", " "},
                     {"rPlanetShort[7]", "rPlanetShort[4]", "a", "b"}};
    EXPECT_EQ(c.DasaBhuktiComposer(),
              "<tr><td>Ve</td><td>Ke</td><td>15-03-1980</td><td>01-01-1995</td></tr>\r\n"
              "<tr><td></td><td></td><td> </td><td> </td></tr>\r\n"
              "<tr><td></td><td>Ve</td><td>a</td><td>b</td></tr>\r\n");
    EXPECT_TRUE(messages->criticals().empty());
}

TEST_F(ReportTest, DasaBhuktiComposerReportsAChartStyleOutsideTheTable) {
    TDasaBhuktiComposer c;
    c.ChartStyle = 9;
    c.Process();
    // Process must return normally and leave exactly one critical, so a caller learns of the
    // failure from the messages and not from an exception.
    EXPECT_EQ(messages->criticals().size(), 1u);
    // The language resources read before the failure still serve.
    c.DasaApahara = {{"rPlanet[5]", "rBlank", "a", "b"}};
    EXPECT_EQ(c.DasaBhuktiComposer(), "");  // no line template was loaded
}

class DasaPariharamTest : public ReportTest {
protected:
    // The start of the first dasa is the only thing that varies between the tests. The fixed clock
    // of 1 June 2026 decides whether a dasa is coming or already running, and birth star 4 is the
    // Rohini named in the expected text.
    TDasaPariharamComposer composer(const Calendar& firstDasaStart) {
        auto chart = test::sampleChart();
        chart->firstDasaStart = firstDasaStart;
        TDasaPariharamComposer c;
        c.DatFileList = {"JODPAR.DAT"};
        c.RCFileList = {"JOSTYL.KER", "HRVLENG.RC"};
        c.DasaToProcess = testing::ScriptedAstroSource(chart).Dasa();
        c.BirthStar = 4;
        c.BirthDate = Calendar(2012, Calendar::JANUARY, 1);
        c.Clock = fixedClock(Calendar(2026, Calendar::JUNE, 1));
        return c;
    }
};

TEST_F(DasaPariharamTest, ComingDasaGetsItsStartDateAndEveryTroubleInOrder) {
    // Venus from 5 March 2010, so the Sun dasa (position 2) begins on 5 March 2030.
    TDasaPariharamComposer c = composer(Calendar(2010, Calendar::MARCH, 5));
    // The arrays are indexed by position in the dasa sequence, so 2 is the Sun dasa. It starts 20
    // years after the Venus dasa of 2010, hence 2030, which is after the fixed clock and so gets a
    // date.
    c.PariharamNeeded[2] = 5;
    c.ProblemString[2] = "SRBYW";
    c.DLordRasi[2] = 8;
    c.DLordBhava[2] = 8;
    c.Process();
    // There is one entry for each output line: heading, introduction, dasa heading, start date and
    // the paragraph of troubles.
    ASSERT_EQ(c.OutputList.size(), 5u);
    EXPECT_EQ(c.ComposedOutput(),
              "<h2>Dasa Remedies</h2>\r\n"
              "<p>Remedies ease a difficult dasa.</p>\r\n"
              "<h3>Dasa Sun</h3>\r\n"
              "<p>The Sun dasa begins on <b>5 March 2030</b>.</p>\r\n"
              "<p>The birth star Rohini is troubled. Sun stands in Scorpio. Sun occupies the eighth house. "
              "It joins a malefic. The Moon is weak. Remedies are advised.</p>\r\n");
    // Reading the output empties it, so a second call gives nothing.
    EXPECT_EQ(c.ComposedOutput(), "");
    EXPECT_TRUE(messages->criticals().empty());
}

TEST_F(DasaPariharamTest, OnlyTheEarliestTroubledDasaAndARunningOneHasNoDate) {
    // Venus from 1975: its start, taken as the birth when earlier, lies before now.
    TDasaPariharamComposer c = composer(Calendar(1975, Calendar::JANUARY, 1));
    c.PariharamNeeded[1] = 1;
    // A letter's place in the string is fixed, and a blank there gives no sentence. Here only B
    // and W remain, so the text has just the eighth house and the weak Moon, followed by the
    // closing advice.
    c.ProblemString[1] = "  B W";
    c.DLordBhava[1] = 8;
    // Position 3 is troubled as well, and is set only to show that it stays out of the text once
    // position 1 has been chosen.
    c.PariharamNeeded[3] = 2;
    c.ProblemString[3] = "SR   ";
    c.Process();
    EXPECT_EQ(c.ComposedOutput(),
              "<h2>Dasa Remedies</h2>\r\n"
              "<p>Remedies ease a difficult dasa.</p>\r\n"
              "<h3>Dasa Venus</h3>\r\n"
              "<p>The Venus dasa is running; Venus needs care now.</p>\r\n"
              "<p>Venus occupies the eighth house. The Moon is weak. Remedies are advised.</p>\r\n");
}

TEST_F(DasaPariharamTest, NoTroubleGivesHeadingAndIntroductionOnly) {
    TDasaPariharamComposer c = composer(Calendar(1975, Calendar::JANUARY, 1));
    c.Process();
    EXPECT_EQ(c.ComposedOutput(), "<h2>Dasa Remedies</h2>\r\n<p>Remedies ease a difficult dasa.</p>\r\n");
}

TEST_F(ReportTest, BhavaPredictionsFromResourcesAndPointersReadOnce) {
    TBhavaPredictionComposer c;
    c.DatFileList = {"JODPAR.DAT"};
    c.RCFileList = {"HRVLENG.RC"};
    // The first field tells where the text comes from: RC looks up a resource key, DT follows a
    // pointer into the data file.
    c.BhavaPredList = {{"RC", "rHousePred1"}, {"DT", "KXPOINTER-HOUSE1"}};
    c.Process();
    EXPECT_EQ(c.DoReplacement(), "");
    const std::string expected = "<li>The first house is strong.</li>\r\n<li>The first house pointer text.</li>\r\n";
    EXPECT_EQ(c.BhavaPredictionComposer(), expected);
    EXPECT_TRUE(c.BhavaPredList.empty());
    // The list is empty by now, yet the same text is expected again: a second replacement must
    // neither lose nor double the lines already read.
    c.DoReplacement();
    EXPECT_EQ(c.BhavaPredictionComposer(), expected);
    EXPECT_EQ(c.SectionIds[7], "Seventh House (Marriage..)");
}

}  // namespace
}  // namespace hv
