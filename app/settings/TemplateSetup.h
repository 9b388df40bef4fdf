#pragma once
// The report templates without widgets: the section tree of HoravelReportSetupList.ust with one
// tick and one enabled state per section, the saved templates of SavedTempates.ust and the working
// template CurrentWorkingTpl.ust, whose first line the report run prints. All three files lie in
// the data folder's REP_TPL folder under the main scramble.
#include <map>
#include <string>
#include <vector>

namespace hv::settings {

struct SectionLine {
    std::string key, caption, parent;
    int level = 1;  // 1 top, 2 second, 3 third
};

class TemplateSetup {
public:
    static std::string path(const char* name);

    std::vector<SectionLine> sections;
    std::vector<bool> ticked, enabled;
    std::map<std::string, std::string> ChildtoParent;
    std::map<std::string, std::string> ParenttoChilds;
    std::string DefaultTemplate = "Default";

    // Builds the tree from the section list and the working template (a missing or empty one
    // counts as "Default" with nothing ticked). Lines of fewer than three fields are skipped.
    void build();
    // The names of the saved templates, in file order.
    static std::vector<std::string> templateNames();
    // The ticks of the saved template of that name (exact); with none, nothing ticked and every
    // section below the top level disabled.
    void loadSelection(const std::string& name);
    // After the user ticked or unticked section i: a group's sections follow it.
    void clicked(size_t i);
    void selectAll();
    // The name, then the keys ticked and enabled, in list order.
    std::vector<std::string> fields(const std::string& name) const;
    // Stores the line of `fields` in SavedTempates.ust (a line of the same name in any case is
    // replaced, else it is appended); the six protected standard names are never written.
    // Returns the line.
    static std::string saveTemplate(const std::vector<std::string>& fields);
    // Writes the working template line.
    static void writeWorking(const std::string& line);
    // Delete of a template: the messages of a standard name and the question; true when deleted.
    static bool deleteTemplate(const std::string& name);

    bool isGroup(const std::string& key) const;
    static bool isStandard(const std::string& name);
    static std::string nameOf(const std::string& line);
    // Why a name typed in the save dialog cannot be kept ("" when it can).
    static std::string saveNameError(const std::string& name);
    static bool forbiddenNameCharacter(char32_t c) { return c == U',' || c == U'/' || c == U'\\'; }
    int indexOf(const std::string& key) const;
};

}  // namespace hv::settings
