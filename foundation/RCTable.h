#pragma once
// A resource list with an index of its keys, for lookups without a scan. The index keeps the
// list's lookup rule: the key trimmed and its ASCII letters upper-cased, the first entry of a key
// winning over later ones.
#include <array>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace hv {

// A resource list: {KEY, value} entries in file order; a key may occur twice, the first one wins.
using RCEntry = std::array<std::string, 2>;
using RCList = std::vector<RCEntry>;

class RCTable {
public:
    RCTable() = default;
    // Named makers rather than constructors, so that a braced list stays a plain RCList.
    static RCTable of(RCList entries);
    // The entries of first, then those of second (first's win on equal keys).
    static RCTable joined(const RCTable& first, const RCTable& second);

    const RCList& entries() const { return entries_; }
    // The first entry whose trimmed key equals the trimmed, upper-cased wanted key; null if none.
    const RCEntry* find(const std::string& wantedUpper) const {
        const auto it = index_.find(wantedUpper);
        return it == index_.end() ? nullptr : &entries_[it->second];
    }
    // The lookup form of a key or tag: trimmed of the bytes up to 32, ASCII letters upper-cased.
    static std::string lookupForm(std::string_view key);

private:
    void index();
    RCList entries_;
    std::unordered_map<std::string, size_t> index_;
};

}  // namespace hv
