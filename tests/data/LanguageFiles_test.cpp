// The form of every language folder's sources, complete or not: the readers take the bytes as they
// stand, so each file is valid UTF-8 in NFC without a byte-order mark, ends its lines in CR LF, and
// keeps the line rules of its kind (text blocks, or resource lines of key, comma and text).
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QString>
#include <QStringDecoder>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "foundation/FileBytes.h"
#include "tests/data/Languages.h"

using namespace hv;
using namespace hv::test;
namespace fs = std::filesystem;

namespace {

std::vector<std::string> lines(const std::string& bytes) {
    std::vector<std::string> out;
    size_t start = 0;
    for (size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
        out.push_back(bytes.substr(start, end - start));
    out.push_back(bytes.substr(start));
    return out;
}

bool isAscii(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 128; });
}

bool isLatinLetter(char32_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool isIndicLetter(char32_t c) { return c >= 0x0900 && c <= 0x0DFF; }  // Devanagari .. Malayalam

// Checks the encoding and line ends; returns the decoded text, empty when it is not valid UTF-8.
QString checkEncoding(const std::string& bytes) {
    EXPECT_FALSE(bytes.starts_with("\xEF\xBB\xBF")) << "byte-order mark";
    // One report per kind of stray line end, with where it first occurs.
    size_t bareLf = 0, bareCr = 0, firstLf = 0, firstCr = 0;
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r') && bareLf++ == 0) firstLf = i;
        if (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n') && bareCr++ == 0) firstCr = i;
    }
    EXPECT_EQ(bareLf, 0u) << "bare LF line ends, the first at byte " << firstLf;
    EXPECT_EQ(bareCr, 0u) << "bare CR line ends, the first at byte " << firstCr;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size())));
    if (utf8.hasError()) {
        ADD_FAILURE() << "not valid UTF-8";
        return {};
    }
    EXPECT_TRUE(text == text.normalized(QString::NormalizationForm_C)) << "not in NFC";
    EXPECT_EQ(bytes.find("//:"), std::string::npos);
    EXPECT_EQ(bytes.find("://"), std::string::npos);
    return text;
}

// A Latin letter joined to a letter of an Indian script is a word of two scripts (or a broken
// conversion).
void checkOneScriptPerWord(const QString& text) {
    const std::u32string u = text.toStdU32String();
    for (size_t i = 1; i < u.size(); ++i) {
        const bool mixed = (isLatinLetter(u[i - 1]) && isIndicLetter(u[i])) || (isIndicLetter(u[i - 1]) && isLatinLetter(u[i]));
        if (mixed) {
            ADD_FAILURE() << "Latin and Indian letters in one word: "
                          << QString::fromStdU32String(u.substr(i < 12 ? 0 : i - 12, 24)).toStdString();
            return;
        }
    }
}

// Blocks of a pointer line (ASCII, no blanks), text lines with something visible, and "****";
// the file ends with the last "****". Texts hold no viewer mark-up and no comment marker.
void checkTextBlocks(const std::string& bytes) {
    EXPECT_TRUE(bytes.ends_with("****")) << "the file must end with \"****\" and no line end";
    enum { Pointer, FirstText, Text } expect = Pointer;
    int lineNo = 0;
    for (const std::string& line : lines(bytes)) {
        ++lineNo;
        if (expect == Pointer) {
            if (line.empty() && lineNo == 1) continue;
            EXPECT_TRUE(!line.empty() && line != "****" && isAscii(line) && line.find(' ') == std::string::npos)
                << "line " << lineNo << " should be a pointer: " << line;
            expect = FirstText;
            continue;
        }
        if (line == "****") {
            EXPECT_EQ(expect, Text) << "line " << lineNo << ": a block without text";
            expect = Pointer;
            continue;
        }
        if (line.find_first_not_of(" \t") != std::string::npos) expect = Text;
        EXPECT_EQ(line.find('{'), std::string::npos) << "line " << lineNo;
        EXPECT_EQ(line.find("#cmt"), std::string::npos) << "line " << lineNo;
    }
}

// Resource lines: blank, a "//" comment, or an ASCII key, a comma and a text; "{" only in "{dash}".
void checkResourceLines(const std::string& bytes) {
    static const std::regex key(R"([A-Za-z][A-Za-z0-9_]*(\[[0-9]+\])?)");
    int lineNo = 0;
    for (const std::string& line : lines(bytes)) {
        ++lineNo;
        if (line.empty() || line.starts_with("//")) continue;
        const size_t comma = line.find(',');
        ASSERT_NE(comma, std::string::npos) << "line " << lineNo << " has no comma: " << line;
        EXPECT_TRUE(std::regex_match(line.substr(0, comma), key)) << "line " << lineNo << ": " << line.substr(0, comma);
        const std::string text = line.substr(comma + 1);
        EXPECT_NE(text.find_first_not_of(" \t"), std::string::npos) << "line " << lineNo << " has no text";
        std::string rest = text;
        for (size_t at; (at = rest.find("{dash}")) != std::string::npos;) rest.erase(at, 6);
        EXPECT_EQ(rest.find('{'), std::string::npos) << "line " << lineNo << ": " << line;
    }
}

bool isTextBlockFile(const std::string& name) {
    return name != "SAMPLE.DAT" && !isRegionalStyleFile(name) &&
           (name.ends_with(".DAT") || name.ends_with(".MAT") || name.ends_with(".FAT"));
}
bool isResourceFile(const std::string& name) { return name.ends_with(".RC") || name.starts_with("JOSTYL."); }

}  // namespace

TEST(LanguageFiles, EveryLanguageFolderKeepsTheFormOfItsFiles) {
    const auto languages = presentLanguages();
    ASSERT_FALSE(languages.empty());
    for (const std::string& language : languages) {
        const fs::path folder = fs::path(HV_SOURCE_DIR) / "data/LANG" / language;
        int files = 0;
        for (const auto& e : fs::directory_iterator(folder)) {
            const std::string name = e.path().filename().string();
            if (!e.is_regular_file() || name.starts_with(".") || name.starts_with("README")) continue;
            SCOPED_TRACE(language + "/" + name);
            ++files;
            const std::string bytes = files::readAll(e.path().string());
            const QString text = checkEncoding(bytes);
            if (language != "ENG" && !text.isEmpty()) checkOneScriptPerWord(text);
            if (isTextBlockFile(name))
                checkTextBlocks(bytes);
            else if (isResourceFile(name))
                checkResourceLines(bytes);
            else if (name != "SAMPLE.DAT")
                ADD_FAILURE() << "a file of no known kind";
        }
        // A folder without files is not in the repository (git keeps no empty folder).
        if (language == "ENG") {
            EXPECT_GT(files, 30);
        }
    }
}

// The checks themselves on small cases, so that a faulty file is really caught.
TEST(LanguageFiles, FormChecksCatchBrokenFiles) {
    struct Case {
        const char* what;
        std::string bytes;
        bool blocks;
        bool good;
    } cases[] = {
        {"blocks", "P1\r\ntext\r\n****\r\nP2\r\nmore\r\n****", true, true},
        {"final line end", "P1\r\ntext\r\n****\r\n", true, false},
        {"bare LF", "P1\ntext\r\n****", true, false},
        {"block without text", "P1\r\n****\r\nP2\r\nx\r\n****", true, false},
        {"mark-up in a text", "P1\r\n{b}x\r\n****", true, false},
        {"not UTF-8", "P1\r\n\xC3\x28\r\n****", true, false},
        {"not NFC", "P1\r\nCafe\xCC\x81\r\n****", true, false},
        {"byte-order mark", "\xEF\xBB\xBFP1\r\nx\r\n****", true, false},
        {"resource lines", "// names\r\nrZodiac[1],x\r\nrMsg,a {dash} b\r\n", false, true},
        {"no comma", "rZodiac[1] x\r\n", false, false},
        {"empty text", "rZodiac[1],\r\n", false, false},
        {"stray brace", "rMsg,a {dash b\r\n", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ::testing::TestPartResultArray failures;
        {
            ::testing::ScopedFakeTestPartResultReporter reporter(
                ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
            checkEncoding(c.bytes);
            if (c.blocks)
                checkTextBlocks(c.bytes);
            else
                checkResourceLines(c.bytes);
        }
        EXPECT_EQ(failures.size() == 0, c.good);
    }
    ::testing::TestPartResultArray failures;
    {
        ::testing::ScopedFakeTestPartResultReporter reporter(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        checkOneScriptPerWord(QString::fromUtf8("ചന്ദ്രnൻ"));
    }
    EXPECT_EQ(failures.size(), 1);
}
