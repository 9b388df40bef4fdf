#pragma once
// A tagged-text document: an optional header ("<?" ... "?>") and the root node of the rest.
#include <string>
#include <vector>

#include "report/XMLNode.h"

namespace hv {

class XMLDocument {
public:
    XMLDocument() = default;
    explicit XMLDocument(const std::string& text) { LoadXml(text); }

    // Document = a node of the text after its header.
    void LoadXml(const std::string& text);
    // With a complete header ("<?" and a "?>" after it): Header = the trimmed text up to and
    // including the first "?>", and the text after it is returned. Otherwise the text unchanged.
    std::string StripHeader(const std::string& text);

    // Reads the data folder's SECTIONS/XMLTemplate.xml and builds a document of it; a read failure
    // is reported and gives the document of the empty text.
    static XMLDocument main(const std::vector<std::string>& args);

    XMLNode Document;
    std::string Header;
};

}  // namespace hv
