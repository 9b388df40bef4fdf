// Numbers of files, reports and drawings do not follow the process locale: under a locale whose
// decimal mark is a comma (what a Qt program takes from the environment) the whole report and the
// viewer's chart drawings come out byte for byte as under "C".
#include <gtest/gtest.h>

#include "foundation/JavaText.h"
#include "platform/viewer/ReportPageHtml.h"
#include "tests/report/ReportTestSupport.h"
#include "tests/report/ShippedDataTest.h"
#include "tests/support/CommaLocale.h"

namespace hv {
namespace {

class LocaleIndependence : public test::ShippedDataTest {};

// Every section of the report and the page the viewer makes of the header and the charts.
std::string reportAndDrawings() {
    Horavel h;
    test::runEngineSteps(h, test::sampleRequest(), Horavel::sectionStepNames());
    std::string all;
    for (const std::string& step : Horavel::sectionStepNames()) all += step + "\n" + h.ReportList()[step] + "\n";
    const std::string charts = h.ReportList()["PrepareHeader"] + h.ReportList()["RasiNavamsaCharts"] +
                               h.ReportList()["BhavaChart"] + h.ReportList()["SudarshanaChakra"];
    return all + viewer::prepareReportPage(charts, {});
}

TEST_F(LocaleIndependence, ACommaLocaleChangesNoNumber) {
    const std::string inC = reportAndDrawings();
    ASSERT_NE(inC.find("<svg"), std::string::npos);
    test::ScopedCommaLocale comma;
    if (!comma.active()) GTEST_SKIP() << "no locale with a decimal comma could be made";
    EXPECT_EQ(parseDouble("365.25"), 365.25);
    const std::string inComma = reportAndDrawings();
    EXPECT_TRUE(inComma == inC) << "the report differs under a comma locale";
}

}  // namespace
}  // namespace hv
