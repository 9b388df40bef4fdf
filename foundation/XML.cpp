#include "foundation/XML.h"

#include <cstdio>

namespace hv {

namespace {
constexpr size_t npos = std::string_view::npos;

std::string openTag(std::string_view tag) { return "<" + std::string(tag) + ">"; }
std::string closeTag(std::string_view tag) { return "</" + std::string(tag) + ">"; }

std::string contentOf(std::string_view xml, std::string_view tag) {
    const std::string open = openTag(tag);
    size_t s = xml.find(open);
    size_t e = xml.find(closeTag(tag));
    if (s == npos || e == npos) return "";
    size_t begin = s + open.size();
    if (e < begin) return "";  // the closing tag comes before the opening tag ends
    return std::string(xml.substr(begin, e - begin));
}
}  // namespace

std::string XML::getXmlTagContent(std::string_view xml, std::string_view tag) {
    std::string text(xml);
    while (true) {
        size_t slash = tag.find('/');
        if (slash == npos) return contentOf(text, tag);
        text = contentOf(text, tag.substr(0, slash));
        tag = tag.substr(slash + 1);
    }
}

std::string XML::subXML(std::string_view xml, std::string_view tag) {
    size_t s = xml.find(openTag(tag));
    const std::string close = closeTag(tag);
    size_t e = xml.find(close);
    if (s == npos || e == npos || e < s) return "";
    return std::string(xml.substr(s, e + close.size() - s));
}

void XML::echo(std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fputc('\n', stderr);
}

std::string XML::escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&apos;"; break;
            default: out += c;
        }
    }
    return out;
}

}  // namespace hv
