// The birth-detail, panchanga, star and chart sections over the engine and the shipped English
// data: every section step fills its template without a missing text or an unfilled key, and the
// chart elements receive the engine's signs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <regex>

#include "foundation/JavaText.h"
#include "foundation/Paths.h"
#include "report/EngineAstroSource.h"
#include "report/SectionValues.h"
#include "tests/report/ReportTestSupport.h"
#include "tests/report/ShippedDataTest.h"
#include "tests/report/SectionRowsExpect.h"
#include "tests/support/VisibleText.h"

namespace hv {
namespace {

const char* const kSteps[] = {"PersonalDetails",
                              "PrepareHeader",
                              "SunriseDetails",
                              "PanchangaPredictionBirthStar",
                              "PanchangaPredictionDayOfWeek",
                              "PanchangaPredictionKarana",
                              "PanchangaPredictionNithya",
                              "PanchangaPredictionThidhi",
                              "PanchangaPredictions",
                              "StarQualities",
                              "StarPariharam",
                              "Analysis",
                              "AnalysisSummary",
                              "NirayanaLongitudes",
                              "SayanaLongitudes",
                              "RasiNavamsaCharts",
                              "BhavaChart",
                              "StarSubLord",
                              "SudarshanaChakra"};

class BirthSectionsShipped : public test::ShippedDataTest {
protected:
    void SetUp() override {
        ShippedDataTest::SetUp();
        if (IsSkipped()) return;
        test::installRegionalYear1980(box, "KxengCustomCalendar.dat");
    }
};

using test::visibleText;

// The data-sign values of one chart element, in body order.
std::vector<int> chartSigns(const std::string& text, const std::string& kind) {
    std::vector<int> signs;
    const size_t at = text.find("data-kind=\"" + kind + "\"");
    if (at == std::string::npos) return signs;
    const std::regex span("<span data-body=\"(\\d+)\" data-sign=\"([^\"]*)\"");
    const std::string rest = text.substr(at, text.find("</div>", at) - at);
    for (std::sregex_iterator it(rest.begin(), rest.end(), span), end; it != end; ++it)
        signs.push_back(std::atoi((*it)[2].str().c_str()));
    return signs;
}

TEST_F(BirthSectionsShipped, EverySectionFillsItsTemplate) {
    VendralInput before = test::sampleRequest();
    before.BirthYear = 1980, before.BirthMonth = 11, before.BirthDay = 18, before.BirthHour = 3, before.BirthMinute = 30;
    before.Gender = "F";
    before.ChartStyle = 3;
    for (const VendralInput& in : {test::sampleRequest(), before}) {
        SCOPED_TRACE(std::to_string(in.BirthMonth) + "/" + std::to_string(in.BirthDay));
        Horavel h;
        const std::string err = test::runEngineSteps(h, in, kSteps);
        EXPECT_EQ(err.find("Exception"), std::string::npos) << err;
        EXPECT_TRUE(messages->criticals().empty()) << messages->criticals().front();

        const std::regex unfilled("[\\[<](PERS|HEDR|RPLG|SUNR|PANJ|STRQ|SREM|ANLS|ASUM|NLNG|SLNG|RCNC|BHVC|SLOD|SDCK)_|"
                                  "<Ayanamsa(Type|Name|Deg|Min|Sec)>|<(Zodiac|Lag|Moon|Sun|Mer|Ven|Mar|Jup|Sat|Ura|Nep|"
                                  "Plu|Nod)Val(ue)?>");
        ASSERT_TRUE(std::regex_search(std::string("<td>[PERS_Name]</td> <SatVal>"), unfilled));
        for (const char* step : kSteps) {
            const std::string text = visibleText(h.ReportList()[step]);
            EXPECT_FALSE(trim(text).empty()) << step;
            std::smatch m;
            EXPECT_FALSE(std::regex_search(text, m, unfilled)) << step << ": " << m.str() << " in\n" << text;
        }

        // The charts show the engine's signs: each body's own, the bhava's, and the chakra's.
        EngineAstroSource engine(Vendral::engineInputFor(in));
        std::vector<int> rasi, bhava;
        const int lagna = sections::signOf(engine, 10);
        for (int b = 1; b <= 11; ++b) {
            rasi.push_back(sections::signOf(engine, b));
            bhava.push_back((lagna + engine.BhavaOf(b) - 2) % 12 + 1);
        }
        EXPECT_EQ(chartSigns(h.ReportList()["RasiNavamsaCharts"], "rasi"), rasi);
        EXPECT_EQ(chartSigns(h.ReportList()["BhavaChart"], "bhava"), bhava);
        EXPECT_EQ(chartSigns(h.ReportList()["SudarshanaChakra"], "sudarshana"), rasi);
        const std::string style = in.ChartStyle == 3 ? "csNorthAntique" : "csSouthIndian";
        EXPECT_NE(h.ReportList()["PrepareHeader"].find("data-style=\"" + style + "\""), std::string::npos);
    }
}

// The user's texts fill the pages as text: no mark-up of theirs takes effect (a script, a comment
// row, a link of the viewer, an optional block, another row's placeholder) and they read as typed.
TEST_F(BirthSectionsShipped, UserTextsPrintAsTyped) {
    const std::string name = "<script>alert('x')</script> #cmt {s}{lred}link{r} a//:b://c [PERS_Sex] & \"q\"";
    VendralInput in = test::sampleRequest();
    in.Name = name;
    in.ParentsName = "Ben <b>";
    in.Place = "Kochi //: #cmtopen";
    in.Gender = "F";
    Horavel h;
    test::runEngineSteps(h, in, std::vector<std::string>{"PersonalDetails", "PrepareHeader", "PanchangaPredictions",
                                                         "TransitForcast"});
    h.CallMemberFunction("Ganesha", {"L-1"});

    const std::vector<std::pair<const char*, std::string>> shown{{"PersonalDetails", name + " Ben <b>"},
                                                                 {"PersonalDetails", "Kochi //: #cmtopen"},
                                                                 {"PrepareHeader", name},
                                                                 {"PanchangaPredictions", name},
                                                                 {"TransitForcast", name},
                                                                 {"Ganesha", name}};
    for (const auto& [step, typed] : shown) {
        SCOPED_TRACE(step);
        const std::string page = h.ReportList()[step];
        EXPECT_EQ(page.find("<script>"), std::string::npos);
        EXPECT_EQ(page.find("Ben <b>"), std::string::npos);
        EXPECT_EQ(page.find("{s}{lred}link"), std::string::npos);
        // Decoding the character references gives the text exactly as typed.
        std::string decoded = visibleText(page);
        for (const auto& [ref, c] : std::vector<std::pair<std::string, std::string>>{
                 {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#39;", "'"}, {"&#35;", "#"}, {"&#58;", ":"},
                 {"&#91;", "["}, {"&#93;", "]"}, {"&#123;", "{"}, {"&#125;", "}"}, {"&amp;", "&"}})
            decoded = replaceAll(decoded, ref, c);
        EXPECT_NE(decoded.find(typed), std::string::npos) << page;
    }
    EXPECT_NE(h.ReportList()["PrepareHeader"].find("<title>&lt;script&gt;"), std::string::npos);
}

}  // namespace
}  // namespace hv
