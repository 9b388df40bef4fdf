/*
 * Checks that settings are found in ini text however they are spelled, and that writing one back
 * leaves the rest of the text byte for byte as it was. One shared sample mixes letter case,
 * blanks, quotes, comments and a repeated key; the write tests compare the whole resulting text
 * and then parse it again.
 */
#include "promoview/IniDocument.h"

#include <gtest/gtest.h>

using hv::promoview::IniDocument;

namespace {

const std::string kFile =
    "; installed by the set-up\r\n"
    "[Other]\r\n"
    "CURRENT_AD=99\r\n"
    "\r\n"
    "[config]\r\n"
    "  api_uri = \"https://ads.invalid/a?b=c\"  \r\n"
    "Current_Ad =12\r\n"
    "SHOW_AD='1'\r\n"
    "; a comment = with an equals sign\r\n"
    "CURRENT_AD=13\r\n"
    "\r\n"
    "[Later]\r\n"
    "X=1";

}  // namespace

TEST(IniDocument, ReadsIgnoringCaseWithValuesTrimmedAndUnquoted) {
    IniDocument doc(kFile);
    EXPECT_EQ(doc.value("Config", "API_URI"), "https://ads.invalid/a?b=c");
    EXPECT_EQ(doc.value("CONFIG", "current_ad"), "12");  // the first of a repeated key
    EXPECT_EQ(doc.value("Config", "SHOW_AD"), "1");
    EXPECT_EQ(doc.value("Other", "CURRENT_AD"), "99");
    EXPECT_EQ(doc.value("Config", "X"), std::nullopt);
    EXPECT_EQ(doc.value("Config", "; a comment"), std::nullopt);
    EXPECT_EQ(doc.value("Missing", "X"), std::nullopt);
    // A byte order mark before the first section must not hide its header.
    EXPECT_EQ(IniDocument("\xEF\xBB\xBF[Config]\nA=1").value("Config", "A"), "1");
    EXPECT_EQ(IniDocument("").value("Config", "A"), std::nullopt);
}

TEST(IniDocument, AWriteChangesOnlyItsOwnLine) {
    IniDocument doc(kFile);
    doc.set("Config", "CURRENT_AD", "14");
    doc.set("Config", "AD_FREQUENCY", "1");
    std::string expected = kFile;
    expected.replace(expected.find("Current_Ad =12"), 14, "Current_Ad =14");
    // A new key goes after the section's last filled line, ahead of the blank line that parts it
    // from [Later]. The lengths 14 and 15 are those of the replaced texts, the second with its
    // CRLF.
    expected.replace(expected.find("CURRENT_AD=13\r\n"), 15, "CURRENT_AD=13\r\nAD_FREQUENCY=1\r\n");
    EXPECT_EQ(doc.text(), expected);
    EXPECT_EQ(IniDocument(doc.text()).value("config", "ad_frequency"), "1");
    EXPECT_EQ(IniDocument(doc.text()).value("Other", "CURRENT_AD"), "99");
}

TEST(IniDocument, AMissingSectionIsAddedAtTheEndWithTheFilesLineEnds) {
    IniDocument lf("a=1\n[Other]\nb=2");
    lf.set("Config", "SHOW_AD", "0");
    // The unfinished last line is ended first, or the header would be joined to "b=2".
    EXPECT_EQ(lf.text(), "a=1\n[Other]\nb=2\n[Config]\nSHOW_AD=0\n");

    IniDocument empty("");
    empty.set("Config", "SHOW_AD", "1");
    // With no line to copy the ending from, CRLF is used.
    EXPECT_EQ(empty.text(), "[Config]\r\nSHOW_AD=1\r\n");

    IniDocument last("[Config]\r\nA=1");
    last.set("Config", "B", "2");
    EXPECT_EQ(last.text(), "[Config]\r\nA=1\r\nB=2\r\n");

    IniDocument doc("[Config]\r\n");
    // A line break in a value would start a line of its own, here a new section, so it is refused
    // before the text changes.
    EXPECT_THROW(doc.set("Config", "A", "1\r\n[Evil]"), std::invalid_argument);
    EXPECT_EQ(doc.text(), "[Config]\r\n");
}
