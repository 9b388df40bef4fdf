/*
 * Holds the report sections as three vectors that share one index (sections, ticked, enabled) and
 * two maps for the tree, and keeps templates as comma-separated lines with the name first and
 * section keys after it. build() has to run first, since it fills the vectors and maps.
 * loadSelection(), clicked() and selectAll() then change only the two flags, and fields() turns
 * the flags back into a list that saveTemplate() joins and stores.
 */
#include "app/settings/TemplateSetup.h"

#include <algorithm>
#include <filesystem>

#include "foundation/JavaText.h"
#include "foundation/KxTextFiles.h"
#include "foundation/Messages.h"
#include "foundation/kxConstants.h"

namespace hv::settings {

namespace {

bool inFields(const std::vector<std::string>& fields, const std::string& key) {
    return std::any_of(fields.begin(), fields.end(), [&](const std::string& f) { return equalsIgnoreCase(f, key); });
}

// The children of a parent are one comma-joined string: adding B and then C gives "B,C". clicked()
// splits it again.
void appendChild(std::map<std::string, std::string>& map, const std::string& parent, const std::string& key) {
    std::string& v = map[parent];
    v = v.empty() ? key : v + "," + key;
}

std::vector<std::string> savedLines() { return KxTextFiles::readFileIntoList(TemplateSetup::path("SavedTempates.ust")); }

}  // namespace

std::string TemplateSetup::path(const char* name) { return kxConstants::kxWriteDataPath() + "/REP_TPL/" + name; }

// "A,x,y" gives "A". A line without a comma is a name by itself, and one that begins with a comma
// is returned whole.
std::string TemplateSetup::nameOf(const std::string& line) {
    const size_t comma = line.find(',');
    return comma == std::string::npos || comma == 0 ? line : line.substr(0, comma);
}

bool TemplateSetup::isStandard(const std::string& name) {
    const auto& names = kxConstants::kxStandardTemplates;
    return std::any_of(names.begin(), names.end(), [&](const std::string& s) { return equalsIgnoreCase(s, name); });
}

// A top section is its own parent, so build() lists it under itself and it counts as a group even
// without other children.
bool TemplateSetup::isGroup(const std::string& key) const {
    return std::any_of(ParenttoChilds.begin(), ParenttoChilds.end(),
                       [&](const auto& entry) { return equalsIgnoreCase(entry.first, key); });
}

int TemplateSetup::indexOf(const std::string& key) const {
    for (size_t i = 0; i < sections.size(); ++i)
        if (sections[i].key == key) return static_cast<int>(i);
    return -1;
}

void TemplateSetup::build() {
    sections.clear();
    ticked.clear();
    enabled.clear();
    ChildtoParent.clear();
    ParenttoChilds.clear();
    std::vector<std::string> ticks;
    std::error_code ec;
    if (std::filesystem::exists(path("CurrentWorkingTpl.ust"), ec)) {
        const std::vector<std::string> working = KxTextFiles::readFileIntoList(path("CurrentWorkingTpl.ust"));
        if (!working.empty() && !working[0].empty()) ticks = split(working[0], ",");
    }
    // Guarantees that ticks[0], the template's name, exists for DefaultTemplate below.
    if (ticks.empty()) ticks = {kxConstants::kxStandardTemplates[0]};
    for (const std::string& line : KxTextFiles::readFileIntoList(path("HoravelReportSetupList.ust"))) {
        const std::vector<std::string> f = split(line, ",");
        if (f.size() < 3) continue;
        // Starts at level 2 and corrects it: "A,Cap,A" names itself as parent and becomes 1,
        // "B,Cap,A" stays 2, and "C,Cap,A,B" with its fourth field becomes 3.
        SectionLine s{trim(f[0]), trim(f[1]), trim(f[2]), 2};
        if (s.parent == s.key) s.level = 1;
        else if (f.size() == 4) s.level = 3;
        // A third-level section is entered twice, under its fourth field and under its parent. In
        // the example C belongs to both B and A, so a click on either group reaches it directly.
        if (s.level == 3) appendChild(ParenttoChilds, trim(f[3]), s.key);
        ChildtoParent[s.key] = s.parent;
        appendChild(ParenttoChilds, s.parent, s.key);
        ticked.push_back(inFields(ticks, s.key));
        // A top section is always enabled; any other needs its parent's key in the working
        // template.
        enabled.push_back(s.parent == s.key || inFields(ticks, s.parent));
        sections.push_back(std::move(s));
    }
    DefaultTemplate = ticks[0];
}

std::vector<std::string> TemplateSetup::templateNames() {
    std::vector<std::string> names;
    for (const std::string& line : savedLines()) names.push_back(nameOf(line));
    return names;
}

void TemplateSetup::loadSelection(const std::string& name) {
    std::vector<std::string> fields;
    for (const std::string& line : savedLines())
        if (nameOf(line) == name) {
            fields = split(line, ",");
            break;
        }
    for (size_t i = 0; i < sections.size(); ++i) {
        const SectionLine& s = sections[i];
        enabled[i] = true;
        ticked[i] = inFields(fields, s.key);
        // Only an unticked section below the top whose parent is not in the template is disabled.
        // A ticked one stays enabled even if its parent is missing from the line.
        if (!ticked[i] && s.parent != s.key && !inFields(fields, s.parent)) enabled[i] = false;
    }
}

// Expects ticked[i] to hold the new state already. No recursion is needed, because a top group's
// list also names its third-level sections.
void TemplateSetup::clicked(size_t i) {
    const std::string& cmd = sections[i].key;
    if (!isGroup(cmd)) return;
    const bool state = ticked[i];
    for (const std::string& c : split(ParenttoChilds[cmd], ",")) {
        // A top group appears in its own list and must not change itself here.
        if (c == cmd) continue;
        const int j = indexOf(c);
        if (j < 0) continue;
        enabled[static_cast<size_t>(j)] = state;
        // Only subgroups take over the tick. A plain section keeps its own tick while disabled and
        // fields() leaves it out meanwhile, so ticking the group again brings the earlier choice
        // back.
        if (isGroup(c)) ticked[static_cast<size_t>(j)] = state;
    }
}

void TemplateSetup::selectAll() {
    std::fill(ticked.begin(), ticked.end(), true);
    std::fill(enabled.begin(), enabled.end(), true);
}

std::vector<std::string> TemplateSetup::fields(const std::string& name) const {
    std::vector<std::string> out{name};
    for (size_t i = 0; i < sections.size(); ++i)
        if (ticked[i] && enabled[i]) out.push_back(sections[i].key);
    return out;
}

// The list must hold at least the name in its first entry. A replaced line keeps its place in the
// file, and a new one goes to the end.
std::string TemplateSetup::saveTemplate(const std::vector<std::string>& fields) {
    const std::string line = join(fields, ",");
    const std::string name = trim(fields.empty() ? "" : fields[0]);
    std::vector<std::string> lines = savedLines();
    bool replaced = false;
    for (std::string& l : lines) {
        const std::vector<std::string> f = split(l, ",");
        if (equalsIgnoreCase(trim(f.empty() ? "" : f[0]), name)) {
            l = line;
            replaced = true;
        }
    }
    if (!replaced) lines.push_back(line);
    // Of the standard names only the first may be written. For the others the file stays as it is,
    // but the caller still gets the joined line.
    if (fields[0] == kxConstants::kxStandardTemplates[0] || !isStandard(fields[0]))
        KxTextFiles::writeFileFromList(lines, path("SavedTempates.ust"));
    return line;
}

void TemplateSetup::writeWorking(const std::string& line) {
    KxTextFiles::writeFileFromString(line, path("CurrentWorkingTpl.ust"), false, true);
}

bool TemplateSetup::deleteTemplate(const std::string& name) {
    if (isStandard(name)) {
        Messages::showErrorMessage("This is a standard template. It Cannot be deleted");
        return false;
    }
    if (!Messages::showQuestionMessage("Delete this template.")) return false;
    std::vector<std::string> lines = savedLines();
    // Case is ignored, so lines whose names differ only in case go together.
    lines.erase(std::remove_if(lines.begin(), lines.end(), [&](const std::string& l) { return equalsIgnoreCase(nameOf(l), name); }),
                lines.end());
    KxTextFiles::writeFileFromList(lines, path("SavedTempates.ust"));
    return true;
}

// Tests the trimmed name and returns the first reason that applies. A comma would cut the name
// short, since nameOf() ends it at the first one.
std::string TemplateSetup::saveNameError(const std::string& name) {
    const std::string t = trim(name);
    if (t.empty()) return "Enter a name for the template";
    if (t.find_first_of(",/\\") != std::string::npos) return "Characters , / \\ are not allowed";
    if (isStandard(t)) return "This is a standard template. It Cannot be Changed";
    return "";
}

}  // namespace hv::settings
