/*
 * Drives the place search dialog, the lookup that checks a typed place, the place database window,
 * the time converter and the about box directly, without the entry window. The PlaceWindows tests
 * share a sandbox of small scrambled place files and a sink that records messages and gives queued
 * answers. A row picked in a search comes back through a callback into a list the test can read.
 * Edits are verified by reading the files back from the sandbox, and the ToolWindows tests work
 * without place files.
 */
#include <QApplication>
#include <QMdiArea>
#include <QTest>
#include <QTimer>
#include <set>
#include <gtest/gtest.h>

#include "app/tools/AboutHoravel.h"
#include "app/tools/CityDatabase.h"
#include "app/tools/NazhikaConverter.h"
#include "app/tools/PlaceSearchLookup.h"
#include "app/tools/SearchPlaceForm.h"
#include "foundation/KxTextFiles.h"
#include "foundation/Messages.h"
#include "tests/support/Sandbox.h"

namespace hv::ui {
namespace {

// Joins the records with CRLF and no break after the last one. The tests run the same Scramble
// over a stored file to get its plain text back, so they rely on it being its own inverse.
std::string scrambled(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& l : lines) text += (text.empty() ? "" : "\r\n") + l;
    return KxTextFiles::Scramble(text);
}

struct PlaceWindows : ::testing::Test {
    // Must stay declared before `dir`, which is initialised from it; members are built in
    // declaration order.
    test::Sandbox box;
    std::shared_ptr<RecordingSink> sink = std::make_shared<RecordingSink>();
    // The sink is shared by the whole process, so the previous one is kept here for TearDown to
    // put back.
    std::shared_ptr<MessageSink> old;
    std::string dir = box.user() + "DATA/CDATA/";
    std::vector<std::string> taken;
    void SetUp() override {
        old = Messages::setSink(sink);
        // All three names begin with "koch", and two are the same name in different countries, so
        // a test can tell whether the right row was taken. The space that ends the country and
        // state fields belongs to the file format and is gone from a picked row.
        box.write("user/DATA/CDATA/TbK.acd",
                  scrambled({R"("KOCH BIHAR","05.30E","089.27E","26.19N","India ","West Bengal ")",
                             R"("KOCHI","05.30E","076.16E","09.58N","India ","Kerala ")",
                             R"("KOCHI","09.00E","133.32E","33.33N","Japan ","Kochi ")"}));
        box.write("user/DATA/CDATA/TbC.acd", scrambled({R"("CHENNAI","05.30E","080.16E","13.05N","India ","Tamil Nadu ")"}));
        // The same Chennai record is also in the master file above, which lets a test see how the
        // user's own copy is listed.
        box.write("user/DATA/CDATA/USER/UserCities.acd",
                  scrambled({R"("CHENNAI","05.30E","080.16E","13.05N","India ","Tamil Nadu ")"}));
    }
    void TearDown() override { Messages::setSink(old); }
    // Opens a search already filled with `text`. With the modal flag off, show() returns at once
    // and the test can work the dialog from the same function.
    std::unique_ptr<SearchPlaceForm> dialog(const std::string& text) {
        auto d = std::make_unique<SearchPlaceForm>(text, [this](const std::string& row) { taken.push_back(row); },
                                                   PlaceFiles(dir));
        d->setModal(false);
        d->show();
        return d;
    }
};

TEST_F(PlaceWindows, SearchListsPicksAndWraps) {
    auto d = dialog("koch");
    ASSERT_EQ(d->tblPlaceList->rowCount(), 3);
    // The file's 076.16E is degrees and minutes with a dot between them, not a decimal fraction,
    // so it is shown as 76 degrees 16 minutes.
    EXPECT_EQ(d->tblPlaceList->item(1, 2)->text(), QString::fromUtf8("076\u00B016' E"));
    // The first row is held from the start, before any key is pressed.
    EXPECT_EQ(d->searchResult, "Koch Bihar#05.30E#089.27E#26.19N#India#West Bengal");
    QTest::keyClick(d->editPlace, Qt::Key_Up);  // row 0 wraps to the last row
    // The arrow key writes the row's name into the field without searching for it: a new search
    // for "Kochi" would drop Koch Bihar, yet the Down below still reaches it.
    EXPECT_EQ(d->editPlace->text(), QStringLiteral(" Kochi"));
    EXPECT_EQ(d->searchResult, "Kochi#09.00E#133.32E#33.33N#Japan#Kochi");
    QTest::keyClick(d->editPlace, Qt::Key_Down);
    EXPECT_EQ(d->tblPlaceList->currentRow(), 0);
    QTest::keyClick(d->editPlace, Qt::Key_Return);
    EXPECT_EQ(taken, std::vector<std::string>{"Koch Bihar#05.30E#089.27E#26.19N#India#West Bengal"});
    EXPECT_FALSE(d->isVisible());

    auto c = dialog("Chennai");
    // The user's copy comes first and carries the ** mark; the mark is for display and is not part
    // of the row handed to the callback.
    EXPECT_EQ(c->tblPlaceList->item(0, 0)->text(), QStringLiteral(" Chennai**"));
    c->pick();
    EXPECT_EQ(taken.back(), "Chennai#05.30E#080.16E#13.05N#India#Tamil Nadu");
}

TEST_F(PlaceWindows, NotFoundLabelsAndWebSearch) {
    auto d = dialog("zzq");
    EXPECT_EQ(d->lblMessage->text(),
              QStringLiteral("Place not Found. Enter at least the first 3 letters of the place and try again"));
    EXPECT_FALSE(d->jButton1->isEnabled());
    // The place was not found, so Enter gives a message and the callback is not called.
    QTest::keyClick(d->editPlace, Qt::Key_Return);
    ASSERT_FALSE(sink->entries().empty());
    EXPECT_EQ(sink->entries().back().text, "No Place Selected!");
    EXPECT_TRUE(taken.empty());
    std::vector<std::string> opened;
    // Takes the place of the real opener, so the address is recorded and no browser starts.
    d->openAddress = [&](const std::string& a) { opened.push_back(a); };
    QTest::keyClicks(d->editPlace, "x y");
    EXPECT_TRUE(d->PlaceNotFound);
    EXPECT_TRUE(d->lblMessage->text().endsWith(QStringLiteral("The Place you Searched for is Not Found! Do you want to search it")));
    QTest::mouseClick(d->lblMessage, Qt::LeftButton);
    ASSERT_EQ(opened.size(), 1u);
    // The field held "zzq" before "x y" was typed, so the query is "zzqx y" with its space sent as
    // a plus sign.
    EXPECT_TRUE(opened[0].ends_with("/search.html?q=zzqx+y&country=")) << opened[0];
    // Typed characters the field refuses do not arrive; a sound-alike search says so.
    d->editPlace->clear();
    // The comma, the # and the digit are dropped, leaving "kochy". No stored name begins with
    // that, so the rows come from the sound-alike pass.
    QTest::keyClicks(d->editPlace, "ko,#ch1y");
    EXPECT_EQ(d->editPlace->text(), QStringLiteral("kochy"));
    EXPECT_EQ(d->lblMessage->text(), QStringLiteral("Showing Places which sounds like \"kochy\""));
    EXPECT_EQ(d->tblPlaceList->rowCount(), 2);
}

// The check gives 1 when the place is known or the user declines the search, -1 when the user
// accepts it, and 0 for a blank name.
TEST_F(PlaceWindows, LookupChecksAndOpensTheSearch) {
    QMdiArea area;
    area.resize(1000, 700);
    area.show();
    PlaceSearchLookup lookup([&] { return &area; }, [this](const std::string& row) { taken.push_back(row); }, dir);
    // The form writes the zone with a colon and the file with a dot; 05:30E still matches 05.30E.
    EXPECT_EQ(lookup.placeExistsInDb({"Kochi", "05:30E", "076.16E", "09.58N"}), 1);
    sink->queueAnswer(true);
    // One minute of longitude off, 076.17E against the stored 076.16E, is enough to raise the
    // question.
    EXPECT_EQ(lookup.placeExistsInDb({"Kochi", "05:30E", "076.17E", "09.58N"}), -1);
    EXPECT_EQ(sink->entries().back().text.substr(0, 56), "The Place data you entered does not match with the Datab");
    EXPECT_EQ(lookup.placeExistsInDb({"Nowhere", "05:30E", "076.17E", "09.58N"}), 1);  // answered No
    EXPECT_EQ(lookup.placeExistsInDb({" ", "05:30E", "076.17E", "09.58N"}), 0);
    // Has to be queued before openSearch, which blocks until the dialog is hidden. Down moves from
    // row 0, the Indian Kochi, to row 1, the Japanese one.
    QTimer::singleShot(0, [&] {
        ASSERT_TRUE(lookup.dialog());
        QTest::keyClick(lookup.dialog()->editPlace, Qt::Key_Down);
        QTest::keyClick(lookup.dialog()->editPlace, Qt::Key_Return);
    });
    lookup.openSearch("kochi");  // modal: returns once the pick hid it
    EXPECT_EQ(taken, std::vector<std::string>{"Kochi#09.00E#133.32E#33.33N#Japan#Kochi"});
    // The second record of a repeated name matches too, so the check does not stop at the first
    // Kochi.
    EXPECT_EQ(lookup.placeExistsInDb({"Kochi", "09:00E", "133.32E", "33.33N"}), 1);
}

TEST_F(PlaceWindows, DatabaseAddsEditsAndDeletes) {
    // Becomes null if the editor is destroyed, so the assertions on it fail cleanly instead of
    // using a dead window.
    QPointer<AddEditCityData> editor;
    CityDatabase db("koch", PlaceFiles(dir), [&](AddEditCityData* e) { editor = e; });
    db.setModal(false);
    ASSERT_EQ(db.tblPlaceList->rowCount(), 3);
    // Edit the third row (the Japanese Kochi): only its line changes.
    QTest::keyClick(db.edtPlace, Qt::Key_Up);
    // Up from row 0 wraps to the last of three rows, index 2.
    EXPECT_EQ(db.selectedIndex, 2);
    db.btnEditActionPerformed();
    ASSERT_TRUE(editor);
    EXPECT_FALSE(editor->txtPlaceName->isEnabled());
    EXPECT_EQ(editor->btnAdd->text(), QStringLiteral("Save"));
    editor->cmbLongitudeMinute->setCurrentText(QStringLiteral("33"));
    editor->btnAddActionPerformed();
    EXPECT_EQ(sink->entries().back().text, "Place you edited is successfully updated in the database!");
    const std::string master = KxTextFiles::Scramble(box.read("user/DATA/CDATA/TbK.acd"));
    EXPECT_NE(master.find(R"("KOCHI","09.00E","133.33E","33.33N","Japan ","Kochi ")"), std::string::npos) << master;
    // The old longitude is gone, so the record was replaced and not added a second time.
    EXPECT_EQ(master.find("133.32E"), std::string::npos);
    // A narrower search keeps the held row within the list: the last one.
    QTest::keyClicks(db.edtPlace, " b");
    EXPECT_EQ(db.tblPlaceList->rowCount(), 1);
    // The held index was 2; with one row left it comes down to 0.
    EXPECT_EQ(db.selectedIndex, 0);

    // Add: the state field drops what a record cannot carry; a blank name is refused.
    db.btnAddActionPerformed();
    ASSERT_TRUE(editor);
    editor->btnAddActionPerformed();
    EXPECT_EQ(sink->entries().back().text, "Please enter the name of the place.");
    QTest::keyClicks(editor->txtPlaceName, "Test,pur");
    QTest::keyClicks(editor->txtPlaceCntry, "India");
    QTest::keyClicks(editor->txtPlaceState, "Ker\"a#l*a,");
    EXPECT_EQ(editor->txtPlaceState->text(), QStringLiteral("Kerala"));
    editor->btnAddActionPerformed();
    EXPECT_EQ(sink->entries().back().text, "Place you given is successfully added to the database!");
    EXPECT_EQ(db.tblPlaceList->item(0, 0)->text(), QStringLiteral(" Testpur**"));
    const std::string user = KxTextFiles::Scramble(box.read("user/DATA/CDATA/USER/UserCities.acd"));
    // The comma typed in the name is gone and the name is stored in capitals. The zone and
    // coordinates are what the untouched lists held.
    EXPECT_NE(user.find(R"("TESTPUR","05.00E","000.00E","00.00N","India ","Kerala ")"), std::string::npos);

    // Delete asks first; No keeps the place.
    db.btnDeleteActionPerformed();
    // No answer is queued here, which the sink takes as No.
    EXPECT_EQ(KxTextFiles::Scramble(box.read("user/DATA/CDATA/USER/UserCities.acd")), user);
    sink->queueAnswer(true);
    db.btnDeleteActionPerformed();
    EXPECT_EQ(sink->entries().back().text, "Place you selected is successfully deleted from the database!");
    // Only the added record is removed; Chennai stays, with no line break left behind it.
    EXPECT_EQ(KxTextFiles::Scramble(box.read("user/DATA/CDATA/USER/UserCities.acd")),
              R"("CHENNAI","05.30E","080.16E","13.05N","India ","Tamil Nadu ")");
    EXPECT_TRUE(db.PlaceNotFound);  // "testpur" is gone
}

TEST(ToolWindows, ConverterFollowsItsLists) {
    NazhikaConverter c;
    EXPECT_EQ(c.jTextPaneResult->toPlainText(), QStringLiteral("\nConverted Time 2 Hrs. 0 Mins. AM"));
    c.jComboBoxBirthTimeHours->setCurrentText(QStringLiteral("06"));
    c.jComboBoxNazhika->setCurrentText(QStringLiteral("20"));
    c.jRadioButtonAfterSunset->setChecked(true);
    EXPECT_EQ(c.jLabelBirthTime->text(), QStringLiteral("Sunset Time"));
    // A nazhika is 24 minutes, so 20 of them are 8 hours; from a sunset at 6 in the evening that
    // gives 2 in the morning of the next day. Changing the lists and the button is enough to
    // convert again.
    EXPECT_EQ(c.jTextPaneResult->toPlainText(), QStringLiteral("\nConverted Time 2 Hrs. 0 Mins. AM (Next day morning)"));
}

TEST(ToolWindows, AboutLinkTriesBrowsersInOrder) {
    std::vector<std::string> asked, started;
    // Builds a fake starter from two functions: the first gives a browser's path or an empty
    // string when it is not installed, the second gives an empty string for success. `installed`
    // is captured by value because the parameter is gone once this lambda returns.
    const auto starter = [&](std::set<std::string> installed) {
        return BrowserStarter{[&asked, installed](const std::string& n) {
                                  asked.push_back(n);
                                  return installed.count(n) ? "/usr/bin/" + n : std::string();
                              },
                              [&started](const std::string& p, const std::vector<std::string>& a) {
                                  started.push_back(p + " " + a.at(0));
                                  return std::string();
                              }};
    };
    EXPECT_EQ(openAboutLink("https://site.example", starter({"mozilla", "xdg-open"})), "");
    // The search stops at the first browser found, so xdg-open is not asked for although it is
    // installed.
    EXPECT_EQ(asked, (std::vector<std::string>{"firefox", "opera", "konqueror", "epiphany", "mozilla"}));
    EXPECT_EQ(started, std::vector<std::string>{"/usr/bin/mozilla https://site.example"});
    asked.clear();
    EXPECT_EQ(openAboutLink("https://site.example", starter({"xdg-open"})), "");
    // Only xdg-open is installed now and seven names were asked, so it is the last one tried.
    EXPECT_EQ(asked.size(), 7u);
    EXPECT_EQ(openAboutLink("https://site.example", starter({})), "Could not find web browser");

    test::Sandbox box;
    // Written before the about box is built, because the box reads it during construction.
    box.write("program/Address.DAT", "Support line\r\n");
    AboutHoravel about;
    EXPECT_EQ(about.jTextPaneDetails->toPlainText(), QStringLiteral("Support line\n"));
    EXPECT_EQ(about.width(), 562);
}

}  // namespace
}  // namespace hv::ui
