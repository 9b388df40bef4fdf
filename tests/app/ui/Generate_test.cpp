// From a filled form to the viewer's start: the Generate picture runs the checks, the one-time
// offers prompt, the stored chart style, the facade and the modal report run window.
#include <QMdiArea>
#include <fstream>

#include "RoadSupport.h"
#include "app/FormLists.h"
#include "foundation/Calendar.h"
#include "foundation/InstallInfo.h"
#include "foundation/KxStateFiles.h"
#include "foundation/KxTextFiles.h"
#include "foundation/SettingsFile.h"
#include "report/ui/ProgressAnalyser.h"

namespace hv {
namespace {

using test::later;

// Presses the Generate picture on a filled form and follows the run up to the start of the viewer.
// Since the offers prompt holds the click, `click` queues a lambda that answers it and reports
// whether it appeared. The base fixture's `places`, `sink` and `viewer` record the place checks,
// the messages and the viewer's arguments, and the tests compare these with the form. A run that
// is refused has to leave the viewer's record empty.
class Generate : public test::RoadTest {
protected:
    // Clicks the Generate picture; `onPrompt` runs when the offers prompt is open.
    bool click(std::function<void(ui::EmailPopUpForm*)> onPrompt = {}) {
        // Stays false when the run ends before the prompt or does not ask, so callers can test for
        // either.
        bool prompted = false;
        later([&] {
            if (auto* e = prompt()) {
                prompted = true;
                // Without a callback the prompt is left through jButton3, which stores an empty
                // address.
                if (onPrompt) onPrompt(e);
                else QTest::mouseClick(e->jButton3, Qt::LeftButton);
            }
        });
        QTest::mouseClick(w.jLabel1, Qt::LeftButton);
        // If no prompt opened a loop, the queued lambda runs here, before the local it writes to
        // is gone.
        QApplication::processEvents();
        return prompted;
    }
    std::vector<std::string> indexedFiles(const std::string& indexArg) {
        // The argument comes in quotes, which are cut off at both ends: "/t/a.tmp" with its quotes
        // becomes /t/a.tmp. It must be at least two characters long.
        const std::string index = indexArg.substr(1, indexArg.size() - 2);
        std::vector<std::string> out;
        EXPECT_TRUE(std::filesystem::exists(index)) << index;
        // Takes the .tmp files next to the index, leaving out the index itself.
        for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(index).parent_path()))
            if (e.path() != index && e.path().extension() == ".tmp") out.push_back(e.path().string());
        return out;
    }
};

TEST_F(Generate, AFilledFormBecomesAReportInTheViewer) {
    fillRavi();
    w.setPlaceData("KOCHI#05.30E#076.16E#09.58N#India#Kerala");
    EXPECT_TRUE(click());
    EXPECT_TRUE(sink->entries().empty()) << sink->entries()[0].text;
    ASSERT_EQ(places->checked.size(), 1u);
    // The zone reaches the place check as 05:30E, with a colon, although the row gave 05.30E.
    // Longitude and latitude keep their dot.
    EXPECT_EQ(places->checked[0], (std::array<std::string, 4>{"KOCHI", "05:30E", "076.16E", "09.58N"}));

    const auto starts = viewer->recorded();
    ASSERT_EQ(starts.size(), 1u);
    ASSERT_GE(starts[0].size(), 3u);
    // The first argument names the index file and the third is the record that is searched below.
    EXPECT_EQ(indexedFiles(starts[0][0]).size(), 10u);
    const std::string& record = starts[0][2];
    for (const char* part : {"<NAME>Ravi</NAME>", "<CITY>KOCHI</CITY>", "<CNTRY>India</CNTRY>", "<STATE>Kerala</STATE>", "<CHSTYLE>1</CHSTYLE>"})
        EXPECT_NE(record.find(part), std::string::npos) << part << " in " << record;
    // The style has to arrive in both places, the stored settings and the window's own copy.
    EXPECT_EQ(KxStateFiles::getSettingsForLanguage("ENG").Chart, 1);
    EXPECT_EQ(w.horavelSettings["ENG"].Chart, 1);
    EXPECT_EQ(InstallInfo::storedEmail(), "");
    // Zone 05:30 East is 5 * 60 + 30 = 330 minutes. The run leaves it as the default zone, which
    // is why New is tested afterwards: it must still use the local day.
    EXPECT_EQ(TimeZone::getDefault().offsetMinutes(), 330);

    // The second report asks nothing; the style chosen now is stored.
    select(w.CmbHoroscopestyle, QStringLiteral("Srilanka"));
    EXPECT_FALSE(click());
    ASSERT_EQ(viewer->recorded().size(), 2u);
    // The new style replaces the 1 stored by the first report.
    EXPECT_EQ(KxStateFiles::getSettingsForLanguage("ENG").Chart, 5);

    // New fills the program's own today, in the local zone.
    sink->queueAnswer(true);
    // New asks before it clears the form, and the answer queued above lets it go on.
    QTest::mouseClick(w.btnNew, Qt::LeftButton);
    const Calendar today = Calendar::nowLocal();
    EXPECT_EQ(w.cmbDOBYear->currentText().toInt(), today.year());
    EXPECT_EQ(w.cmbDOBMonth->currentIndex() + 1, today.month1());
    EXPECT_EQ(w.cmbDOBDay->currentText().toInt(), today.day());
    EXPECT_TRUE(w.txtName->text().trimmed().isEmpty());
    EXPECT_TRUE(w.Country.empty() && w.State.empty());
}

TEST_F(Generate, ThePromptStoresTheAddressOrAsksAgain) {
    fillRavi();
    EXPECT_TRUE(click([](ui::EmailPopUpForm* e) {
        QTest::keyClicks(e->txtEmail, QStringLiteral("no address"));
        QTest::mouseClick(e->jButton2, Qt::LeftButton);
    }));
    // A text that is no address leaves the stored value at NotEntered, and that value makes the
    // next run ask again.
    EXPECT_EQ(InstallInfo::storedEmail(), "NotEntered");
    EXPECT_TRUE(click([](ui::EmailPopUpForm* e) {
        EXPECT_EQ(e->windowTitle(), "  Receive Offers");
        QTest::keyClicks(e->txtEmail, QStringLiteral("ravi@example.org"));
        QTest::mouseClick(e->jButton2, Qt::LeftButton);
    }));
    EXPECT_EQ(InstallInfo::storedEmail(), "ravi@example.org");
    EXPECT_FALSE(click());
    // All three runs reached the viewer, so a rejected address does not stop the report.
    EXPECT_EQ(viewer->recorded().size(), 3u);
}

TEST_F(Generate, BadInputEndsTheRoadWithItsMessage) {
    // `message` has three uses: empty means that nothing is reported, "question" and "critical"
    // name the kind of the last entry, and other values are its exact text.
    struct Case {
        const char* what;
        std::function<void()> change;
        std::vector<bool> answers;
        std::string message;
    };
    const Case cases[] = {
        {"blank name", [this] { w.txtName->setText(QStringLiteral("  ")); }, {}, "Name field must not be empty. Please give your name."},
        {"placeholder style", [this] { selectPlaceholder(); }, {},
         "Please select Horoscope Style"},
        {"no style selected", [this] { w.CmbHoroscopestyle->setCurrentIndex(-1); }, {}, "Please select Horoscope Style"},
        {"west longitude declined", [this] { w.cmbLongitudeDirection->setCurrentIndex(1); }, {false}, "question"},
        {"search asked", [this] { places->answer = -1; }, {}, ""},
        // The zone side question is answered Yes; the place check then cannot read the zone.
        {"unreadable zone", [this] { w.cmbTimeZone->setItemText(w.cmbTimeZone->currentIndex(), QStringLiteral("05:3")); }, {true},
         "critical"},
    };
    // The change comes after fillRavi, which would otherwise overwrite it, and the sink is cleared
    // after both so that it holds the entries of this run alone.
    for (const Case& k : cases) {
        fillRavi();
        k.change();
        sink->clear();
        for (bool a : k.answers) sink->queueAnswer(a);
        EXPECT_FALSE(click()) << k.what;
        EXPECT_TRUE(viewer->recorded().empty()) << k.what;
        const auto entries = sink->entries();
        if (k.message.empty()) {
            EXPECT_TRUE(entries.empty()) << k.what;
        } else {
            // A declined question is the single entry. In the other cases each answered question
            // comes before the final message: the unreadable zone gives 1 + 1 = 2 entries, the
            // blank name 0 + 1 = 1.
            ASSERT_EQ(entries.size(), k.message == "question" ? 1u : k.answers.size() + 1) << k.what;
            EXPECT_EQ(k.message == "question" || k.message == "critical" ? entries.back().kind : entries.back().text, k.message)
                << k.what;
        }
        // One window serves all the cases, so whatever a case may have altered is put back before
        // the next.
        w.cmbTimeZone->setItemText(w.cmbTimeZone->currentIndex(), QString::fromStdString(FormLists::timeZones()[w.cmbTimeZone->currentIndex()]));
        places->answer = 1;
        w.cmbLongitudeDirection->setCurrentIndex(0);
        w.txtName->clear();
        w.txtPlaceName->clear();
    }
    // One search in total: only the case whose place check answered -1 opened it.
    EXPECT_EQ(places->searches, std::vector<std::string>{"Kochi"});
    // The offers prompt comes after the checks, so none of the failed runs got as far as storing
    // an answer.
    EXPECT_EQ(InstallInfo::storedEmail(), "NotEntered");
}

TEST_F(Generate, AMissingSettingsRecordGoesToTheErrorWindow) {
    fillRavi();
    // An empty stored address counts as asked, which keeps the prompt out of this run.
    InstallInfo::setStoredEmail("");
    // The window's copy of the settings loses the current language, so storing the chosen style
    // has no record to write to.
    w.horavelSettings.erase("ENG");
    EXPECT_FALSE(click());
    EXPECT_TRUE(viewer->recorded().empty());
    EXPECT_EQ(sink->criticals(), std::vector<std::string>{"No settings record for ENG"});
}

}  // namespace
}  // namespace hv
