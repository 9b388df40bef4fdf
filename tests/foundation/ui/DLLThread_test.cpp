#include "foundation/ui/DLLThread.h"

#include <QDate>
#include <QLabel>
#include <QTableWidget>
#include <QThread>
#include <filesystem>

#include <gtest/gtest.h>

#include "foundation/CalenderDll.h"
#include "foundation/Errors.h"
#include "foundation/HoravelSettings.h"
#include "foundation/KxTextFiles.h"
#include "foundation/Messages.h"
#include "foundation/SettingsFile.h"
#include "tests/foundation/ui/Desk.h"
#include "tests/support/Sandbox.h"

using namespace hv;
using namespace hv::test;

namespace {

// An owner frame that is out of use until the worker hands it back.
struct Owner {
    Owner() {
        frame.setEnabled(false);
        frame.hide();
    }
    bool handedBack() const { return frame.isEnabled() && frame.isVisible(); }
    QWidget frame;
};

QWidget* calendarWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "RegionalCalendar" && w->isVisible()) return w;
    return nullptr;
}

}  // namespace

// Runs first in a process that runs every test: no library has been bound yet.
TEST(DLLThread, AMissingLibraryFailsTheWorkerAndIsReported) {
    Sandbox sandbox;  // a program folder without the library
    ScopedRecordingSink sink;
    Owner owner;
    DLLThread worker(&owner.frame);
    worker.action = "Calender";
    worker.CalenderLang = "Malayalam";
    EXPECT_THROW(worker.run(), HvError);
    EXPECT_FALSE(owner.handedBack());
    worker.startProcess();
    ASSERT_TRUE(spinUntil([&] { return !sink->criticals().empty(); }));
    EXPECT_NE(sink->criticals()[0].find("libTithora.so"), std::string::npos) << sink->criticals()[0];
}

TEST(DLLThread, OtherActionsLeaveTheLibraryAloneAndHandTheOwnerBack) {
    Sandbox sandbox;
    Owner owner;
    DLLThread worker(&owner.frame);
    EXPECT_EQ(worker.CalenderMode, "COMPOSE");
    EXPECT_EQ(worker.CalenderLang, "English");
    worker.run();  // the default action: nothing to load, the owner comes back
    EXPECT_TRUE(owner.handedBack());

    DLLThread byComponent = DLLThread::forComponent(&owner.frame);
    EXPECT_TRUE(byComponent.lform.isNull());
    EXPECT_EQ(byComponent.jc.data(), &owner.frame);
    byComponent.run();
}

TEST(DLLThread, TheCalendarShowsOnTheGuiThreadAndTheWorkerWaitsUntilItCloses) {
    Sandbox sandbox;
    std::filesystem::copy_file(std::string(HV_PROGRAM_DIR) + "/libTithora.so", sandbox.program() + "libTithora.so");
    // The library has its own copy of the folder layer: it follows the environment.
    ::setenv("HORAVEL_USER_DIR", sandbox.user().c_str(), 1);
    ::setenv("HORAVEL_PROGRAM_DIR", sandbox.program().c_str(), 1);

    // Malayalam uses calendar method 2; its file covers this Gregorian year as regional year 1200.
    HoravelSettings mal;
    mal.CalendarType = 2;
    ASSERT_TRUE(SettingsFile::writeLines({"ENG", SettingsFile::buildLine("MAL", mal)}));
    const QDate today = QDate::currentDate();
    const int y = today.year();
    const bool leap = QDate::isLeapYear(y);
    const std::string line = "1200;1/1/" + std::to_string(y) + " 0:00;12/31/" + std::to_string(y) + " 0:00;31;" +
                             (leap ? "29" : "28") + ";31;30;31;30;31;31;30;31;30;31;" + (leap ? "366" : "365") +
                             ";TestYear\n";
    sandbox.write("user/CALENDARS/KxmalMethod2Calendar.dat", KxTextFiles::CalScrambler(line));

    Owner owner;
    DLLThread worker(&owner.frame);
    worker.action = "Calender";
    worker.CalenderLang = "Malayalam";
    worker.startProcess();
    QWidget* window = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (window = calendarWindow()) != nullptr; }));
    EXPECT_EQ(window->thread(), QThread::currentThread());
    EXPECT_EQ(window->windowTitle(), QString("Regional Calendar - Malayalam"));
    EXPECT_TRUE(window->findChild<QLabel*>("heading")->text().contains("1200 TestYear"));
    auto* days = window->findChild<QTableWidget*>("days");
    const int cell = QDate(y, today.month(), 1).dayOfWeek() % 7 + today.day() - 1;
    const QString expected = QStringLiteral("%1\n%2/%3")
                                 .arg(today.day())
                                 .arg(today.day(), 2, 10, QChar('0'))
                                 .arg(today.month(), 2, 10, QChar('0'));
    EXPECT_EQ(days->item(cell / 7, cell % 7)->text(), expected);

    // The worker waits while the calendar is open, and hands the owner back once it is closed.
    for (int i = 0; i < 20; ++i) QApplication::processEvents(QEventLoop::AllEvents, 5);
    EXPECT_FALSE(owner.handedBack());
    window->close();
    EXPECT_TRUE(spinUntil([&] { return owner.handedBack(); }));
    ::unsetenv("HORAVEL_USER_DIR");
    ::unsetenv("HORAVEL_PROGRAM_DIR");
}
