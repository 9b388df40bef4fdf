#include "foundation/TYearRecord.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace hv;

TEST(TYearRecord, StartingAndEndingDatesAreTheBeginAndLastDates) {
    TYearRecord r;
    EXPECT_EQ(r.getRegionalyearname(), "");
    EXPECT_FALSE(r.getBeginDate());
    const Calendar begin(2009, 3, 14), last(2010, 3, 13);
    r.setStartingengdate(begin);
    r.setLastDate(last);
    EXPECT_EQ(*r.getBeginDate(), begin);
    EXPECT_EQ(*r.getEndingengdate(), last);
}

TEST(TYearRecord, PrintTraceListsTheMonthsFromSlotOne) {
    TYearRecord r;
    r.setRegionalyear(1185);
    r.setRegionalyearname("Virodhi");
    r.setRm({0});
    std::ostringstream none;
    r.printTrace(none);
    EXPECT_NE(none.str().find("regionalyear: 1185\n"), std::string::npos);
    EXPECT_NE(none.str().find("rm: \n"), std::string::npos);
    EXPECT_NE(none.str().find("regionalyearname: Virodhi\n"), std::string::npos);

    r.setRm({0, 31, 30});
    std::ostringstream two;
    r.printTrace(two);
    EXPECT_NE(two.str().find("rm: 31,30,\n"), std::string::npos);
}
