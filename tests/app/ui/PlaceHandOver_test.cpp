// The place hand-over through the real window: setPlaceData rows, the Search command, and the
// country and state of a taken place.
#include "RoadSupport.h"
#include "foundation/Errors.h"

namespace hv {
namespace {

// Hands place rows to the real entry window and checks what reaches the form, which country and
// state are remembered, and what the place search is asked. A row goes in through setPlaceData,
// and `fields` reads the controls back as one list, so a whole row is compared at once. Typing and
// the Search button are driven with key and mouse events, and `places` records the searches.
class PlaceHandOver : public test::RoadTest {
protected:
    std::vector<QString> fields() const {
        // The zone entries are longer than the zone itself, so only the first six characters are
        // compared, such as 05:30E.
        return {w.txtPlaceName->text(), w.cmbTimeZone->currentText().left(6), w.cmbLongitudeDegree->currentText(),
                w.cmbLongitudeMinute->currentText(), w.cmbLongitudeDirection->currentText(), w.cmbLatitudeDegree->currentText(),
                w.cmbLatitudeMinute->currentText(), w.cmbLatitudeDirection->currentText()};
    }
};

TEST_F(PlaceHandOver, Rows) {
    struct Case {
        const char* row;
        std::vector<QString> fields;
        std::string country, state;
    };
    // The second row shows the clean-up: the blanks in "05 . 00W" are dropped and the dots for
    // country and state become empty strings.
    const Case cases[] = {
        {"KOCHI#05.30E#076.16E#09.58N#India#Kerala", {"KOCHI", "05:30E", "076", "16", "East", "09", "58", "North"}, "India", "Kerala"},
        {"Lima#05 . 00W#077.02W#12.03S#....#....", {"Lima", "05:00W", "077", "02", "West", "12", "03", "South"}, "", ""},
    };
    for (const Case& c : cases) {
        w.setPlaceData(c.row);
        EXPECT_EQ(fields(), c.fields) << c.row;
        EXPECT_EQ(w.Country, c.country);
        EXPECT_EQ(w.State, c.state);
        EXPECT_TRUE(w.txtPlaceName->hasFocus());
    }
    // The empty row and damaged rows change nothing; a damaged one raises to the search window.
    const std::vector<QString> before = fields();
    // Five separators make six empty parts, which is a complete row with nothing in it, so it is
    // passed over without an exception.
    w.setPlaceData("#####");
    // These rows have five parts, a zone without minutes, and a single part. Each must raise
    // before a control is written, or the form would mix two places.
    for (const char* bad : {"KOCHI#05.30E#076.16E#09.58N#India", "KOCHI#05#076.16E#09.58N#India#Kerala", "X"})
        EXPECT_THROW(w.setPlaceData(bad), IndexError) << bad;
    EXPECT_EQ(fields(), before);
    EXPECT_EQ(w.Country, "");
}

TEST_F(PlaceHandOver, ATypedEditForgetsTheCountryAndState) {
    w.setPlaceData("KOCHI#05.30E#076.16E#09.58N#India#Kerala");
    w.setPlaceData("KOCHI#05.30E#076.16E#09.58N#India#Kerala");  // a pick keeps them
    EXPECT_EQ(w.State, "Kerala");
    // Key clicks count as typing, unlike the text set by setPlaceData. A typed change may name
    // another place, so the remembered country and state must go.
    QTest::keyClicks(w.txtPlaceName, QStringLiteral("x"));
    EXPECT_EQ(w.Country, "");
    EXPECT_EQ(w.State, "");
}

TEST_F(PlaceHandOver, SearchOpensForAnyTextAndRefusesABlankOne) {
    for (const char* typed : {"", "   "}) {
        w.txtPlaceName->setText(QString::fromLatin1(typed));
        sink->clear();
        QTest::mouseClick(w.btnSearch, Qt::LeftButton);
        // Cleared in each round, the sink holds just the message of this click.
        ASSERT_EQ(sink->entries().size(), 1u);
        EXPECT_EQ(sink->entries()[0].text, "Please type atleast three charectors of the Place you want to Search.");
    }
    w.txtPlaceName->clear();
    QTest::keyClicks(w.txtPlaceName, QStringLiteral("K"));
    QTest::keyClick(w.txtPlaceName, Qt::Key_Return);
    QTest::mouseClick(w.btnSearch, Qt::LeftButton);
    // One search comes from Return in the field and one from the button.
    EXPECT_EQ(places->searches, (std::vector<std::string>{"K", "K"}));
    EXPECT_EQ(c.searchPlace, "K");
}

TEST_F(PlaceHandOver, WithoutAPlaceDatabaseSearchAndGenerateReportIt) {
    // Taken away before the commands run, so both calls below meet a null database.
    c.places = nullptr;
    fillRavi();
    QTest::mouseClick(w.btnSearch, Qt::LeftButton);
    EXPECT_FALSE(c.placeDataExists());
    // One message from Search and one from placeDataExists. The missing database is reported and
    // does not end the program.
    EXPECT_EQ(sink->criticals(), std::vector<std::string>(2, "The entry window has no place database"));
}

}  // namespace
}  // namespace hv
