/*
 * Compares eleven string hashes with known 64-bit values and checks the range of one of them. The
 * functions sit in an array, so a single loop can run every text through all of them. Negative
 * expected values are normal, since the results are signed.
 */
#include "foundation/GeneralHashFunctionLibrary.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>

using namespace hv;
using H = GeneralHashFunctionLibrary;

namespace {
// The order must match the columns of values below, because the index alone pairs a function with
// its expected number.
const std::array<std::function<int64_t(std::string_view)>, 11> kHashes{
    H::RSHash, H::JSHash, H::PJWHash, H::ELFHash, H::BKDRHash, H::SDBMHash,
    H::DJBHash, H::DEKHash, H::BPHash, H::FNVHash, H::APHash};
}

TEST(GeneralHashFunctionLibrary, ValuesOfTheSigned64BitForm) {
    // Expected values from an independent big-integer model of the same steps, wrapped to 64 bits.
    struct Case {
        std::string text;
        std::array<int64_t, 11> values;
    } cases[] = {
        {"", {0, 1315423911, 0, 0, 0, 0, 5381, 0, 0, 0, -1431655766}},
        {"abcdefghijklmnopqrstuvwxyz",
         {-6668516793484769695LL, 1626234347641897909LL, 147972106LL, 147972106LL, -3937315088871814687LL,
          8613446482737584973LL, -335349779824265724LL, 1981014343774114022LL, -943552846475936518LL,
          4766285064583149863LL, -3112532324517274977LL}},
        {"\xe9\xff",  // bytes above 127 count as 233 and 255
         {-386842708666LL, 1313801272769LL, 3983LL, 3983LL, 30778LL, 15284822LL, 5867853LL, 5599LL, 29823LL,
          -496017631054LL, 310573475543128LL}},
    };
    for (const auto& c : cases)
        for (size_t i = 0; i < kHashes.size(); ++i) EXPECT_EQ(kHashes[i](c.text), c.values[i]) << c.text << " #" << i;
}

TEST(GeneralHashFunctionLibrary, Bounds) {
    // From a start of 0 the multiplication leaves 0, and the XOR with the byte 65 gives 65; the
    // other order of steps would give a multiple.
    EXPECT_EQ(H::FNVHash("A"), 65);
    std::string s;
    for (int i = 0; i < 300; ++i) {
        // 37 is odd, so the first 256 rounds append each byte value once, zero included.
        s += static_cast<char>(i * 37);
        // 268435455 is 2^28 - 1: the result has to fit in 28 bits however long the text grows.
        EXPECT_LE(H::PJWHash(s), 268435455);
        EXPECT_GE(H::PJWHash(s), 0);
    }
}
