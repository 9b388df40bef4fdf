#pragma once
// The report text a reader sees: the lines that rows commented out removed. A line that several
// rows comment out is wrapped once per row, so the markers nest.
#include <algorithm>
#include <string>
#include <string_view>

namespace hv::test {

inline std::string visibleText(std::string_view text) {
    constexpr std::string_view open = "'#cmtopen", close = "'#cmtclose";
    std::string out;
    int depth = 0;
    size_t at = 0;
    while (at < text.size()) {
        const size_t o = text.find(open, at), c = text.find(close, at);
        const size_t next = std::min(o, c);
        if (depth == 0) out.append(text.substr(at, next == std::string_view::npos ? std::string_view::npos : next - at));
        if (next == std::string_view::npos) break;
        if (next == o) {
            ++depth;
            at = o + open.size();
        } else {
            depth = std::max(0, depth - 1);
            at = c + close.size();
        }
    }
    return out;
}

}  // namespace hv::test
