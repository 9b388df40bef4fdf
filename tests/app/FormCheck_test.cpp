// The form check of Generate and Save: the first failing check gives its message and ends it; the
// longitude side against the zone asks, and No ends the road.
#include "app/FormCheck.h"

#include <gtest/gtest.h>

#include "foundation/Messages.h"

namespace hv {
namespace {

// The order is name, place, style, then side. The second row has both name and place blank and
// expects the name's message alone.
TEST(FormCheck, CasesInOrder) {
    const std::string kName = "Name field must not be empty. Please give your name.";
    const std::string kPlace = "Place field must not be Empty. Please give your place of birth.";
    const std::string kStyle = "Please select Horoscope Style";
    const std::string ist = "05:30E  Indian Standard Time", gmt = "00:00E  Greenwich Mean Time";
    // A row fills at most one of box and question, because a form that fails an earlier check
    // never gets as far as the question. Both empty means that the sink must stay empty.
    struct Case {
        FormCheckInput form;
        std::vector<bool> answers;
        FormCheck::Result result;
        std::string box;       // the error box shown, if any
        std::string question;  // the side word of the question asked, if any
    };
    // The question comes when the longitude's side differs from the zone's. "00:00E" counts as
    // EAST, so a western longitude asks even with Greenwich time. The answer true gives Passed and
    // false gives SideDeclined.
    const Case cases[] = {
        {{"   ", "Kochi", "Kerala", "East", ist}, {}, FormCheck::BlankName, kName, ""},
        {{" ", " ", "Kerala", "East", ist}, {}, FormCheck::BlankName, kName, ""},  // only the first message
        {{"Ravi", "  ", "Kerala", "East", ist}, {}, FormCheck::BlankPlace, kPlace, ""},
        {{"Ravi", "Kochi", "Select Horoscope Style", "East", ist}, {}, FormCheck::NoStyle, kStyle, ""},
        {{"Ravi", "Kochi", "", "East", ist}, {}, FormCheck::NoStyle, kStyle, ""},  // nothing selected (style 0)
        {{"Ravi", "Kochi", "Kerala", "East", ist}, {}, FormCheck::Passed, "", ""},
        {{"Ravi", "Kochi", "Kerala", "West", ist}, {false}, FormCheck::SideDeclined, "", "WEST"},
        {{"Ravi", "Kochi", "Kerala", "West", ist}, {true}, FormCheck::Passed, "", "WEST"},
        {{"Ravi", "Kochi", "Kerala", "West", gmt}, {false}, FormCheck::SideDeclined, "", "WEST"},
        {{"Ravi", "Kochi", "Srilanka", "East", "05:00W  Eastern"}, {true}, FormCheck::Passed, "", "EAST"},
    };
    for (const Case& c : cases) {
        // A new sink for each row keeps entries and unused answers from reaching the next one.
        ScopedRecordingSink sink;
        for (bool a : c.answers) sink->queueAnswer(a);
        EXPECT_EQ(FormCheck::validate(c.form), c.result) << c.form.name << "|" << c.form.place << "|" << c.form.styleItem;
        const auto entries = sink->entries();
        // This has to be an ASSERT, since the lines below read entries[0]. The count also proves
        // that the checks after the first failure stayed silent.
        ASSERT_EQ(entries.size(), c.box.empty() && c.question.empty() ? 0u : 1u) << c.form.styleItem;
        if (!c.box.empty()) {
            EXPECT_EQ(entries[0].title, "Error");
            EXPECT_EQ(entries[0].text, c.box);
        }
        if (!c.question.empty()) {
            // The question names the longitude's side first and the zone's as its opposite, so one
            // word settles both.
            const std::string other = c.question == "WEST" ? "EAST" : "WEST";
            EXPECT_EQ(entries[0].kind, "question");
            EXPECT_EQ(entries[0].text, FormCheck::sideQuestion(c.question));
            EXPECT_NE(entries[0].text.find("is " + c.question + " of Greenwich. But, the Time Zone selected is in the " + other),
                      std::string::npos);
        }
    }
}

// The table above compares the text with sideQuestion itself and otherwise looks for one phrase;
// this literal catches a change in the remaining words.
TEST(FormCheck, TheQuestionReadsAsWritten) {
    EXPECT_EQ(FormCheck::sideQuestion("WEST"),
              "The longitude of the current place is WEST of Greenwich. But, the Time Zone selected is in the EAST. \n"
              "Unless this place is situated near the International Date Line or the Greenwich Meridian, this data is "
              "not valid. \n\nDo you wish to continue with this data?");
}

}  // namespace
}  // namespace hv
