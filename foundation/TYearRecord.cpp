#include "foundation/TYearRecord.h"

#include <iostream>

namespace hv {

void TYearRecord::printTrace(std::ostream& out) const {
    auto dateText = [](const std::optional<Calendar>& d) { return d ? d->debugString() : std::string("none"); };
    out << "regionalyear: " << regionalyear << '\n';
    out << "beginDate: " << dateText(beginDate) << '\n';
    out << "lastDate: " << dateText(lastDate) << '\n';
    out << "monthCount: " << monthCount << '\n';
    out << "rm: ";
    for (size_t k = 1; k < rm.size(); ++k) out << rm[k] << ',';
    out << '\n';
    out << "repMonth: " << repMonth << '\n';
    out << "totaldays: " << totaldays << '\n';
    out << "regionalyearname: " << regionalyearname << '\n';
}

void TYearRecord::printTrace() const { printTrace(std::cerr); }

}  // namespace hv
