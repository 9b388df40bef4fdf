// The page numbers on a saved PDF (the numbers themselves are read back from the viewer's own PDF
// in the program's tests): bytes that are no PDF are refused and nothing is made of them.
#include <gtest/gtest.h>

#include "platform/viewer/PdfPageNumbers.h"

TEST(PdfPageNumbers, BytesThatAreNoPdfAreRefused) {
    for (const std::string& bytes : {std::string(), std::string("<html>not a PDF</html>"), std::string("%PDF-1.4\n")}) {
        std::string numbered = "left alone", error;
        EXPECT_FALSE(hv::viewer::addPageNumbers(bytes, numbered, error)) << bytes;
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(numbered, "left alone");
    }
}
