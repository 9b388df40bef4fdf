// What the viewer is given: its command line, the index file and the birth-data record; and the
// launcher's name for it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/system/CommandLine.h"
#include "platform/system/ProcessLauncher.h"
#include "platform/viewer/BirthRecord.h"
#include "platform/viewer/ViewerArguments.h"
#include "platform/viewer/ViewerIndex.h"

using namespace hv::viewer;

TEST(ViewerArguments, TheReportRunsCommandLineGivesOneArgumentPerQuotedField) {
    const std::string record = "<DT><NAME>A &amp; B</NAME><LANG>MAL</LANG></DT>";
    // The blank after the last quoted field must not count as a further argument: the line splits
    // into five words, which are the program, index, tag, record and captcha mark.
    const std::string line = "\"KXVIEW.EXE\" \"[/tmp/run x/KxviewCall1.tmp]\" \"[HORAVEL]\" \"[" + record +
                             "]\" \"[CAPTCHA]\" ";
    auto words = hv::platform::splitCommandLine(line);
    ASSERT_EQ(words.size(), 5u);
    EXPECT_EQ(words[0], "KXVIEW.EXE");
    // The parser takes the arguments without the program's name, so the first word is dropped and
    // the index becomes the first positional argument.
    words.erase(words.begin());
    ViewerArguments a;
    std::string error;
    ASSERT_TRUE(parseViewerArguments(words, a, error)) << error;
    EXPECT_EQ(a.indexPath, "/tmp/run x/KxviewCall1.tmp");
    EXPECT_EQ(a.callerTag, "HORAVEL");
    // Only the outer brackets are taken off. The record keeps its escapes here, so "A &amp; B"
    // stays as it is until BirthRecord::parse reads the fields.
    EXPECT_EQ(a.birthRecord, record);
    EXPECT_TRUE(a.captcha);
    EXPECT_TRUE(a.pdfPath.empty());
}

TEST(ViewerArguments, OptionsAndErrors) {
    ViewerArguments a;
    std::string error;
    ASSERT_TRUE(parseViewerArguments({"[/i.tmp]", "[T]", "[<DT></DT>]", "--pdf", "/o.pdf", "--tab", "2"}, a, error));
    EXPECT_EQ(a.pdfPath, "/o.pdf");
    EXPECT_EQ(a.pdfTab, 2);
    EXPECT_FALSE(a.captcha);
    // Options may also stand before the positional arguments, and an index path without brackets
    // is taken as it is.
    ASSERT_TRUE(parseViewerArguments({"--screenshot", "/d", "/plain/path.tmp"}, a, error));
    EXPECT_EQ(a.indexPath, "/plain/path.tmp");
    EXPECT_EQ(a.screenshotDir, "/d");
    // In order: no arguments at all, an index that is empty once its brackets are off, an option
    // without its value, a tab below 1 (tabs count from 1) and a tab that is not a number. Each
    // must also leave a message for the user.
    for (const std::vector<std::string>& bad :
         std::vector<std::vector<std::string>>{{}, {"[]"}, {"[/i]", "--pdf"}, {"[/i]", "--tab", "0"}, {"[/i]", "--tab", "x"}}) {
        EXPECT_FALSE(parseViewerArguments(bad, a, error));
        EXPECT_FALSE(error.empty());
    }
    // Brackets come off only as a pair, so a text with just the opening one is returned unchanged.
    EXPECT_EQ(unbracket("[x]"), "x");
    EXPECT_EQ(unbracket("[x"), "[x");
    EXPECT_EQ(unbracket("[]"), "");
}

TEST(ViewerIndex, TheReportRunsLinesAreRead) {
    // The caption holds quotes of its own, so its value has to run to the last quote of the line.
    // Stopping at the next quote would cut it to "Orvantis Horoscope [Ann ".
    const std::string text =
        "KX-Viewer-Files(1.0)\r\n"
        "Section Caption = \"Orvantis Horoscope [Ann \"Nan\" Lee]\"\r\n"
        "Section Description = \"&Print Preview\" Filename = \"/tmp/a b/HVPRNT1.tmp\"\r\n"
        "Section Description = \"&Introduction\" Filename = \"/tmp/a b/HVINTRO2.tmp\"\r\n"
        "something else\r\n"
        "Section Description = \"&AshtakaVarga Prediction\" Filename = \"/tmp/a b/HVASHTA3.tmp\"\r\n";
    ViewerIndex index;
    std::string error;
    ASSERT_TRUE(parseViewerIndex(text, index, error)) << error;
    EXPECT_EQ(index.caption, "Orvantis Horoscope [Ann \"Nan\" Lee]");
    // The line that is neither a caption nor a section is skipped without an error, and the
    // section after it is still read as the third entry.
    ASSERT_EQ(index.entries.size(), 3u);
    // The ampersand stays in the caption, because Qt reads it in a tab's label as the mark of the
    // shortcut letter.
    EXPECT_EQ(index.entries[0].caption, "&Print Preview");
    EXPECT_EQ(index.entries[0].path, "/tmp/a b/HVPRNT1.tmp");
    EXPECT_EQ(index.entries[2].caption, "&AshtakaVarga Prediction");
    // LF line ends are read as well.
    ASSERT_TRUE(parseViewerIndex("KX-Viewer-Files(1.0)\nSection Description = \"&A\" Filename = \"/x\"\n", index, error));
    // The same index object held three entries from the first text. One entry now shows that
    // parsing starts afresh instead of appending.
    EXPECT_EQ(index.entries.size(), 1u);
}

TEST(ViewerIndex, WrongFilesAreRefused) {
    ViewerIndex index;
    std::string error;
    EXPECT_FALSE(parseViewerIndex("", index, error));
    EXPECT_FALSE(parseViewerIndex("<html>\r\n", index, error));
    // A correct first line is not enough: an index with a caption but no section has nothing to
    // show and is refused too.
    EXPECT_FALSE(parseViewerIndex("KX-Viewer-Files(1.0)\r\nSection Caption = \"x\"\r\n", index, error));
    EXPECT_FALSE(readViewerIndex("/nonexistent/KxviewCall.tmp", index, error));
    EXPECT_NE(error.find("/nonexistent/KxviewCall.tmp"), std::string::npos);
}

// Only report files beside the index are opened: a line that a name smuggled in, or an edited
// index, must not open another file of the system as a tab.
TEST(ViewerIndex, OnlyFilesInTheIndexFoldersAreKept) {
    // mkdtemp overwrites the six X's in place and needs them at the end of a writable string,
    // hence the named variable. The unique folder keeps parallel runs apart.
    std::string templ = (std::filesystem::temp_directory_path() / "hvindex-XXXXXX").string();
    const std::string dir = ::mkdtemp(templ.data());
    const std::string index = dir + "/KxviewCall1.tmp";
    // The unnamed stream is closed at the end of this statement, so the whole index is on disk
    // before it is read.
    std::ofstream(index, std::ios::binary)
        << "KX-Viewer-Files(1.0)\r\n"
           "Section Caption = \"Orvantis Horoscope [x]\"\r\n"
           "Section Description = \"&Print Preview\" Filename = \"" << dir << "/HVPRNT1.tmp\"\r\n"
           "Section Description = \"&Other\" Filename = \"/etc/passwd\"\r\n"
           "Section Description = \"&Up\" Filename = \"" << dir << "/../HVPRNT1.tmp\"\r\n"
           "Section Description = \"&Beside\" Filename = \"HVCALC2.tmp\"\r\n";
    ViewerIndex read;
    std::string error;
    ASSERT_TRUE(readViewerIndex(index, read, error)) << error;
    // Two of the four sections stay: the full path in the index's own folder, and the bare name,
    // which counts as beside the index. The system file and the path that climbs out through ".."
    // are dropped. None of the report files exist here, so the choice rests on the path and not on
    // whether a file can be opened.
    ASSERT_EQ(read.entries.size(), 2u);
    EXPECT_EQ(read.entries[0].caption, "&Print Preview");
    EXPECT_EQ(read.entries[1].caption, "&Beside");
    std::ofstream(index, std::ios::binary)
        << "KX-Viewer-Files(1.0)\r\nSection Description = \"&Other\" Filename = \"/etc/passwd\"\r\n";
    // When no section is left after this choice, the read fails as a whole instead of giving an
    // index without tabs.
    EXPECT_FALSE(readViewerIndex(index, read, error));
    std::filesystem::remove_all(dir);
}

TEST(BirthRecord, EscapedValuesAreUnescaped) {
    const BirthRecord r = BirthRecord::parse(
        "<DT><HVID></HVID><NAME>O&apos;Neil &lt;Jr&gt;</NAME><GENDER>M</GENDER><DAY>7</DAY><LANG>TAM</LANG>"
        "<CNTRY>Trinidad &amp; Tobago</CNTRY><STATE>St. George&#39;s</STATE><CITY>Port of Spain</CITY></DT>");
    // The empty HVID counts as a field, which makes eight. has() tells such a field from an absent
    // one, as with EMAIL below.
    EXPECT_EQ(r.size(), 8u);
    EXPECT_TRUE(r.has("HVID"));
    EXPECT_EQ(r.value("HVID"), "");
    EXPECT_EQ(r.value("NAME"), "O'Neil <Jr>");
    EXPECT_EQ(r.value("CNTRY"), "Trinidad & Tobago");
    // Numeric references such as &#39; are decoded as well as the named ones.
    EXPECT_EQ(r.value("STATE"), "St. George's");
    EXPECT_EQ(r.language(), "TAM");
    EXPECT_FALSE(r.has("EMAIL"));
    EXPECT_EQ(BirthRecord::parse("").size(), 0u);
    // A field without its closing tag yields no fields at all, not a record with a guessed value.
    EXPECT_EQ(BirthRecord::parse("<DT><NAME>x</DT>").size(), 0u);
    // Without a LANG field the language falls back to ENG, so a caller gets a language code even
    // from unreadable text.
    EXPECT_EQ(BirthRecord::parse("junk").language(), "ENG");
}

TEST(ProgramLauncher, TheViewersWindowsNameIsTheProgramFoldersKxview) {
    // The process id keeps the folder apart from that of another test process running at the same
    // time.
    const std::string dir = std::filesystem::temp_directory_path() / ("hvkxview-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string program = dir + "/kxview";
    std::ofstream(program) << "#!/bin/sh\n";
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    const char* old = std::getenv("HORAVEL_PROGRAM_DIR");
    // Copied before setenv runs, because the pointer from getenv may no longer be valid once the
    // variable is changed.
    const std::string saved = old ? old : "";
    ::setenv("HORAVEL_PROGRAM_DIR", dir.c_str(), 1);
    // The Windows name is matched to the lower-case file without its extension. The stub is only
    // looked up, never started. Comparing as paths keeps a doubled separator from failing the
    // test.
    EXPECT_EQ(std::filesystem::path(hv::platform::findProgram("KXVIEW.EXE")), std::filesystem::path(program));
    std::filesystem::remove(program);
    // A program that is not in the folder gives an empty string, which is what callers test for.
    EXPECT_EQ(hv::platform::findProgram("KXVIEW.EXE"), "");
    ::setenv("HORAVEL_PROGRAM_DIR", saved.c_str(), 1);
    std::filesystem::remove_all(dir);
}
