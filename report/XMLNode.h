#pragma once
// A minimal reader of tagged text by substring search: a node finds the text of a named element
// between the first "<" + name and the first "</" + name after it. It knows no attributes,
// entities or nesting of equal names; the first occurrence decides.
#include <string>
#include <vector>

namespace hv {

class XMLNode {
public:
    XMLNode() = default;
    // outerXML = the text; innerXML and NodeName worked out from it.
    explicit XMLNode(const std::string& text);

    // The content of the text's first element; sets NodeName from that element's tag when the
    // text has one. "" without a name or without the element's close.
    std::string getInnerXml(const std::string& text);
    // The text between the ">" closing the first "<" + name and the next "</" + name; "" when
    // either is missing.
    static std::string GetNodeByTagName(const std::string& name, const std::string& xml);
    // A node over GetNodeByTagName(name, outerXML).
    XMLNode GetXMLNodeByTagName(const std::string& name) const;
    // Entry i of the child list (which nothing fills); IndexError outside it.
    XMLNode ChildNodes(int i) const;
    std::string Value() const { return outerXML; }

    std::string innerXML;
    std::string outerXML;
    std::string NodeName;

private:
    std::vector<XMLNode> childNodes_;
};

}  // namespace hv
