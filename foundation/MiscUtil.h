#pragma once
// List comparison and duplicate removal over texts. Two texts are equal when they are equal
// ignoring (ASCII) case; of each group of equal items the removers keep the last, at its place.
#include <string>
#include <vector>

namespace hv {

class MiscUtil {
public:
    using List = std::vector<std::string>;

    // Same size and equal items at every index; two empty lists are equal.
    static bool areVectorsEqual(const List& a, const List& b);
    // Any two items at different indices equal (untrimmed).
    static bool hasDuplicates(const List& list);
    // The trimmed items that no later item equals (compared untrimmed).
    static List removeDuplicates(const List& list);
    // The items of a, unchanged and in order, that equal no item of b.
    static List removeDuplicates(const List& a, const List& b);
    // As removeDuplicates, comparing the keys of items: the trimmed item from its first "@" on,
    // or the whole trimmed item without one.
    static List removeDuplicateDomains(const List& list);

private:
    MiscUtil() = default;
};

}  // namespace hv
