#include "foundation/Messages.h"

#include <gtest/gtest.h>

#include <thread>

using namespace hv;

TEST(Messages, BlankTextsShowNothingButShowMessageAlwaysShows) {
    ScopedRecordingSink rec;
    Messages::showCriticalErrorMessage("");
    Messages::showCriticalErrorMessage(" \r\n\t ");
    Messages::showErrorMessage("   ");
    Messages::showInfoMessage("", "Title");
    EXPECT_TRUE(rec->entries().empty());
    Messages::showMessage("   ", InformationMessage, "T");
    ASSERT_EQ(rec->entries().size(), 1u);
    EXPECT_EQ(rec->entries()[0].text, "   ");
}

TEST(Messages, CriticalKeepsTextUnchangedFromAnyThread) {
    ScopedRecordingSink rec;
    std::thread t([] { Messages::showCriticalErrorMessage(" x "); });
    t.join();
    EXPECT_EQ(rec->criticals(), std::vector<std::string>{" x "});
}

TEST(Messages, ErrorBoxAndQuestion) {
    ScopedRecordingSink rec;
    Messages::showErrorMessage("bad");
    rec->queueAnswer(true);
    EXPECT_TRUE(Messages::showQuestionMessage("Sure?"));
    EXPECT_FALSE(Messages::showQuestionMessage("Again?"));
    auto e = rec->entries();
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[0].title, "Error");
    EXPECT_EQ(e[0].messageKind, WarningMessage);
    EXPECT_EQ(e[1].title, "Confirm");
}
