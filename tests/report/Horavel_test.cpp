/*
 * Runs report steps through the facade over a sample request and chart, then compares the HTML
 * that a step leaves in ReportList under its own name. A step can be called as a method or by name
 * through CallMemberFunction, which turns a failing step into a critical message instead of an
 * exception. The fixture's facade() builds the object, with an optional date that stands for
 * today, and its messages member records what was reported.
 */
#include "report/Horavel.h"

#include <gtest/gtest.h>

#include "foundation/Errors.h"
#include "foundation/JavaText.h"
#include "foundation/kxConstants.h"
#include "report/LiteTemptSentences.h"
#include "tests/report/ReportTestSupport.h"

namespace hv {
namespace {

using test::ReportTest;

// With today set to 1 June 2015 the running period is that of Mars, so the id is Dasa5. The
// closing paragraph is taken from LiteTemptSentences, so rewording that table does not break this
// test.
TEST_F(ReportTest, SectionThroughTheFacadeIsExactHtml) {
    // Mars runs from 2011 to 2018.
    auto h = facade(test::sampleRequest(), test::sampleChart(), Calendar(2015, Calendar::JUNE, 1));
    h->CallMemberFunction("DasaPredictionsReport", {});
    EXPECT_EQ(h->ReportList().at("DasaPredictionsReport"),
              "<div id=\"Dasa5\">\r\n"
              "<h3><span>Kuja Dasa (Mars)</span> Kuja dasa heading</h3>\r\n"
              "\r\n"
              "<p>Mars brings energy.</p>\r\n"
              "<p class=\"tempt\">" + LiteTemptSentences::DasaPredTempt("ENG") + "</p>\r\n"
              "</div>\r\n");
    EXPECT_TRUE(messages->criticals().empty());
}

TEST_F(ReportTest, DasaWithoutPredictionRemovesTheCaptionPiece) {
    auto chart = test::sampleChart();
    chart->personal.CalendarBirthTime = Calendar(1940, 0, 1);
    chart->firstDasaLord = 9;
    chart->firstDasaStart = Calendar(1940, 0, 1);
    auto h = facade(test::sampleRequest(), chart);
    h->DasaPredictionsReport();
    // Without a prediction the caption span disappears together with its tags, while the space
    // after it, the empty paragraph and the closing sentence remain.
    EXPECT_EQ(h->ReportList().at("DasaPredictionsReport"),
              "<div id=\"Dasa0\">\r\n"
              "<h3> </h3>\r\n"
              "\r\n"
              "<p></p>\r\n"
              "<p class=\"tempt\">" + LiteTemptSentences::DasaPredTempt("ENG") + "</p>\r\n"
              "</div>\r\n");
}

TEST_F(ReportTest, UnknownNamesDoNothingButAreLogged) {
    auto h = facade(test::sampleRequest(), test::sampleChart());
    // Names are matched exactly: Analysis is a step, but its lower-case form is not. An unknown
    // name goes to standard error with a newline and leaves both the report and the message sink
    // untouched.
    for (const char* name : {"", "PlanetStrengths", "analysis"}) {
        ::testing::internal::CaptureStderr();
        h->CallMemberFunction(name, {});
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), std::string(name) + "\n");
    }
    EXPECT_TRUE(h->ReportList().empty());
    EXPECT_TRUE(messages->entries().empty());
}

TEST_F(ReportTest, AFailingStepIsReportedOnceAndTheReportGoesOn) {
    auto h = facade(test::sampleRequest(), test::sampleChart());
    // Ganesha reads one text argument and Greetings two, so an empty list fails at index 0 and a
    // single entry at index 1. The number 42 fails because the step needs a string; for that case
    // just the count is checked.
    h->CallMemberFunction("Ganesha", {});
    h->CallMemberFunction("Greetings", {std::string("Owner")});
    h->CallMemberFunction("Ganesha", {42});
    ASSERT_EQ(messages->criticals().size(), 3u);
    EXPECT_EQ(messages->criticals()[0], "Index 0 out of bounds for length 0");
    EXPECT_EQ(messages->criticals()[1], "Index 1 out of bounds for length 1");
    EXPECT_TRUE(h->ReportList().empty());

    h->CallMemberFunction("DasaIntro", {});
    h->CallMemberFunction("Ganesha", {std::string("LIC-7")});
    EXPECT_EQ(h->ReportList().at("DasaIntro"), "<p>The dasas of a man.</p>\r\n");
    EXPECT_EQ(h->ReportList().at("Ganesha"), "<p>Arun, LIC-7</p>\r\n");
    EXPECT_EQ(messages->criticals().size(), 3u);
}

TEST_F(ReportTest, FixedAndLiteralSections) {
    auto h = facade(test::sampleRequest(), test::sampleChart());
    h->versionSerialNo = "Horavel-Lite";
    h->Introduction();
    h->FirstPage();
    h->Greetings("Owner", "12 Main Road");
    h->Support();
    EXPECT_EQ(h->ReportList().at("Introduction"), "<h1>Introduction</h1>\r\n\r\n<p>fixed</p>\r\n");
    EXPECT_EQ(h->ReportList().at("FirstPage"), "<p>Horavel-Lite</p>\r\n");
    EXPECT_EQ(h->ReportList().at("Greetings"), "<p>Owner</p><p>12 Main Road</p><p>Horavel-Lite</p>\r\n");
    EXPECT_EQ(h->ReportList().at("Support"),
              "<p>" + Horavel::supportWebSite() + " " + kxConstants::kxSupportEmail() + "</p>\r\n");
    EXPECT_FALSE(contains(Horavel::supportWebSite(), "://"));
    EXPECT_TRUE(endsWith(Horavel::supportWebSite(), "/support"));
    // A section the template lacks comes out empty.
    h->Disclaimer();
    EXPECT_EQ(h->ReportList().at("Disclaimer"), "");

    // The serial number is read when a step runs, so a changed value shows on the next call, which
    // replaces the stored section rather than adding to it.
    h->versionSerialNo = "Second";
    h->FirstPage();
    EXPECT_EQ(h->ReportList().at("FirstPage"), "<p>Second</p>\r\n");
    EXPECT_EQ(h->ReportList().count("FirstPage"), 1u);
}

TEST_F(ReportTest, JananeeSlokaTakesChartStyleTextsFirst) {
    auto h = facade(test::sampleRequest(), test::sampleChart());
    h->JananeeSloka();
    // Line one comes out in its Kerala form and lines two to four in the common one, so the choice
    // is made text by text. Index 0 of GaneshaTempt is English.
    EXPECT_EQ(h->ReportList().at("JananeeSloka"),
              "<p>Kerala Jananee line one</p>\r\n<p>Jananee line two</p>\r\n<p>Jananee line three</p>\r\n"
              "<p>Jananee line four</p>\r\n<p>" + LiteTemptSentences::table().GaneshaTempt[0] + "</p>\r\n");
}

TEST_F(ReportTest, JananeeSlokaInARegionalLanguageKeepsItsBytes) {
    VendralInput in = test::sampleRequest();
    in.ReportLanguage = "MAL";
    auto h = facade(in, test::sampleChart());
    h->JananeeSloka();
    EXPECT_EQ(h->ReportList().at("JananeeSloka"),
              "<p>ജനനി ഒന്ന്</p>\r\n<p>ജനനി രണ്ട്</p>\r\n<p>ജനനി മൂന്ന്</p>\r\n<p>ജനനി നാല്</p>\r\n<p>" +
                  LiteTemptSentences::table().GaneshaTempt[1] + "</p>\r\n");
}

TEST_F(ReportTest, MarriagePeriodsOnlyBelowTheAgeLimit) {
    // A birth in 2006 and a today of 31 December 2026 give age 20 whatever the birthday. The limit
    // must be greater than the age: 20 stores nothing, while 21 does and also becomes the upper
    // age in the text.
    for (const auto& [limit, stored] : {std::pair{19, false}, {20, false}, {21, true}}) {
        VendralInput in = test::sampleRequest();
        in.BirthYear = 2006;
        in.FavourablePeriodMarriageReqInYears = limit;
        auto h = facade(in, test::sampleChart(), Calendar(2026, Calendar::DECEMBER, 31));
        h->CallMemberFunction("FavourablePeriedsForMarriage", {});
        EXPECT_EQ(h->ReportList().count("FavourablePeriedsForMarriage"), stored ? 1u : 0u) << limit;
        if (stored) {
            EXPECT_EQ(h->ReportList().at("FavourablePeriedsForMarriage"),
                      "<h2>Favourable Periods for Marriage</h2>\r\n"
                      "<p>Marriage is read from the seventh house. Analysed for the ages 18 to 21.</p>\r\n");
        }
    }
    EXPECT_TRUE(messages->criticals().empty());
}

TEST_F(ReportTest, StepsAskTheContentByTheirOwnNames) {
    auto h = facade(test::sampleRequest(), test::sampleChart());
    h->FavourablePerieds();
    EXPECT_EQ(h->ReportList().at("FavourablePerieds"), "<h2>Favourable Periods</h2>\r\n");
    // A step whose content fails is reported, never stored: here a chart without its birth
    // moment, which the dasa predictions need.
    auto chart = test::sampleChart();
    chart->personal.CalendarBirthTime.reset();
    auto failing = facade(test::sampleRequest(), chart);
    failing->CallMemberFunction("DasaPredictionsReport", {});
    EXPECT_EQ(messages->criticals().size(), 1u);
    EXPECT_EQ(failing->ReportList().count("DasaPredictionsReport"), 0u);
}

TEST_F(ReportTest, ChartStyleTextsComeBackAfterTheSayanaStep) {
    auto h = facade(test::sampleRequest(), test::sampleChart());
    h->CallMemberFunction("SayanaLongitudes", {});
    // skipJostyle lives in the facade's kxutil and so outlasts a step; left true it would carry
    // over into JananeeSloka, whose first line must be the Kerala form again.
    EXPECT_FALSE(h->kxutil.skipJostyle);
    h->JananeeSloka();
    EXPECT_TRUE(startsWith(h->ReportList().at("JananeeSloka"), "<p>Kerala Jananee line one</p>"));
}

TEST_F(ReportTest, ByNameStepReportsAnUnknownSectionOnce) {
    auto h = facade(test::sampleRequest(), test::sampleChart());
    // Unlike CallMemberFunction, which just logs an unknown name to standard error, this call
    // reports it as a critical message.
    h->VendralFunctionCaller("NoSuchSection");
    EXPECT_EQ(messages->criticals().size(), 1u);
    EXPECT_TRUE(h->ReportList().empty());
    h->VendralFunctionCaller("DasaBhuktiPredictions");
    EXPECT_EQ(h->ReportList().count("DasaBhuktiPredictions"), 1u);
}

TEST(Horavel, NamesAndTemplateKeys) {
    // Adding or removing a step means changing these counts. The loops then check that a listed
    // name is also accepted by isStep, so the lists cannot run ahead of the lookup.
    EXPECT_EQ(Horavel::sectionStepNames().size(), 65u);
    EXPECT_EQ(Horavel::reportWriterNames().size(), 9u);
    for (const std::string& name : Horavel::sectionStepNames()) EXPECT_TRUE(Horavel::isStep(name)) << name;
    for (const std::string& name : Horavel::reportWriterNames()) EXPECT_TRUE(Horavel::isStep(name)) << name;
    EXPECT_FALSE(Horavel::isStep("PlanetStrengths"));
    // Some keys are the step name in capitals, as with Analysis, but others have to be mapped:
    // PredHouse1 drops its number and TransitForcast becomes TRANSITFORECAST.
    const std::pair<const char*, const char*> keys[] = {
        {"Analysis", "ANALYSIS"}, {"KujadoshaSpecial", "KUJADOSHASPECIAL"}, {"PrepareHeader", "HEADER"},
        {"SunriseDetails", "SUNRISEKALIDINA"}, {"PredHouse1", "PREDHOUSE"}, {"TransitForcast", "TRANSITFORECAST"},
        {"DasaPeriodsSummary", "SUMMARY"}, {"FavourablePeriedsForHouseConstruction", "FAVOURABLEHOUSEBUILDINGDATE"}};
    for (const auto& [step, key] : keys) EXPECT_EQ(Horavel::templateKeyOf(step), key) << step;
}

TEST(Horavel, ProcessWithoutAComputationFails) {
    Horavel h;
    h.astroSourceFactory = {};
    EXPECT_THROW(h.process(), MissingObjectError);
    // process() throws to its caller, whereas a step called by name reports the same lack as a
    // message. This test has no fixture, so it needs a sink of its own to count it.
    ScopedRecordingSink messages;
    h.CallMemberFunction("DasaIntro", {});
    EXPECT_EQ(messages->criticals().size(), 1u);
}

}  // namespace
}  // namespace hv
