#include "foundation/XML.h"

#include <gtest/gtest.h>

using namespace hv;

TEST(XML, TagContentAndPaths) {
    const std::string dl = "<?xml version=\"1.0\"?>\r\n<DLClient>\r\n  <Client> AB 12\r\n</Client>\r\n</DLClient>";
    EXPECT_EQ(XML::getXmlTagContent(dl, "DLClient/Client"), " AB 12\r\n");
    EXPECT_EQ(XML::getXmlTagContent(dl, "Client"), " AB 12\r\n");
    EXPECT_EQ(XML::getXmlTagContent("<options><browser>/usr/bin/b</browser></options>", "options/browser"), "/usr/bin/b");
    EXPECT_EQ(XML::getXmlTagContent("<a><b><c>deep</c></b></a>", "a/b/c"), "deep");
    // Inner markup comes with the content.
    EXPECT_EQ(XML::getXmlTagContent("<a><b>x</b></a>", "a"), "<b>x</b>");
}

TEST(XML, FirstElementAndNestingOfTheSameName) {
    EXPECT_EQ(XML::getXmlTagContent("<t>one</t><t>two</t>", "t"), "one");
    // A nested element of the same name ends the outer one at the first closing tag.
    EXPECT_EQ(XML::getXmlTagContent("<t>a<t>b</t>c</t>", "t"), "a<t>b");
    EXPECT_EQ(XML::subXML("x<t>one</t><t>two</t>", "t"), "<t>one</t>");
}

TEST(XML, MissingAndEmptyElementsGiveTheEmptyText) {
    struct Case {
        const char* xml;
        const char* tag;
    } cases[] = {
        {"<a></a>", "a"},                  // empty element
        {"<b>x</b>", "a"},                 // no such element
        {"<a>never closed", "a"},          // no closing tag
        {"long text before </a>", "a"},    // closing tag only
        {"</a><a>x", "a"},                 // closing before opening
        {"<a x=\"1\">v</a>", "a"},         // attributes are not matched
        {"<A>v</A>", "a"},                 // case-sensitive
        {"<p><q>v</q></p>", "p/r"},        // missing last step
        {"<p><q>v</q></p>", "r/q"},        // missing first step
        {"", "a"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(XML::getXmlTagContent(c.xml, c.tag), "") << c.xml;
        if (std::string(c.tag).find('/') == std::string::npos && std::string(c.xml) != "<a></a>") {
            EXPECT_EQ(XML::subXML(c.xml, c.tag), "") << c.xml;
        }
    }
    EXPECT_EQ(XML::subXML("<a></a>", "a"), "<a></a>");
}
