/*
 * Loads one style section as a trimmed template and wraps texts in it. Loading has to come before
 * wrapping, which leaves the template unchanged and so works for any number of texts.
 */
#include "report/TStyleComposer.h"

#include "foundation/JavaText.h"
#include "foundation/KXUtils.h"
#include "foundation/Messages.h"
#include "report/TemplateSection.h"

namespace hv {

void TStyleComposer::Process() {
    try {
        KXUtils kxutil;
        strTemp = trim(templateSection(kxutil.getTemplateFileArrayList("TEMPLATES." + ReportType), StyleType));
    } catch (const std::exception& e) {
        Messages::showCriticalErrorMessage(e.what());
    }
}

std::string TStyleComposer::StyleComposer(const std::string& text) const { return replaceAll(strTemp, "<String>", text); }

}  // namespace hv
