#pragma once
// The inline mark-up that report texts carry for the viewer. A clickable phrase is "{s}", a size
// token ("{f19}", "{f20}") and a colour token ("{lblu}", "{lred}"), the phrase, then "{r}";
// "{lkuja}" begins the marriage-compatibility offer. Phrases become links to the full edition's
// page, the tokens become classes. Only text between tags is read: a phrase that is not closed by
// "{r}" ends where its text ends (at the next tag), so the page keeps its structure.
#include <string>
#include <string_view>

namespace hv::viewer {

// Rewrites the mark-up of a whole HTML text; the contents of <script>, <style> and comments are
// left alone. `link` is the address the phrases lead to (escaped here).
std::string renderViewerMarkup(std::string_view html, const std::string& link);

// The style sheet of the classes that the mark-up turns into.
std::string viewerMarkupStyles();

}  // namespace hv::viewer
