#include "app/RtfReader.h"

#include <cstdint>
#include <vector>

#include "foundation/Utf8.h"
#include "foundation/Windows1252.h"

namespace hv {

namespace {

struct Style {
    bool skip = false;
    bool bold = false, italic = false, underline = false;
    int fallback = 1;  // \ucN: characters that follow a \uN
};

bool isDestination(const std::string& word) {
    static const char* const kSkipped[] = {"fonttbl", "colortbl", "stylesheet", "info", "pict", "header", "footer",
                                           "headerl", "headerr", "footerl", "footerr", "listtable", "listoverridetable",
                                           "generator", "themedata", "datastore", "latentstyles", "object", "field",
                                           "fldinst", "xmlnstbl", "rsidtbl", "filetbl", "revtbl"};
    for (const char* s : kSkipped)
        if (word == s) return true;
    return false;
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

class Writer {
public:
    void text(uint32_t cp, const Style& s) {
        if (s.skip) return;
        open(s);
        switch (cp) {
            case '<': out_ += "&lt;"; break;
            case '>': out_ += "&gt;"; break;
            case '&': out_ += "&amp;"; break;
            case '"': out_ += "&quot;"; break;
            default: appendUtf8(out_, cp);
        }
    }
    void markup(const char* html, const Style& s) {
        if (s.skip) return;
        open(s);
        out_ += html;
    }
    std::string finish() {
        open(Style{});
        return out_;
    }

private:
    // Opens and closes the inline tags so that they follow the current style.
    void open(const Style& s) {
        if (s.bold == cur_.bold && s.italic == cur_.italic && s.underline == cur_.underline) return;
        if (cur_.underline) out_ += "</u>";
        if (cur_.italic) out_ += "</i>";
        if (cur_.bold) out_ += "</b>";
        if (s.bold) out_ += "<b>";
        if (s.italic) out_ += "<i>";
        if (s.underline) out_ += "<u>";
        cur_ = s;
    }
    std::string out_;
    Style cur_;
};

}  // namespace

std::string RtfReader::toHtml(std::string_view rtf) {
    Writer out;
    std::vector<Style> stack;
    Style st;
    int pendingSkip = 0;  // fallback characters of a \uN still to drop
    const size_t n = rtf.size();
    size_t i = 0;
    auto character = [&](uint32_t cp) {
        if (pendingSkip > 0) {
            --pendingSkip;
            return;
        }
        out.text(cp, st);
    };
    while (i < n) {
        const char c = rtf[i];
        if (c == '{') {
            stack.push_back(st);
            pendingSkip = 0;
            ++i;
        } else if (c == '}') {
            if (!stack.empty()) {
                st = stack.back();
                stack.pop_back();
            }
            pendingSkip = 0;
            ++i;
        } else if (c == '\\') {
            ++i;
            if (i >= n) break;
            const char d = rtf[i];
            if ((d >= 'a' && d <= 'z') || (d >= 'A' && d <= 'Z')) {
                std::string word;
                while (i < n && ((rtf[i] >= 'a' && rtf[i] <= 'z') || (rtf[i] >= 'A' && rtf[i] <= 'Z')) && word.size() < 32)
                    word += rtf[i++];
                bool hasParam = false, negative = false;
                long long param = 0;
                if (i < n && rtf[i] == '-') negative = true, ++i;
                while (i < n && rtf[i] >= '0' && rtf[i] <= '9') {
                    hasParam = true;
                    if (param < 100000000) param = param * 10 + (rtf[i] - '0');
                    ++i;
                }
                if (negative) param = -param;
                if (i < n && rtf[i] == ' ') ++i;  // the delimiter belongs to the word
                const bool on = !hasParam || param != 0;
                if (word == "par" || word == "line") {
                    if (pendingSkip > 0) --pendingSkip;
                    else out.markup("<br>", st);
                } else if (word == "tab") {
                    out.markup("&#9;", st);
                } else if (word == "b") {
                    st.bold = on;
                } else if (word == "i") {
                    st.italic = on;
                } else if (word == "ul") {
                    st.underline = on;
                } else if (word == "ulnone") {
                    st.underline = false;
                } else if (word == "plain") {
                    st.bold = st.italic = st.underline = false;
                } else if (word == "uc") {
                    st.fallback = param < 0 ? 0 : static_cast<int>(param > 16 ? 16 : param);
                } else if (word == "u") {
                    long long v = param < 0 ? param + 65536 : param;
                    pendingSkip = 0;
                    out.text(static_cast<uint32_t>(v < 0 ? 0xFFFD : v), st);
                    pendingSkip = st.fallback;
                } else if (word == "emdash") {
                    character(0x2014);
                } else if (word == "endash") {
                    character(0x2013);
                } else if (word == "bullet") {
                    character(0x2022);
                } else if (word == "lquote") {
                    character(0x2018);
                } else if (word == "rquote") {
                    character(0x2019);
                } else if (word == "ldblquote") {
                    character(0x201C);
                } else if (word == "rdblquote") {
                    character(0x201D);
                } else if (isDestination(word)) {
                    st.skip = true;
                }
            } else if (d == '\'') {
                const int hi = i + 1 < n ? hexValue(rtf[i + 1]) : -1;
                const int lo = i + 2 < n ? hexValue(rtf[i + 2]) : -1;
                if (hi >= 0 && lo >= 0) {
                    character(cp1252::toUnicode(static_cast<unsigned char>(hi * 16 + lo)));
                    i += 3;
                } else {
                    i += hi >= 0 ? 2 : 1;  // a cut \'h gives nothing
                }
            } else if (d == '*') {
                st.skip = true;
                ++i;
            } else if (d == '~') {
                character(0xA0);
                ++i;
            } else if (d == '_') {
                character(0x2011);
                ++i;
            } else if (d == '\n' || d == '\r') {
                out.markup("<br>", st);
                ++i;
            } else {
                character(static_cast<unsigned char>(d));  // \\ \{ \} and any other symbol
                ++i;
            }
        } else if (c == '\r' || c == '\n') {
            ++i;  // line ends in RTF source are no text
        } else {
            // RTF text is 8-bit: a byte above 127 is read as Windows-1252, as \'hh would be.
            character(cp1252::toUnicode(static_cast<unsigned char>(c)));
            ++i;
        }
    }
    return out.finish();
}

}  // namespace hv
