#include "foundation/Soundex.h"

#include <gtest/gtest.h>

#include <sstream>

#include "foundation/Errors.h"

using namespace hv;

TEST(Soundex, FourCharacterCode) {
    struct Case {
        const char* text;
        const char* code;
    } cases[] = {
        {"matanchery", "M352"}, {"mattancheri", "M352"},
        {"Robert", "R163"},     {"Rupert", "R163"},
        {"Tymczak", "T522"},    // C and Z share a digit: kept once
        {"Pfister", "P236"},    // F has the digit of the P before it
        {"Ashcraft", "A226"},   // H has digit 0, so the S and C digits are both kept
        {"Lee", "L000"},        {"l", "L000"},
        {"Kkk", "K"},           // no later digit differs from the one before it
        {"1abc", "112"},        // the first character stays as it is, whatever it is
        {"x-ray", "X6"},
    };
    for (const auto& c : cases) {
        const std::string want = std::string(c.code) + "0000";
        EXPECT_EQ(Soundex::soundex(c.text), want.substr(0, 4)) << c.text;
    }
    EXPECT_THROW(Soundex::soundex(""), IndexError);
}

TEST(Soundex, MainPrintsBothSpellings) {
    std::ostringstream out;
    Soundex::main(out);
    EXPECT_EQ(out.str(), "M352: matanchery\nM352: mattancheri\n");
}
