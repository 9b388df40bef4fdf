/*
 * Checks the table that binds the entry window's controls to named handlers, without building a
 * window. Accelerators are compared as a whole map, so an extra one fails as surely as a missing
 * one. A HandlerSet and a recording sink then show that an exception from a handler ends as a
 * message.
 */
#include "app/EntryWiring.h"

#include <gtest/gtest.h>

#include <set>

#include "foundation/Errors.h"
#include "foundation/Messages.h"

namespace hv {
namespace {

TEST(EntryWiring, EveryListenerOnceInOrder) {
    // 47 different numbers with 1 and 47 at the ends leave no gap. Rows may share a listener,
    // since the order check allows equal neighbours, but no handler name may come twice.
    std::set<int> listeners;
    int last = 0;
    for (const WiringRow& r : EntryWiring::rows()) {
        EXPECT_GE(r.listener, last) << r.handler;
        last = r.listener;
        listeners.insert(r.listener);
    }
    EXPECT_EQ(listeners.size(), 47u);
    EXPECT_EQ(*listeners.begin(), 1);
    EXPECT_EQ(*listeners.rbegin(), 47);
    std::set<std::string> handlers;
    for (const WiringRow& r : EntryWiring::rows()) EXPECT_TRUE(handlers.insert(r.handler).second) << r.handler;
}

TEST(EntryWiring, Accelerators) {
    const std::map<std::string, std::string> expected{
        {"jMenuItem5", "Ctrl+N"},           {"jMenuItem6", "Ctrl+O"},   {"jMenuItem7", "Ctrl+S"},
        {"jMenuItem8", "Ctrl+Shift+S"},     {"menuPreference", "Ctrl+T"}, {"jMenuItem13", "Ctrl+Q"},
        {"menuNazhikaConverter", "Ctrl+Shift+N"}, {"menuCityData", "Ctrl+D"}, {"menuCalender", "Ctrl+Shift+C"},
        {"jMenuItem2", "F1"},               {"menuRenew", "Ctrl+F"}};
    std::map<std::string, std::string> found;
    for (const WiringRow& r : EntryWiring::rows())
        if (*r.accelerator) found[r.control] = r.accelerator;
    EXPECT_EQ(found, expected);
    for (const char* none : {"menuReportSetup", "menuAboutHoravel", "jMenuItemTermsCondition"})
        EXPECT_STREQ(EntryWiring::find(none, "action")->accelerator, "") << none;
    EXPECT_STREQ(EntryWiring::menus()[1].caption, "&File");
    EXPECT_STREQ(EntryWiring::menus()[0].caption, "");
}

TEST(EntryWiring, HandlersRunInsideOneWrapper) {
    ScopedRecordingSink sink;
    HandlerSet set;
    std::vector<std::string> seen;
    set.observer = [&](const std::string& name) { seen.push_back(name); };
    int runs = 0;
    set.set("btnNewActionPerformed", [&] { ++runs; });
    // The throw must stop inside run: its text goes to the sink and the caller carries on.
    set.set("btnSaveActionPerformed", [] { throw IoError("disk full"); });
    set.run("btnNewActionPerformed");
    set.run("btnSaveActionPerformed");
    set.run("menuPreferenceActionPerformed");  // not registered yet: nothing
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(sink->criticals(), std::vector<std::string>{"disk full"});
    // The observer hears of each name run, also the one that failed and the one without a handler.
    EXPECT_EQ(seen, (std::vector<std::string>{"btnNewActionPerformed", "btnSaveActionPerformed",
                                              "menuPreferenceActionPerformed"}));
}

TEST(EntryWiring, ValidTextFieldKeys) {
    for (char32_t c : {U'a', U'z', U'A', U'Z', U' ', char32_t(8)}) EXPECT_TRUE(isValidTextFieldKey(c)) << int(c);
    // Letters outside ASCII are refused along with digits and punctuation.
    for (char32_t c : {U'0', U'9', U',', U'.', U'-', U'\'', U'{', U'\u00E9', U'\u0D15'})
        EXPECT_FALSE(isValidTextFieldKey(c)) << int(c);
}

}  // namespace
}  // namespace hv
