/*
 * Pins down how the small XML reader cuts text into name, content and header, mostly with literal
 * strings. The node tests cover lookup by tag and text that is incomplete; the document tests
 * cover the split between header and body. The last two run main over a sandbox folder, with a
 * recording sink in place beforehand to catch its messages.
 */
#include "report/XMLDocument.h"

#include <gtest/gtest.h>

#include "foundation/Errors.h"
#include "foundation/Messages.h"
#include "tests/support/Sandbox.h"

namespace hv {
namespace {

TEST(XMLNode, ElementWithAndWithoutAttributes) {
    const XMLNode plain("<root>inner</root>");
    EXPECT_EQ(plain.NodeName, "root");
    EXPECT_EQ(plain.innerXML, "inner");
    EXPECT_EQ(plain.Value(), "<root>inner</root>");

    const XMLNode attributed("<root kind=\"a\"><b>x</b></root>");
    EXPECT_EQ(attributed.NodeName, "root");
    EXPECT_EQ(attributed.innerXML, "<b>x</b>");
}

TEST(XMLNode, FirstElementOfANameDecides) {
    const XMLNode node("<list><item>one</item><item>two</item></list>");
    // The lookup returns what stands between the tags, not the element itself, and the first of
    // two equal names wins.
    EXPECT_EQ(XMLNode::GetNodeByTagName("item", node.outerXML), "one");
    // The found node is built over the element's content.
    const XMLNode item = node.GetXMLNodeByTagName("list");
    EXPECT_EQ(item.outerXML, "<item>one</item><item>two</item>");
    EXPECT_EQ(item.NodeName, "item");
    EXPECT_EQ(item.innerXML, "one");
}

TEST(XMLNode, MissingPiecesGiveTheEmptyText) {
    EXPECT_EQ(XMLNode::GetNodeByTagName("b", "<a>x</a>"), "");
    EXPECT_EQ(XMLNode::GetNodeByTagName("a", "<a>unclosed"), "");
    EXPECT_EQ(XMLNode("no tags at all").innerXML, "");
    EXPECT_EQ(XMLNode("no tags at all").NodeName, "");
    // Without a closing ">" the tag is not complete, so the name is empty and not "a".
    EXPECT_EQ(XMLNode("<a").NodeName, "");
    // Text lookups answer a miss with "", but a child index out of range throws; an empty node has
    // no child even at 0.
    EXPECT_THROW(XMLNode().ChildNodes(0), IndexError);
}

// A blank before the first "<" and a close tag in front of the element used to cut the text at
// impossible bounds; both now read the element that is there.
TEST(XMLNode, TextAroundTheElementIsSafe) {
    const XMLNode spaced(" \r\n<root a=\"1\">x</root>");
    EXPECT_EQ(spaced.NodeName, "root");
    EXPECT_EQ(spaced.innerXML, "x");
    EXPECT_EQ(XMLNode::GetNodeByTagName("a", "</a><a>x</a>"), "x");
    // The stray close tag in front must not be paired with the later open tag, which therefore
    // counts as unclosed.
    EXPECT_EQ(XMLNode::GetNodeByTagName("a", "</a><a>x"), "");
}

TEST(XMLDocument, HeaderIsKeptTrimmedAndStripped) {
    const XMLDocument doc("  <?xml version=\"1.0\"?> <root>v</root>");
    EXPECT_EQ(doc.Header, "<?xml version=\"1.0\"?>");
    EXPECT_EQ(doc.Document.NodeName, "root");
    EXPECT_EQ(doc.Document.innerXML, "v");
    // Only the header is trimmed: the blank after "?>" stays in the body, and the node still finds
    // its name behind it.
    EXPECT_EQ(doc.Document.outerXML, " <root>v</root>");

    const XMLDocument bare("<root>v</root>");
    EXPECT_EQ(bare.Header, "");
    EXPECT_EQ(bare.Document.innerXML, "v");

    // An opened header without its end is no header: nothing of the text is lost.
    XMLDocument open;
    EXPECT_EQ(open.StripHeader("<?xml <root>v</root>"), "<?xml <root>v</root>");
    EXPECT_EQ(open.Header, "");
}

TEST(XMLDocument, MainReadsTheSectionsTemplate) {
    test::Sandbox box;
    ScopedRecordingSink messages;
    // Sandbox installs program/DATA as the data folder, so main finds the template there without
    // being given a path.
    box.write("program/DATA/SECTIONS/XMLTemplate.xml", "<?xml?>\r\n<sections><s>one</s></sections>");
    const XMLDocument doc = XMLDocument::main({});
    EXPECT_EQ(doc.Header, "<?xml?>");
    EXPECT_EQ(doc.Document.NodeName, "sections");
    // The lookup builds a node over "<s>one</s>", the content of sections, hence the name s.
    EXPECT_EQ(doc.Document.GetXMLNodeByTagName("sections").NodeName, "s");
    EXPECT_TRUE(messages->criticals().empty());
}

TEST(XMLDocument, MainReportsAMissingTemplate) {
    test::Sandbox box;
    ScopedRecordingSink messages;
    // A missing template does not throw: main returns a document with empty text and leaves
    // exactly one critical message.
    const XMLDocument doc = XMLDocument::main({});
    EXPECT_EQ(doc.Document.outerXML, "");
    ASSERT_EQ(messages->criticals().size(), 1u);
}

}  // namespace
}  // namespace hv
