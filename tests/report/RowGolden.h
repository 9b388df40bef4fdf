#pragma once
// Golden row lists for the section tests: each expected row names its six fields (the last
// three default to empty), and a mismatch names the row and the field.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/VendralOutput.h"

namespace hv::test {

struct Golden {
    std::string Key, Type, Value, Ref = "", Extp = "", Style = "";
};

inline void expectRow(const VendralOutput& r, const Golden& g, const std::string& where) {
    EXPECT_EQ(r.Key, g.Key) << where;
    EXPECT_EQ(r.Type, g.Type) << where << " " << g.Key;
    EXPECT_EQ(r.Value, g.Value) << where << " " << g.Key;
    EXPECT_EQ(r.Ref, g.Ref) << where << " " << g.Key;
    EXPECT_EQ(r.Extp, g.Extp) << where << " " << g.Key;
    EXPECT_EQ(r.Style, g.Style) << where << " " << g.Key;
}

// The rows from `first` on are exactly the golden rows.
inline void expectRows(const std::vector<VendralOutput>& rows, const std::vector<Golden>& golden, size_t first = 0,
                       const std::string& what = "") {
    ASSERT_GE(rows.size(), first + golden.size()) << what;
    for (size_t i = 0; i < golden.size(); ++i) expectRow(rows[first + i], golden[i], what + " row " + std::to_string(first + i));
}

inline const VendralOutput* findRow(const std::vector<VendralOutput>& rows, const std::string& key) {
    for (const auto& r : rows)
        if (r.Key == key) return &r;
    return nullptr;
}

}  // namespace hv::test
