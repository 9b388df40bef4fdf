#pragma once
// Content of an element out of a short XML text, by plain literal search: no attributes, entities,
// comments or self-closing elements. The first opening and the first closing tag of a name are
// used. A missing element and an empty one both give the empty text.
#include <string>
#include <string_view>

namespace hv {

class XML {
public:
    // The text between "<tag>" and "</tag>", untrimmed, inner markup included. A tag holding "/"
    // is a path ("DLClient/Client"): each step narrows the text to the content of that element.
    static std::string getXmlTagContent(std::string_view xml, std::string_view tag);
    // The first element of that name with both its tags.
    static std::string subXML(std::string_view xml, std::string_view tag);
    // Writes the text as one line (to standard error: standard output is kept for programs' own
    // output).
    static void echo(std::string_view text);
    // The text with "&", "<", ">", the double quote and the apostrophe written as entities, so a
    // value can stand inside an element or an attribute.
    static std::string escape(std::string_view text);
};

}  // namespace hv
