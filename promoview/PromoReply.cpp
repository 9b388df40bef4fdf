#include "promoview/PromoReply.h"

namespace hv::promoview {

namespace {

constexpr std::string_view kMarker = "KXADDATA:";
constexpr size_t kPiece = 1025;

bool isSpaceOrControl(char c) {
    const unsigned char u = static_cast<unsigned char>(c);
    return u >= 1 && u <= 32;
}

}  // namespace

std::string cutAtNulPerPiece(std::string_view body) {
    std::string out;
    out.reserve(body.size());
    for (size_t start = 0; start < body.size(); start += kPiece) {
        std::string_view piece = body.substr(start, kPiece);
        out.append(piece.substr(0, piece.find('\0')));
    }
    return out;
}

std::optional<std::string> acceptReply(std::string_view body) {
    while (!body.empty() && static_cast<unsigned char>(body.front()) <= 32) body.remove_prefix(1);
    while (!body.empty() && static_cast<unsigned char>(body.back()) <= 32) body.remove_suffix(1);
    if (body.substr(0, kMarker.size()) != kMarker) return std::nullopt;
    std::string out;
    for (size_t pos = 0; pos < body.size();) {
        const size_t hit = body.find(kMarker, pos);
        if (hit == std::string_view::npos) {
            out.append(body.substr(pos));
            break;
        }
        out.append(body.substr(pos, hit - pos));
        pos = hit + kMarker.size();
    }
    return out;
}

std::vector<std::string> splitFields(std::string_view text) {
    text = text.substr(0, text.find('\0'));
    std::vector<std::string> fields;
    size_t p = 0;
    auto skipBlanks = [&] {
        while (p < text.size() && isSpaceOrControl(text[p])) ++p;
    };
    skipBlanks();
    while (p < text.size()) {
        std::string field;
        if (text[p] == '"') {
            ++p;
            while (p < text.size()) {
                if (text[p] == '"') {
                    if (p + 1 < text.size() && text[p + 1] == '"') {
                        field += '"';
                        p += 2;
                        continue;
                    }
                    ++p;
                    break;
                }
                field += text[p++];
            }
        } else {
            const size_t start = p;
            while (p < text.size() && static_cast<unsigned char>(text[p]) > 32 && text[p] != ',') ++p;
            field.assign(text.substr(start, p - start));
        }
        fields.push_back(std::move(field));
        skipBlanks();
        if (p < text.size() && text[p] == ',') {
            if (p + 1 == text.size()) fields.emplace_back();
            ++p;
            skipBlanks();
        }
    }
    return fields;
}

}  // namespace hv::promoview
