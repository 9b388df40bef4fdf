// The section lists of the report run: the full-report list and the current working template.
#include <algorithm>

#include <gtest/gtest.h>

#include "foundation/KXUtils.h"
#include "report/Horavel.h"
#include "report/ReportSections.h"
#include "tests/data/DataSetFiles.h"

using namespace hv;
using namespace hv::test;

using SectionLists = ProgramData;

namespace {

// The section steps of the report's section table.
const std::set<std::string>& steps() {
    static const std::set<std::string> names(Horavel::sectionStepNames().begin(), Horavel::sectionStepNames().end());
    return names;
}

// The sections of the eight tab files (PlanetStrengths of the analysis tab is no step).
const std::vector<std::string>& tabSections() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const std::string& writer : Horavel::reportWriterNames())
            for (const std::string& name : Horavel::tabSections(writer))
                if (name != "PlanetStrengths" && std::find(all.begin(), all.end(), name) == all.end()) all.push_back(name);
        return all;
    }();
    return names;
}

}  // namespace

TEST_F(SectionLists, FullReportComputesEveryStepThatAFileUses) {
    const auto lines = KxTextFiles::readFileIntoList(kxConstants::kxWriteDataPath() + "/REP_TPL/HoravelFullHoroscope.ust");
    const std::set<std::string> listed(lines.begin(), lines.end());
    EXPECT_EQ(listed.size(), lines.size()) << "a section is listed twice";
    for (const std::string& name : lines) EXPECT_TRUE(steps().count(name)) << "no section step: \"" << name << "\"";
    for (const std::string& name : tabSections()) EXPECT_TRUE(listed.count(name)) << name;
    for (const char* name : {"Greetings", "Disclaimer", "Support"}) EXPECT_TRUE(listed.count(name)) << name;

    const auto working = KxTextFiles::readFileIntoList(kxConstants::kxWriteDataPath() + "/REP_TPL/CurrentWorkingTpl.ust");
    ASSERT_EQ(working.size(), 1u);
    const std::vector<std::string> fields = split(working[0], ",");
    ASSERT_GT(fields.size(), 10u);
    EXPECT_FALSE(steps().count(fields[0])) << "the first field is the template's name";
    for (size_t i = 1; i < fields.size(); ++i) {
        EXPECT_TRUE(steps().count(fields[i])) << fields[i];
        EXPECT_TRUE(listed.count(fields[i])) << fields[i] << " is printed but never computed";
        EXPECT_EQ(std::count(fields.begin(), fields.end(), fields[i]), 1) << fields[i];
    }
}

// Every step of the section table has its template in the shipped report template file, under the
// table's key.
TEST_F(SectionLists, EveryStepHasItsTemplate) {
    KXUtils kxutil;
    const TemplateMap templates = kxutil.getTemplateFileArrayList("TEMPLATES.REP");
    for (const ReportSection& s : reportSections()) {
        if (s.step) {
            EXPECT_TRUE(templates.count(s.templateKey)) << s.name << " has no template " << s.templateKey;
        }
    }
}
