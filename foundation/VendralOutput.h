#pragma once
// One report row: a placeholder key of a section template and the value that fills it. The report
// content creates the rows, KXUtils::VendralOutputArray resolves each Value in place by its Type,
// and KXUtils::ReplaceContent pours the rows into the section template.
//   Type "RC": Value is a resource key, or several joined by ",".
//   Type "DT": Value is a text-block pointer (or several) into the data file named in Ref.
//   Type "ME": Value is a message with "{dash}" slots, or the key of one; Extp holds its arguments.
//   Type "CM": the row removes the optional "//:" ... "://" block of its key's template line.
//   Any other Type ("RW"): Value is final text.
// Style is a style key such as "CL_RED", or empty for none.
#include <string>

namespace hv {

struct VendralOutput {
    std::string Key;
    // Rows often name only the first fields; the others start empty.
    std::string Type{};
    std::string Value{};
    std::string Ref{};
    std::string Extp{};
    std::string Style{};
};

}  // namespace hv
