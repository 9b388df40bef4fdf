#pragma once
// Small builders for section rows: a row from its fields, and indexed resource keys.
#include <string>
#include <vector>

#include "foundation/VendralOutput.h"

namespace hv {

inline VendralOutput sectionRow(std::string key, std::string type, std::string value, std::string ref = "",
                                std::string extp = "", std::string style = "") {
    VendralOutput r;
    r.Key = std::move(key);
    r.Type = std::move(type);
    r.Value = std::move(value);
    r.Ref = std::move(ref);
    r.Extp = std::move(extp);
    r.Style = std::move(style);
    return r;
}

// "rPlanet[" and 5 give "rPlanet[5]".
inline std::string indexedKey(const std::string& key, int n) { return key + std::to_string(n) + "]"; }

}  // namespace hv
