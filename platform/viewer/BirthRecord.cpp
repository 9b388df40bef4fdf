#include "platform/viewer/BirthRecord.h"

#include "platform/viewer/HtmlText.h"

namespace hv::viewer {

BirthRecord BirthRecord::parse(std::string_view text) {
    BirthRecord record;
    const size_t open = text.find("<DT>");
    const size_t close = text.rfind("</DT>");
    if (open == std::string_view::npos || close == std::string_view::npos || close < open) return record;
    std::string_view body = text.substr(open + 4, close - open - 4);
    size_t i = 0;
    while (i < body.size()) {
        const size_t lt = body.find('<', i);
        if (lt == std::string_view::npos) break;
        const size_t gt = body.find('>', lt);
        if (gt == std::string_view::npos) break;
        std::string name(body.substr(lt + 1, gt - lt - 1));
        if (name.empty() || name[0] == '/') {
            i = gt + 1;
            continue;
        }
        const std::string closing = "</" + name + ">";
        const size_t end = body.find(closing, gt + 1);
        if (end == std::string_view::npos) break;
        record.fields_.emplace_back(name, decodeEntities(body.substr(gt + 1, end - gt - 1)));
        i = end + closing.size();
    }
    return record;
}

std::string BirthRecord::value(std::string_view element) const {
    for (const auto& [name, value] : fields_)
        if (name == element) return value;
    return "";
}

bool BirthRecord::has(std::string_view element) const {
    for (const auto& field : fields_)
        if (field.first == element) return true;
    return false;
}

std::string BirthRecord::language() const {
    const std::string lang = value("LANG");
    return lang.empty() ? "ENG" : lang;
}

}  // namespace hv::viewer
