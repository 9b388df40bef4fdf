// Every laid-out data file as the readers see it: the optional-block markers that the template
// filling removes from every line occur only in the template's own blocks.
#include <gtest/gtest.h>

#include "foundation/KXUtils.h"
#include "tests/data/DataSetFiles.h"

using namespace hv;
using namespace hv::test;

using DataFiles = ProgramData;

TEST_F(DataFiles, NoFileHoldsBlockMarkersOutsideTheTemplatesBlocks) {
    const std::string root = kxConstants::kxReadDataPath();
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        ++files;
        const std::string relative = std::filesystem::relative(entry.path(), root).string();
        const std::string text = laidOut(relative);
        if (relative != "TPL/TEMPLATES.REP") {
            EXPECT_FALSE(contains(text, "//:") || contains(text, "://")) << relative;
            continue;
        }
        // In the template every "//:" opens a block that a "://" closes on the same line, unnested.
        for (const std::string& line : linesOf(text)) {
            std::string rest = line;
            for (;;) {
                const int open = indexOf(rest, "//:");
                const int close = indexOf(rest, "://");
                if (open < 0) {
                    EXPECT_LT(close, 0) << line;
                    break;
                }
                ASSERT_GT(close, open) << line;
                EXPECT_LT(indexOf(rest.substr(open + 3, close - open - 3), "//:"), 0) << line;
                rest = rest.substr(close + 3);
            }
        }
    }
    EXPECT_GT(files, 30);
}
