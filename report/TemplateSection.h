#pragma once
// The one section of a report template that a composer or a section step uses; a section the
// template lacks is the empty text, so the composed text has an empty piece instead of stopping.
#include <string>

#include "foundation/KxResources.h"

namespace hv {

inline std::string templateSection(const TemplateMap& map, const std::string& name) {
    const auto it = map.find(name);
    return it == map.end() ? std::string() : it->second;
}

}  // namespace hv
