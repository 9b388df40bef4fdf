/*
 * Copies an HTML text to the output and rewrites only the stretches between tags, where tokens in
 * braces become links and styled spans. The scanner finds the end of each stretch and hands it to
 * one TextRun, which appends to the same output string as the scanner, so the order of calls is
 * the order of the page. Every stretch is finished before the next tag or comment is copied, so an
 * element opened for a token never spans a tag. The class names that the tokens add are the ones
 * that the style sheet defines.
 */
#include "platform/viewer/ViewerMarkup.h"

#include <array>
#include <vector>

#include "platform/viewer/HtmlText.h"

namespace hv::viewer {

namespace {

struct Token {
    const char* text;
    const char* cls;  // the class a token adds; null for {s}, {r} and {lkuja}
};

// No token is the beginning of another, so the order of the table does not affect which one
// matches.
constexpr std::array<Token, 7> kTokens{{{"{s}", nullptr},
                                        {"{r}", nullptr},
                                        {"{lkuja}", nullptr},
                                        {"{f19}", "kx-f19"},
                                        {"{f20}", "kx-f20"},
                                        {"{lblu}", "kx-lblu"},
                                        {"{lred}", "kx-lred"}}};

// Rewrites one run of text between tags.
class TextRun {
public:
    // Both references are kept, so the output and the link must outlive the run.
    TextRun(std::string& out, const std::string& link) : out_(out), link_(link) {}

    void feed(std::string_view text) {
        size_t i = 0;
        while (i < text.size()) {
            if (text[i] == '{') {
                bool matched = false;
                for (const Token& t : kTokens) {
                    const std::string_view tok(t.text);
                    if (text.substr(i, tok.size()) == tok) {
                        apply(tok, t.cls);
                        i += tok.size();
                        matched = true;
                        break;
                    }
                }
                if (matched) continue;
            }
            // A brace that starts no token also gets here and is copied as plain text. The text is
            // already HTML, so it is not escaped again.
            if (!pendingClasses_.empty() || pendingLink_) open();
            out_ += text[i++];
        }
    }

    // The end of the run closes what is open.
    void finish() {
        close();
        reset();
    }

private:
    void apply(std::string_view tok, const char* cls) {
        if (tok == "{s}") {
            close();
            reset();
            pendingLink_ = true;
        } else if (tok == "{lkuja}") {
            close();
            reset();
            pendingLink_ = true;
            pendingClasses_.push_back("kx-lkuja");
        } else if (tok == "{r}") {
            close();
            reset();
        } else {
            // A size or colour token after text has begun starts a new styled piece.
            if (openTag_) {
                // Read before close(), which clears it. The link is carried over but earlier
                // classes are not: "{s}{f20}a{lred}b{r}" gives two links, and "b" has kx-lred
                // without kx-f20.
                const bool link = linkOpen_;
                close();
                pendingLink_ = link;
            }
            // Only tokens with a class reach this point; the three whose class is null are handled
            // above.
            pendingClasses_.push_back(cls);
        }
    }

    // Called only when a link or a class is pending. Clearing both at the end keeps feed() from
    // opening a second element at the next character.
    void open() {
        std::string classes = pendingLink_ ? "kxlink" : "";
        for (const std::string& c : pendingClasses_) classes += (classes.empty() ? "" : " ") + c;
        if (pendingLink_) {
            out_ += "<a class=\"" + classes + "\" href=\"" + escapeHtml(link_) + "\">";
            openTag_ = "</a>";
            linkOpen_ = true;
        } else {
            out_ += "<span class=\"" + classes + "\">";
            openTag_ = "</span>";
            linkOpen_ = false;
        }
        pendingLink_ = false;
        pendingClasses_.clear();
    }

    // A null openTag_ means that nothing is open, so a repeated call writes nothing.
    void close() {
        if (openTag_) out_ += openTag_;
        openTag_ = nullptr;
        linkOpen_ = false;
    }

    void reset() {
        pendingLink_ = false;
        pendingClasses_.clear();
    }

    std::string& out_;
    const std::string& link_;
    bool pendingLink_ = false;
    std::vector<std::string> pendingClasses_;
    const char* openTag_ = nullptr;
    bool linkOpen_ = false;
};

// Where the raw content of <script> or <style> that starts at `from` ends.
size_t rawEnd(std::string_view html, size_t from, const std::string& name) {
    Tag t;
    size_t i = from;
    while (findTag(html, i, name, t)) {
        if (t.closing) return t.begin;
        i = t.end;
    }
    return html.size();
}

}  // namespace

std::string renderViewerMarkup(std::string_view html, const std::string& link) {
    std::string out;
    out.reserve(html.size() + html.size() / 16);
    TextRun run(out, link);
    size_t i = 0;
    size_t textStart = 0;
    Tag tag;
    // finish() leaves the run with nothing open or pending, which is why one object can serve all
    // stretches.
    auto flushText = [&](size_t upTo) {
        run.feed(html.substr(textStart, upTo - textStart));
        run.finish();
    };
    while (i < html.size()) {
        if (html[i] != '<') {
            ++i;
            continue;
        }
        if (html.substr(i, 4) == "<!--") {
            flushText(i);
            size_t end = html.find("-->", i + 4);
            // A comment that is never closed takes in the rest of the text.
            end = end == std::string_view::npos ? html.size() : end + 3;
            out.append(html.substr(i, end - i));
            i = textStart = end;
            continue;
        }
        // A '<' that starts no tag stays in the current stretch, since textStart does not move.
        if (!readTag(html, i, tag)) {
            ++i;
            continue;
        }
        flushText(i);
        out.append(html.substr(tag.begin, tag.end - tag.begin));
        i = textStart = tag.end;
        // Script and style contents are copied whole, so a '<' or a brace token in them is not
        // taken for mark-up.
        if (!tag.closing && !tag.selfClosing && (tag.name == "script" || tag.name == "style")) {
            const size_t end = rawEnd(html, i, tag.name);
            out.append(html.substr(i, end - i));
            i = textStart = end;
        }
    }
    // Text after the last tag has no following tag to flush it.
    flushText(html.size());
    return out;
}

std::string viewerMarkupStyles() {
    // The colour classes are doubled with the link class so that they win over its own colour.
    return "a.kxlink{text-decoration:underline;cursor:pointer;color:#1745a8}"
           ".kx-f19{font-weight:bold}"
           ".kx-f20{font-weight:bold;font-size:1.08em}"
           ".kx-lblu,a.kxlink.kx-lblu{color:#1745a8}"
           ".kx-lred,a.kxlink.kx-lred{color:#c1121f}"
           "a.kxlink.kx-lkuja{color:#1745a8;font-weight:bold}";
}

}  // namespace hv::viewer
