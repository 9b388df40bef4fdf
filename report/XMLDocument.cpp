#include "report/XMLDocument.h"

#include "foundation/JavaText.h"
#include "foundation/KxTextFiles.h"
#include "foundation/kxConstants.h"

namespace hv {

void XMLDocument::LoadXml(const std::string& text) { Document = XMLNode(StripHeader(text)); }

std::string XMLDocument::StripHeader(const std::string& text) {
    const size_t open = text.find("<?");
    if (open == std::string::npos) return text;
    const size_t close = text.find("?>", open + 2);
    if (close == std::string::npos) return text;  // no header end: nothing is a header
    Header = trim(std::string_view(text).substr(0, close + 2));
    return text.substr(close + 2);
}

XMLDocument XMLDocument::main(const std::vector<std::string>&) {
    // readFileFromDisk reports a failure through the error window and gives "".
    return XMLDocument(KxTextFiles::readFileFromDisk(kxConstants::kxReadDataPath() + "SECTIONS/XMLTemplate.xml", true));
}

}  // namespace hv
