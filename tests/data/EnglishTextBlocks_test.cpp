// The English text-block files against the checklist of every pointer the report asks for: each
// pointer is found, in its own block, with a text, through the readers the report uses; the
// composers that merge several files find each pointer in its own block too; and the plain
// sources keep the rules the template filling relies on.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "foundation/FileBytes.h"
#include "foundation/KxResources.h"
#include "foundation/Paths.h"

using namespace hv;
namespace fs = std::filesystem;

namespace {

const std::string kSourceDir = std::string(HV_SOURCE_DIR) + "/data/LANG/ENG/";
const std::string kBuiltDir = std::string(HV_BUILT_PROGRAM_DIR) + "/DATA/LANG/ENG/";

struct Row {
    std::string file, pointer;
};

std::vector<Row> checklist() {
    std::vector<Row> rows;
    std::ifstream in(std::string(HV_SOURCE_DIR) + "/data/checklists/ENG-pointers.txt");
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const size_t tab = line.find('\t');
        if (tab == std::string::npos) continue;
        rows.push_back({line.substr(0, tab), line.substr(tab + 1)});
    }
    return rows;
}

bool isTextBlockFile(const std::string& name) {
    return name != "SAMPLE.DAT" &&
           (name.ends_with(".DAT") || name.ends_with(".MAT") || name.ends_with(".FAT"));
}

std::vector<std::string> textBlockFiles() {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(kSourceDir))
        if (e.is_regular_file() && isTextBlockFile(e.path().filename().string()))
            names.push_back(e.path().filename().string());
    return names;
}

// The pointers of a source file in file order: the first non-blank line of every block.
std::vector<std::string> pointersOf(const std::string& bytes) {
    std::vector<std::string> pointers;
    size_t start = 0;
    while (start <= bytes.size()) {
        size_t end = bytes.find("****", start);
        if (end == std::string::npos) end = bytes.size();
        std::string block = bytes.substr(start, end - start);
        const size_t a = block.find_first_not_of("\r\n");
        if (a != std::string::npos) pointers.push_back(block.substr(a, block.find('\r', a) - a));
        start = end + 4;
    }
    return pointers;
}

// A pointer found in its own block is followed directly by its line end; found inside a longer
// pointer or inside a text, it is followed by other characters.
void expectOwnBlock(const std::string& found, const std::string& what) {
    EXPECT_TRUE(found.starts_with("\r\n")) << what << " was found outside its own block";
    EXPECT_NE(found.find_first_not_of(" \r\n"), std::string::npos) << what << " has no text";
}

struct EnglishTextBlocks : ::testing::Test {
    void SetUp() override { paths::setOverride(paths::Folder::Data, std::string(HV_BUILT_PROGRAM_DIR) + "/DATA/"); }
    void TearDown() override { paths::setOverride(paths::Folder::Data, ""); }
    KxResources kx;
};

}  // namespace

TEST_F(EnglishTextBlocks, EveryCheckedPointerIsFoundInItsOwnBlockOfTheShippedFile) {
    const auto rows = checklist();
    ASSERT_GT(rows.size(), 600u);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.file + " " + r.pointer);
        ASSERT_TRUE(fs::exists(kBuiltDir + r.file));
        expectOwnBlock(kx.getDataStringFromFile(r.pointer, kBuiltDir + r.file), r.pointer);
    }
}

// The house-prediction composer looks every pointer up in the blocks of its files merged in this
// order, and the yoga composer in the gendered yoga file followed by the conjunction file, both
// with any sub-key: a pointer of a later file must not be found in an earlier one.
TEST_F(EnglishTextBlocks, MergedComposerListsFindEveryPointerInItsOwnBlock) {
    const std::vector<std::vector<std::string>> merges = {
        {"JOGBIT.DAT", "JOLAGN.DAT", "JODREK.DAT", "JOBLOD.DAT", "JOPLAN.DAT"},
        {"JOYOGS.MAT", "JOGYOG.DAT"},
        {"JOYOGS.FAT", "JOGYOG.DAT"},
    };
    const auto rows = checklist();
    for (const auto& files : merges) {
        DataBlockList merged;
        for (const auto& f : files) {
            const auto part = kx.getDataFileArrayList(f, "ENG");
            merged.insert(merged.end(), part.begin(), part.end());
        }
        int checked = 0;
        for (const Row& r : rows) {
            if (std::find(files.begin(), files.end(), r.file) == files.end()) continue;
            SCOPED_TRACE(files.front() + " list: " + r.pointer);
            expectOwnBlock(KxResources::getDataStringByPointer(merged, r.pointer, ""), r.pointer);
            ++checked;
        }
        EXPECT_GT(checked, 0);
    }
}

TEST_F(EnglishTextBlocks, GenderedFilesCarryTheSamePointersInTheSameOrder) {
    for (const char* base : {"JOBORN", "JODASA", "JOYOGS", "JOCHAX", "JOCHAY", "JOCHAZ", "JOCHAR"}) {
        SCOPED_TRACE(base);
        const auto male = pointersOf(files::readAll(kSourceDir + base + ".MAT"));
        const auto female = pointersOf(files::readAll(kSourceDir + base + ".FAT"));
        EXPECT_FALSE(male.empty());
        EXPECT_EQ(male, female);
    }
}

// The sources are the system's own kind of file: ASCII text with CR LF line ends, and no optional
// block markers (the template filling removes them from every line) nor viewer mark-up.
TEST_F(EnglishTextBlocks, SourcesAreAsciiWithCrLfAndCarryNoMarkers) {
    for (const std::string& name : textBlockFiles()) {
        SCOPED_TRACE(name);
        const std::string bytes = files::readAll(kSourceDir + name);
        EXPECT_EQ(bytes.find("//:"), std::string::npos);
        EXPECT_EQ(bytes.find("://"), std::string::npos);
        EXPECT_EQ(bytes.find('{'), std::string::npos);
        EXPECT_EQ(bytes.find("#cmt"), std::string::npos);
        for (size_t i = 0; i < bytes.size(); ++i) {
            const unsigned char c = static_cast<unsigned char>(bytes[i]);
            ASSERT_TRUE(c < 128) << "non-ASCII byte at " << i;
            if (c == '\n') {
                ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << "bare LF at " << i;
            }
        }
    }
}

// No text holds a pointer that the report asks for: a pointer may appear only on its own line.
TEST_F(EnglishTextBlocks, NoTextHoldsAPointer) {
    std::set<std::string> pointers;
    for (const Row& r : checklist()) pointers.insert(r.pointer);
    for (const std::string& name : textBlockFiles()) {
        const std::string bytes = files::readAll(kSourceDir + name);
        size_t start = 0;
        while (start < bytes.size()) {
            const size_t end = std::min(bytes.find("\r\n", start), bytes.size());
            const std::string line = bytes.substr(start, end - start);
            if (!line.empty() && line != "****" && !pointers.count(line)) {
                for (const std::string& p : pointers)
                    EXPECT_EQ(line.find(p), std::string::npos) << name << ": a text holds " << p;
            }
            start = end + 2;
        }
    }
}
