// The tag readers: the foundation's XML tag content and sub-document, the report's tagged-text
// document with its nodes, and the viewer's HTML tag with its attributes and entities. The first
// part names the tag.
#include "foundation/XML.h"
#include "platform/viewer/HtmlText.h"
#include "report/XMLDocument.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace hv;
    const auto p = fuzz::parts(data, size, 2);
    try {
        XML::getXmlTagContent(p[1], p[0]);
        XML::subXML(p[1], p[0]);
    } catch (const std::exception&) {
    }
    try {
        const XMLDocument doc(p[1]);
        doc.Document.GetXMLNodeByTagName(p[0]).ChildNodes(0);
        XMLNode::GetNodeByTagName(p[0], p[1]);
    } catch (const std::exception&) {
    }
    const std::string& html = p[1];
    viewer::Tag tag;
    for (size_t i = html.find('<'); i != std::string::npos; i = html.find('<', i + 1))
        if (viewer::readTag(html, i, tag)) fuzz::check(tag.begin == i && tag.end > i && tag.end <= html.size());
    viewer::decodeEntities(html);
    viewer::textLines(html);
    // Escaped text decodes back to itself.
    fuzz::check(viewer::decodeEntities(viewer::escapeHtml(p[0])) == p[0] || p[0].find('\0') != std::string::npos);
    return 0;
}
