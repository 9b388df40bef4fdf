/*
 * Checks, without any window, how comma-separated template lines become ticks on a tree of
 * sections and how ticks become lines again. A test lays out the files with TemplateFiles, calls
 * build(), then sets ticked and calls clicked() with the same index, as a check box would. Saving,
 * deleting and listing templates are static and work straight on the files, so their effect is
 * read back from disk.
 */
#include "app/settings/TemplateSetup.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "foundation/JavaText.h"
#include "foundation/KxTextFiles.h"
#include "foundation/Messages.h"
#include "tests/support/Sandbox.h"

namespace hv::settings {
namespace {

// The three files of a set-up in a sandbox, written as the program keeps them (scrambled).
struct TemplateFiles {
    test::Sandbox box;
    ScopedRecordingSink messages;
    explicit TemplateFiles(const std::string& working, const std::vector<std::string>& saved,
                           const std::vector<std::string>& list = {"A,Alpha,A", "B,Beta,A", "C,Gamma,B,A"}) {
        // The folder has to exist before the three files are written into it.
        std::filesystem::create_directories(box.data() + "REP_TPL");
        KxTextFiles::writeFileFromList(list, TemplateSetup::path("HoravelReportSetupList.ust"));
        // An empty string means no working file at all, which is how the missing-file case is set
        // up.
        if (!working.empty()) KxTextFiles::writeFileFromString(working, TemplateSetup::path("CurrentWorkingTpl.ust"), false);
        KxTextFiles::writeFileFromList(saved, TemplateSetup::path("SavedTempates.ust"));
    }
    static std::vector<std::string> saved() { return KxTextFiles::readFileIntoList(TemplateSetup::path("SavedTempates.ust")); }
    static std::string working() { return KxTextFiles::readFileIntoList(TemplateSetup::path("CurrentWorkingTpl.ust"))[0]; }
};

// One mark per section in list order: x for ticked, - for not, followed by ! when disabled. So
// "x-x!" is a ticked A, an unticked B and a ticked but disabled C.
std::string ticks(const TemplateSetup& t) {
    std::string s;
    for (size_t i = 0; i < t.sections.size(); ++i) s += std::string(t.ticked[i] ? "x" : "-") + (t.enabled[i] ? "" : "!");
    return s;
}

TEST(TemplateSetup, TreeTicksAndGroups) {
    TemplateFiles f("Default,A,C", {"Default,A,B,C"});
    TemplateSetup t;
    t.build();
    ASSERT_EQ(t.sections.size(), 3u);
    EXPECT_EQ(t.sections[0].level, 1);
    EXPECT_EQ(t.sections[1].level, 2);
    EXPECT_EQ(t.sections[2].level, 3);
    EXPECT_EQ(t.ChildtoParent, (std::map<std::string, std::string>{{"A", "A"}, {"B", "A"}, {"C", "B"}}));
    // A top section names itself as its parent. A group lists everything beneath it, so A holds C
    // as well as B, and itself too.
    EXPECT_EQ(t.ParenttoChilds, (std::map<std::string, std::string>{{"A", "A,B,C"}, {"B", "C"}}));
    EXPECT_TRUE(t.isGroup("a") && t.isGroup("B") && !t.isGroup("C"));
    EXPECT_EQ(t.DefaultTemplate, "Default");
    EXPECT_EQ(ticks(t), "x-x!");  // C ticked but disabled: B is not in the line
    // C is ticked but disabled, so it is left out of the line.
    EXPECT_EQ(t.fields("Default"), (std::vector<std::string>{"Default", "A"}));

    t.ticked[0] = false;  // untick A
    t.clicked(0);
    // Unticking A disables everything below it but leaves C's tick as it was. Ticking A again
    // ticks all of its sections, B included, which had no tick before.
    EXPECT_EQ(ticks(t), "--!x!");
    t.ticked[0] = true;
    t.clicked(0);
    EXPECT_EQ(ticks(t), "xxx");
    t.ticked[2] = false;  // a section: nothing follows
    t.clicked(2);
    EXPECT_EQ(ticks(t), "xx-");
    t.selectAll();
    EXPECT_EQ(ticks(t), "xxx");
    t.loadSelection("none such");
    // An unknown name clears all ticks and leaves only the top section enabled.
    EXPECT_EQ(ticks(t), "--!-!");
}

TEST(TemplateSetup, WorkingTemplateMissingOrShortLines) {
    TemplateFiles f("", {"Default,A"}, {"A,Alpha,A", "bad,line", "", "B,Beta,A"});
    TemplateSetup t;
    t.build();
    EXPECT_EQ(t.DefaultTemplate, "Default");
    // The line with two fields and the empty one are skipped without a message.
    EXPECT_EQ(t.sections.size(), 2u);
    // The saved "Default,A" is not used in place of the missing working file, so A stays unticked.
    EXPECT_EQ(ticks(t), "--!");
    EXPECT_TRUE(f.messages->entries().empty());
}

TEST(TemplateSetup, SavedTemplatesNamesSelectionSaveAndDelete) {
    // Lines chosen to trip a loose search: "Ab" comes before "A", "Mine2" begins with "Mine", and
    // two names differ only in case. "Solo" has no sections, and ",B" has no name and is listed
    // whole.
    TemplateFiles f("Default,A", {"Default,A,B", "Ab,x", "A,A,B,C", "Solo", ",B", "Mine,A", "MINE,B", "Mine2,C"});
    EXPECT_EQ(TemplateSetup::templateNames(),
              (std::vector<std::string>{"Default", "Ab", "A", "Solo", ",B", "Mine", "MINE", "Mine2"}));
    TemplateSetup t;
    t.build();
    t.loadSelection("A");  // the line A,..., not Ab,x
    EXPECT_EQ(ticks(t), "xxx");

    struct Case {
        std::vector<std::string> fields;
        bool written;
        std::string line;  // where it lands
    };
    // "Default" may be overwritten but "default" is refused, while "solo" replaces "Solo" despite
    // the different case.
    const std::vector<Case> cases{
        {{"Default", "A"}, true, "Default,A"},
        {{"KX-3 Basic charts", "A"}, false, ""},
        {{"default", "B"}, false, ""},
        {{"New", "A", "C"}, true, "New,A,C"},
        {{"solo", "B"}, true, "solo,B"},
        {{"Empty"}, true, "Empty"},
    };
    for (const Case& c : cases) {
        const auto before = TemplateFiles::saved();
        const std::string line = TemplateSetup::saveTemplate(c.fields);
        // The joined line comes back even when the save is refused, so only the file tells whether
        // it was stored.
        EXPECT_EQ(line, c.written ? c.line : join(c.fields, ","));
        const auto after = TemplateFiles::saved();
        if (!c.written) {
            EXPECT_EQ(after, before) << line;
        } else {
            EXPECT_NE(std::find(after.begin(), after.end(), c.line), after.end()) << line;
            // Only "New" and "Empty" add a line; the other written cases replace one.
            EXPECT_EQ(after.size(), before.size() + (c.line == "New,A,C" || c.line == "Empty" ? 1 : 0)) << line;
        }
    }
    EXPECT_EQ(TemplateFiles::saved()[0], "Default,A");
    EXPECT_EQ(TemplateFiles::saved()[3], "solo,B");  // replaced in its place
    EXPECT_EQ(TemplateFiles::saved().back(), "Empty");

    EXPECT_FALSE(TemplateSetup::deleteTemplate("default"));
    EXPECT_EQ(f.messages->entries().back().text, "This is a standard template. It Cannot be deleted");
    EXPECT_FALSE(TemplateSetup::deleteTemplate("Mine"));  // answered No
    f.messages->queueAnswer(true);
    EXPECT_TRUE(TemplateSetup::deleteTemplate("Mine"));
    const auto names = TemplateSetup::templateNames();
    // A single delete removes both case variants but compares whole names, so "Mine2" stays.
    EXPECT_EQ(std::count(names.begin(), names.end(), "Mine") + std::count(names.begin(), names.end(), "MINE"), 0);
    EXPECT_EQ(std::count(names.begin(), names.end(), "Mine2"), 1);
}

// This check is stricter than saveTemplate: "Default" is refused here in any case, though
// saveTemplate writes it. A name of blanks counts as empty, and blanks around a good name are
// accepted.
TEST(TemplateSetup, SaveNames) {
    const std::string bad = "Characters , / \\ are not allowed";
    const std::string standard = "This is a standard template. It Cannot be Changed";
    for (const auto& [name, error] : std::vector<std::pair<std::string, std::string>>{
             {"", "Enter a name for the template"}, {"   ", "Enter a name for the template"}, {"a/b", bad},
             {"a,b", bad}, {"a\\b", bad}, {"default", standard}, {"Default", standard}, {"kx-3 basic charts", standard},
             {"KX ORVANTIS VISTAROOP WITH FAVOURABLE PERIODS & ASHTAKAVARGA", standard}, {" Mine ", ""}, {"Mine", ""}})
        EXPECT_EQ(TemplateSetup::saveNameError(name), error) << name;
}

}  // namespace
}  // namespace hv::settings
