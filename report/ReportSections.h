#pragma once
// The report's sections in one table. A row names a section as the section lists, the report run
// and the facade's by-name call name it, the key of its template in TEMPLATES.<type>, the facade's
// step, and the content operation whose rows the step pours into the template (its name in the
// content, which is mostly the section's own). The facade's dispatcher, step list and template
// keys and the content's by-name table are built from it; the data set's section lists name the
// same sections, which tests/data checks.
#include <any>
#include <string>
#include <vector>

#include "report/Vendral.h"

namespace hv {

class Horavel;

// A facade step called by name, its arguments taken from the call's (texts).
using SectionStep = void (*)(Horavel&, const std::vector<std::any>&);

struct ReportSection {
    std::string name;         // "" for a content operation that is no step of its own
    std::string templateKey;  // "" likewise
    SectionStep step;         // null likewise
    std::string contentName;  // "" for a step that makes its own rows or prints a fixed page
    Vendral::SectionOperation content;
};

// Every row, the steps in the order of the facade's class.
const std::vector<ReportSection>& reportSections();
// The row of a step by its name (exactly); null for none.
const ReportSection* findSection(const std::string& name);

// Argument i of a by-name call, which must be a text: IndexError when there is none,
// InvalidArgumentError when it is not a text.
std::string textArgument(const std::vector<std::any>& args, size_t i);

}  // namespace hv
