#include "foundation/ReportValidator.h"

#include <gtest/gtest.h>

using namespace hv;

TEST(ReportValidator, RegionalDateOfBirthIsHiddenInFourLanguages) {
    const std::string dob = "[PERS_RegDateofBirth]";
    for (const char* lang : {"ENG", "KAN", "MAR", "HIN", " kan ", "eng"})
        EXPECT_EQ(ReportValidator::ValidateKey(dob, lang), "#cmt_") << lang;
    EXPECT_EQ(ReportValidator::ValidateKey("  " + dob + "\t", "HIN"), "#cmt_");
    for (const char* lang : {"MAL", "TAM", "TEL", "BEN", "ORI", "", "ENGLISH"})
        EXPECT_EQ(ReportValidator::ValidateKey(dob, lang), "") << lang;
    for (const char* key : {"[PERS_regdateofbirth]", "[PERS_RegDateofBirthVal]", ""})
        EXPECT_EQ(ReportValidator::ValidateKey(key, "ENG"), "") << key;
}
