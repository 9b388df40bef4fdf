// The RTF reader of the terms window: text, styles, characters, skipped destinations, and damaged
// input that still gives what it can.
#include "app/RtfReader.h"

#include <gtest/gtest.h>

#include "foundation/FileBytes.h"

namespace hv {
namespace {

TEST(RtfReader, Documents) {
    const std::pair<std::string, std::string> cases[] = {
        {R"({\rtf1\ansi Plain text.})", "Plain text."},
        {R"({\rtf1 one\par two\line three})", "one<br>two<br>three"},
        {R"({\rtf1 a {\b bold} and \i italic\i0  end})", "a <b>bold</b> and <i>italic</i> end"},
        {R"({\rtf1 \b1 B\b0 \ul U\ulnone })", "<b>B</b><u>U</u>"},
        {R"({\rtf1 caf\'e9 \'80})", "caf\xC3\xA9 \xE2\x82\xAC"},
        {R"({\rtf1 a\u8212?b})", "a\xE2\x80\x94" "b"},
        {R"({\rtf1\uc2 a\u8212XYb})", "a\xE2\x80\x94" "b"},
        {R"({\rtf1 \u-3913?})", "\xEF\x82\xB7"},  // negative: the code point + 65536
        {R"({\rtf1{\fonttbl{\f0 Tahoma;}}{\colortbl;\red0\green0\blue0;}{\*\generator x;}Text})", "Text"},
        {R"({\rtf1 <a & "b">})", "&lt;a &amp; &quot;b&quot;&gt;"},
        {R"({\rtf1 \{braces\} \\ back})", "{braces} \\ back"},
        {R"({\rtf1 \emdash\ldblquote q\rdblquote })", "\xE2\x80\x94\xE2\x80\x9Cq\xE2\x80\x9D"},
        {"{\\rtf1 line\r\nend}", "lineend"},
        {R"({\rtf1 broken {\b group)", "broken <b>group</b>"},  // the text ends the group
        {R"(}}} after})", " after"},
        {R"({\rtf1 cut \'e)", "cut "},
        {R"({\rtf1 tail\)", "tail"},
        {"", ""},
        {"plain \xE9", "plain \xC3\xA9"},  // 8-bit text is Windows-1252
    };
    for (const auto& [rtf, html] : cases) EXPECT_EQ(RtfReader::toHtml(rtf), html) << rtf;
}

TEST(RtfReader, TheShippedTermsRead) {
    const std::string rtf = files::readAll(HV_SOURCE_DIR "/data/program/Terms.DAT");
    const std::string html = RtfReader::toHtml(rtf);
    EXPECT_EQ(html.rfind("<b>Horavel Lite \xE2\x80\x94 Terms and Conditions</b><br>", 0), 0u) << html.substr(0, 80);
    EXPECT_NE(html.find("program\xE2\x80\x99s window"), std::string::npos);
    for (const char* leak : {"Tahoma", "rtf1", "\\", "generator", "{", "}"}) EXPECT_EQ(html.find(leak), std::string::npos) << leak;
}

}  // namespace
}  // namespace hv
