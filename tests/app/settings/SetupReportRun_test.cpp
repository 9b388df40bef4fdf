// OK in the report set-up window decides what the next report run prints.
#include <QApplication>
#include <gtest/gtest.h>

#include "app/settings/ReportSetup.h"
#include "foundation/FileBytes.h"
#include "foundation/JavaText.h"
#include "tests/report/ReportRunSupport.h"

namespace hv::settings {
namespace {

class SetupReportRun : public test::ReportRunTest {
protected:
    void SetUp() override {}  // the template files are all the run reads here
};

TEST_F(SetupReportRun, TheRunPrintsExactlyTheTickedSections) {
    for (const char* name : {"HoravelReportSetupList.ust", "SavedTempates.ust"})
        box.write(std::string("program/DATA/REP_TPL/") + name,
                  KxTextFiles::Scramble(files::readAll(std::string(HV_SOURCE_DIR) + "/data/REP_TPL/" + name)));
    auto* w = new ReportSetup;
    w->jComboBoxTemplates->setCurrentText(QStringLiteral("KX-3 Basic charts"));
    w->jCheckBoxes[7]->click();  // untick Bhava Chart
    w->jButtonOk->click();
    QApplication::processEvents();
    auto run = makeRun(test::sampleRequest());
    EXPECT_EQ(run->printPreviewList(),
              (std::vector<std::string>{"PrepareHeader", "FirstPage", "PersonalDetails", "SunriseDetails", "RasiNavamsaCharts",
                                        "Greetings", "Disclaimer", "Support"}));
}

}  // namespace
}  // namespace hv::settings
