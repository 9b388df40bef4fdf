#include "report/XMLNode.h"

#include "foundation/Errors.h"

namespace hv {

namespace {

// The text between the ">" that closes the first open tag and the first close tag after it.
std::string contentBetween(const std::string& xml, const std::string& open, const std::string& close) {
    const size_t at = xml.find(open);
    if (at == std::string::npos) return "";
    const size_t gt = xml.find('>', at + open.size());
    if (gt == std::string::npos) return "";
    // The close is looked for after the content starts: a close tag in front of the element is not
    // its end.
    const size_t end = xml.find(close, gt + 1);
    if (end == std::string::npos) return "";
    return xml.substr(gt + 1, end - gt - 1);
}

}  // namespace

XMLNode::XMLNode(const std::string& text) : outerXML(text) { innerXML = getInnerXml(text); }

std::string XMLNode::getInnerXml(const std::string& text) {
    const size_t lt = text.find('<');
    if (lt != std::string::npos) {
        // The name ends at the first blank or ">" after the "<".
        const size_t end = text.find_first_of(" >", lt + 1);
        if (end != std::string::npos) NodeName = text.substr(lt + 1, end - lt - 1);
    }
    if (NodeName.empty()) return "";
    return contentBetween(text, "<" + NodeName, "</" + NodeName);
}

std::string XMLNode::GetNodeByTagName(const std::string& name, const std::string& xml) {
    return contentBetween(xml, "<" + name, "</" + name);
}

XMLNode XMLNode::GetXMLNodeByTagName(const std::string& name) const {
    return XMLNode(GetNodeByTagName(name, outerXML));
}

XMLNode XMLNode::ChildNodes(int i) const {
    if (i < 0 || i >= static_cast<int>(childNodes_.size()))
        throw IndexError("Index " + std::to_string(i) + " out of bounds for length " +
                         std::to_string(childNodes_.size()));
    return childNodes_[i];
}

}  // namespace hv
