/*
 * Runs the scrambling tool as a separate process on sandbox files and compares its output with
 * what the program's own readers and writers make of the same bytes. The Tool tests go through
 * runTool, which reports the exit status, and then read the files left behind. The DataRoad tests
 * start no process: they walk the data sources and compare them with the program folder that the
 * build has already filled, so that folder must exist before they run.
 */
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>
#include <vector>

#include "foundation/FileBytes.h"
#include "foundation/KxTextFiles.h"
#include "foundation/Scramble.h"
#include "tests/support/Sandbox.h"

extern char** environ;

using namespace hv;
namespace fs = std::filesystem;

namespace {

// Runs the tool with an argument vector; its exit status, or -1.
int runTool(const std::vector<std::string>& args) {
    std::vector<std::string> all{KXSCRAMBLE_EXE};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // argv points into the strings of all, which therefore must not grow or change before the
    // spawn; the null pointer marks the end of the list.
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid;
    if (posix_spawn(&pid, KXSCRAMBLE_EXE, nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    // A tool that crashed has no exit status, so it counts as -1 and cannot pass for one of the
    // expected refusals.
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

std::string allBytes() {
    std::string s;
    for (int c = 0; c < 256; ++c) s += static_cast<char>(c);
    return s;
}

struct Tool : ::testing::Test {
    test::Sandbox box;
    // Full path for the tool's command line. The box's own calls take the same file relative to
    // its root: at("in") is "tmp/in" there.
    std::string at(const std::string& name) const { return box.temp() + name; }
};

}  // namespace

TEST_F(Tool, MainAndPrintLogRoundTripEveryByte) {
    box.write("tmp/in", allBytes());
    for (const char* mask : {"main", "printlog"}) {
        ASSERT_EQ(runTool({mask, "scramble", at("in"), at("s")}), 0) << mask;
        ASSERT_EQ(runTool({mask, "unscramble", at("s"), at("u")}), 0) << mask;
        EXPECT_EQ(box.read("tmp/u"), allBytes()) << mask;
    }
    // The loop ended with the print-log mask, so tmp/s has to be written again before it is
    // compared with the main form.
    runTool({"main", "scramble", at("in"), at("s")});
    EXPECT_EQ(box.read("tmp/s"), KxTextFiles::Scramble(allBytes()));
    // The print-log form is what the program's own writer produces.
    KxTextFiles::writePrintLog(at("p"), allBytes());
    runTool({"printlog", "scramble", at("in"), at("s")});
    EXPECT_EQ(box.read("tmp/s"), box.read("tmp/p"));
}

TEST_F(Tool, CalendarFilesReadBackThroughTheProgramsReader) {
    std::string text = "2026,1,1,Makaram\tx\r\n";
    // Together with the line above this covers tab, CR, LF, printable ASCII and the bytes from 160
    // up, which the calendar form must carry unchanged.
    for (int c = 160; c < 256; ++c) text += static_cast<char>(c);
    box.write("tmp/cal", text);
    ASSERT_EQ(runTool({"calendar", "scramble", at("cal"), at("s")}), 0);
    EXPECT_NE(box.read("tmp/s"), text);
    EXPECT_EQ(KxTextFiles::CalScrambler(box.read("tmp/s")), text);
    ASSERT_EQ(runTool({"calendar", "unscramble", at("s"), at("u")}), 0);
    EXPECT_EQ(box.read("tmp/u"), text);
}

TEST_F(Tool, RefusesWhatCannotBeDone) {
    // This input is good, so the refusals below that use it come from the output path or the
    // arguments. Status 1 stands for work that failed, 2 for a command line that is not
    // understood.
    box.write("tmp/in", "x");
    // Bytes that the calendar reader would drop or change are refused, and nothing is written.
    for (std::string bad : {std::string("a\x01"), std::string("\x7f"), std::string("\x80"), std::string("\xe0\xb4\x82")}) {
        box.write("tmp/bad", bad);
        EXPECT_EQ(runTool({"calendar", "scramble", at("bad"), at("out")}), 1);
        EXPECT_FALSE(box.exists("tmp/out"));
    }
    EXPECT_EQ(runTool({"main", "scramble", at("missing"), at("out")}), 1);
    EXPECT_EQ(runTool({"main", "scramble", at("in"), at("no/folder/out")}), 1);
    EXPECT_FALSE(box.exists("tmp/out"));
    EXPECT_EQ(runTool({}), 2);
    EXPECT_EQ(runTool({"other", "scramble", at("in"), at("out")}), 2);
    EXPECT_EQ(runTool({"main", "sideways", at("in"), at("out")}), 2);
    EXPECT_EQ(runTool({"main", "scramble", at("in")}), 2);
}

// Every plain source under data/ is in the built program folder in the form its reader expects.
TEST(DataRoad, ProgramFolderHoldsEverySourceScrambled) {
    const fs::path data = fs::path(HV_SOURCE_DIR) / "data";
    const fs::path program = HV_BUILT_PROGRAM_DIR;
    int checked = 0;
    // The iterator is advanced by hand because a range-for would hide it, and
    // disable_recursion_pending below needs it to keep the walk out of hidden folders.
    for (auto it = fs::recursive_directory_iterator(data); it != fs::recursive_directory_iterator(); ++it) {
        const std::string name = it->path().filename().string();
        if (name.starts_with(".")) {
            if (it->is_directory()) it.disable_recursion_pending();
            continue;
        }
        if (!it->is_regular_file() || name == "CMakeLists.txt" || name.starts_with("README")) continue;
        const std::string rel = fs::relative(it->path(), data).generic_string();
        if (rel.starts_with("checklists/")) continue;  // test checklists are not shipped
        const std::string source = files::readAll(it->path().string());
        SCOPED_TRACE(rel);
        if (rel.starts_with("CALENDARS/")) {
            EXPECT_EQ(KxTextFiles::CalScrambler(files::readAll((program / rel).string())), source);
        } else if (rel.starts_with("defaults/") && rel.ends_with(".scr")) {
            // The built file loses the four characters of ".scr": defaults/a.dat.scr becomes
            // defaults/a.dat. This branch must stay ahead of the general defaults one, which
            // expects the same name and the same bytes.
            const std::string built = (program / rel.substr(0, rel.size() - 4)).string();
            EXPECT_EQ(KxTextFiles::Scramble(files::readAll(built)), source);
        } else if (rel.starts_with("defaults/")) {
            EXPECT_EQ(files::readAll((program / rel).string()), source);
        } else if (rel.starts_with("program/")) {
            // Cuts the eight characters of "program/", since these files lie at the top of the
            // program folder.
            EXPECT_EQ(files::readAll((program / rel.substr(8)).string()), source);
        } else {
            const std::string built = files::readAll((program / "DATA" / rel).string());
            EXPECT_EQ(KxTextFiles::Scramble(built), source);
            EXPECT_EQ(built.size(), source.size());
        }
        ++checked;
    }
    // Without this an empty or wholly skipped data folder would let the test pass with nothing
    // compared.
    EXPECT_GE(checked, 1);
}

TEST(DataRoad, SampleReadsBackAsLines) {
    const std::string path = std::string(HV_BUILT_PROGRAM_DIR) + "/DATA/LANG/ENG/SAMPLE.DAT";
    auto lines = KxTextFiles::readFileIntoList(path);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "SAMPLE,This file tests the data road.");
    // Six characters of three UTF-8 bytes each, compared byte by byte, so a reader that converted
    // or dropped high bytes would fail here.
    EXPECT_EQ(lines[1], "UTF8,\xe0\xb4\xae\xe0\xb4\xb2\xe0\xb4\xaf\xe0\xb4\xbe\xe0\xb4\xb3\xe0\xb4\x82");
    EXPECT_EQ(lines[2], "TAB,a\tb");
}
