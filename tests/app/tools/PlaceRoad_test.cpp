// The place road as the program wires it, over the shipped master place files: a place typed in
// the entry window, Search, a row picked in the dialog, the form filled, Generate and the report's
// personal details; and the place check's question for a place the database does not hold.
#include <QMdiArea>

#include "app/tools/AboutHoravel.h"
#include "app/tools/AddEditCityData.h"
#include "app/tools/CityDatabase.h"
#include "app/tools/NazhikaConverter.h"
#include "app/tools/SearchPlaceForm.h"
#include "app/tools/ToolWindows.h"
#include "foundation/InstallInfo.h"
#include "tests/app/ui/RoadSupport.h"

namespace hv {
namespace {

using test::later;

class PlaceRoad : public test::RoadTest {
protected:
    void SetUp() override {
        RoadTest::SetUp();
        if (IsSkipped()) return;
        const std::string shipped = std::string(std::getenv("HORAVEL_PROGRAM_DIR")) + "/defaults/DATA/CDATA";
        if (!std::filesystem::exists(shipped + "/TbK.acd")) GTEST_SKIP() << "the master place files are not built";
        std::filesystem::create_directories(box.user() + "DATA/CDATA");
        std::filesystem::copy(shipped, box.user() + "DATA/CDATA",
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        ui::installToolWindows(w);  // in place of the fixture's scripted place database
        InstallInfo::setStoredEmail("");  // no offers prompt
    }

    template <class T = ui::SearchPlaceForm>
    T* dialog() const {
        for (QMdiSubWindow* s : w.mdiArea()->subWindowList())
            if (auto* d = qobject_cast<T*>(s); d && d->isVisible()) return d;
        return nullptr;
    }
    static QPoint centred(const QWidget* frame) {
        return InternalFrameBase::centredPosition(QSize(1024, 768), frame->width(), frame->height());
    }

    // The menu item's window opens centred in front; `check` looks at it and gives the button
    // that closes it.
    template <class T, class Opener>
    void opensCentred(Opener* item, const std::function<QAbstractButton*(T&)>& check) {
        bool seen = false;
        later([&] {
            T* frame = dialog<T>();
            ASSERT_TRUE(frame);
            seen = true;
            EXPECT_EQ(frame->pos(), centred(frame));
            QTest::mouseClick(check(*frame), Qt::LeftButton);
        });
        if constexpr (std::is_base_of_v<QAbstractButton, Opener>) item->click();  // modal
        else item->trigger();
        EXPECT_TRUE(seen) << item->text().toStdString();
    }

    struct Listed {
        bool shown = false;
        std::vector<std::string> rows;  // the row texts, in table order
        std::string message;
        bool okEnabled = false;
    };
    // What the open dialog lists; then the row of `pick` is taken with the arrow keys and Enter, or
    // Cancel is pressed when `pick` is empty.
    Listed inDialog(const std::string& pick) {
        Listed seen;
        ui::SearchPlaceForm* d = dialog();
        if (!d) return seen;
        seen.shown = true;
        EXPECT_EQ(d->pos(), centred(d));
        seen.message = d->lblMessage->text().toStdString();
        seen.okEnabled = d->jButton1->isEnabled();
        int at = -1;
        for (int r = 0; r < d->tblPlaceList->rowCount(); ++r) {
            d->tblPlaceList->setCurrentCell(r, 0);
            d->setValue();
            seen.rows.push_back(d->searchResult);
            if (d->searchResult == pick) at = r;
        }
        d->tblPlaceList->setCurrentCell(0, 0);
        d->setValue();
        if (pick.empty() || at < 0) {
            QTest::mouseClick(d->jButton2, Qt::LeftButton);
            return seen;
        }
        for (int r = 0; r < at; ++r) QTest::keyClick(d->editPlace, Qt::Key_Down);
        // Enter picks on its press; its release reaches the entry window's place field, which the
        // pick has given the focus, and must not open the search again.
        QTest::keyPress(d->editPlace, Qt::Key_Return);
        EXPECT_TRUE(w.txtPlaceName->hasFocus());
        auto reopened = std::make_shared<bool>(false);
        later([this, reopened] {
            if (ui::SearchPlaceForm* again = dialog()) {
                *reopened = true;
                QTest::mouseClick(again->jButton2, Qt::LeftButton);
            }
        });
        QTest::keyRelease(w.txtPlaceName, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_FALSE(*reopened) << pick;
        return seen;
    }
    // Types the place as a user would and clicks Search; the dialog is modal.
    Listed search(const QString& typed, const std::string& pick) {
        w.txtPlaceName->clear();
        QTest::keyClicks(w.txtPlaceName, typed);
        Listed seen;
        later([&] { seen = inDialog(pick); });
        QTest::mouseClick(w.btnSearch, Qt::LeftButton);
        return seen;
    }
    std::vector<QString> form() const {
        return {w.txtPlaceName->text(),         w.cmbTimeZone->currentText().left(6), w.cmbLongitudeDegree->currentText(),
                w.cmbLongitudeMinute->currentText(), w.cmbLongitudeDirection->currentText(),
                w.cmbLatitudeDegree->currentText(),  w.cmbLatitudeMinute->currentText(),
                w.cmbLatitudeDirection->currentText()};
    }
};

TEST_F(PlaceRoad, APickedPlaceFillsTheFormAndReachesTheReport) {
    struct Case {
        const char* typed;
        std::string pick;                // the row taken
        std::size_t rows;                // how many the dialog lists
        std::string message;             // its message label
        std::vector<QString> form;       // place, zone, longitude, latitude after the pick
        std::string country, state;
        std::vector<std::string> report;  // in the report's text
    };
    const std::string soundsLike = "Showing Places which sounds like \"cochen\"";
    const Case cases[] = {
        {"Kochi", "Kochi#05.30E#076.16E#09.56N#India#Kerala", 2, "",
         {"Kochi", "05:30E", "076", "16", "East", "09", "56", "North"}, "India", "Kerala",
         {"Kochi", "76\xC2\xB0" "16'", "9\xC2\xB0" "56'"}},
        {"Cochin", "Cochin (kochi)#05.30E#076.16E#09.56N#India#Kerala", 1, "",
         {"Cochin (kochi)", "05:30E", "076", "16", "East", "09", "56", "North"}, "India", "Kerala",
         {"Cochin (kochi)"}},
        {"Bombay", "Bombay (mumbai)#05.30E#072.53E#19.04N#India#Maharashtra", 1, "",
         {"Bombay (mumbai)", "05:30E", "072", "53", "East", "19", "04", "North"}, "India", "Maharashtra",
         {"Bombay (mumbai)", "72\xC2\xB0" "53'", "19\xC2\xB0" "04'"}},
        // No name begins with the misspelling: the second pass finds the names that sound like it.
        {"Cochen", "Cochin (kochi)#05.30E#076.16E#09.56N#India#Kerala", 0, soundsLike,
         {"Cochin (kochi)", "05:30E", "076", "16", "East", "09", "56", "North"}, "India", "Kerala", {"Cochin (kochi)"}},
    };
    for (const Case& k : cases) {
        fillRavi();
        const Listed seen = search(QString::fromLatin1(k.typed), k.pick);
        ASSERT_TRUE(seen.shown) << k.typed;
        if (k.rows) {
            EXPECT_EQ(seen.rows.size(), k.rows) << k.typed;
        }
        EXPECT_NE(std::find(seen.rows.begin(), seen.rows.end(), k.pick), seen.rows.end()) << k.typed;
        EXPECT_EQ(seen.message, k.message) << k.typed;
        EXPECT_EQ(form(), k.form) << k.typed;
        EXPECT_EQ(w.Country, k.country);
        EXPECT_EQ(w.State, k.state);

        // The picked place is the database's: Generate asks nothing.
        sink->clear();
        const std::string report = generate();
        EXPECT_TRUE(sink->entries().empty()) << k.typed << ": " << sink->entries().front().text;
        ASSERT_FALSE(report.empty()) << k.typed;
        for (const std::string& part : k.report) {
            EXPECT_NE(report.find(part), std::string::npos) << part;
        }
        const std::string record = viewer->recorded().back().at(2);
        for (const std::string& part : {"<CNTRY>" + k.country + "</CNTRY>", "<STATE>" + k.state + "</STATE>"}) {
            EXPECT_NE(record.find(part), std::string::npos) << part << " in " << record;
        }
    }
}

TEST_F(PlaceRoad, APlaceTheDatabaseLacksIsAskedAbout) {
    // Search: one empty row, the first-search message, OK disabled; Cancel keeps the form.
    fillRavi();
    const std::vector<QString> before = form();
    Listed seen = search(QStringLiteral("Xqzvill"), "");
    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(seen.rows, std::vector<std::string>{"#####"});
    EXPECT_EQ(seen.message, "Place not Found. Enter at least the first 3 letters of the place and try again");
    EXPECT_FALSE(seen.okEnabled);
    std::vector<QString> after = form();
    EXPECT_EQ(after[0], QStringLiteral("Xqzvill"));
    after[0] = before[0];
    EXPECT_EQ(after, before);

    // Generate asks; Yes opens the search with the typed place and makes no report.
    const std::string question = "The Place data you entered is not in the Database.\n"
                                 "Do you want to Search places starting with \"Xqzvill\" in the Database?";
    sink->clear();
    sink->queueAnswer(true);
    later([&] { seen = inDialog(""); });
    EXPECT_EQ(generate(), "");
    ASSERT_FALSE(sink->entries().empty());
    EXPECT_EQ(sink->entries()[0].kind, "question");
    EXPECT_EQ(sink->entries()[0].text, question);
    EXPECT_TRUE(seen.shown);
    EXPECT_EQ(seen.rows, std::vector<std::string>{"#####"});

    // No makes the report with the place as typed.
    sink->clear();
    sink->queueAnswer(false);
    const std::string report = generate();
    ASSERT_EQ(sink->entries().size(), 1u);
    EXPECT_EQ(sink->entries()[0].text, question);
    EXPECT_NE(report.find("Xqzvill"), std::string::npos);

    // A known name with other coordinates is the other question.
    w.txtPlaceName->clear();
    QTest::keyClicks(w.txtPlaceName, QStringLiteral("Kochi"));  // 76 16 E, 9 58 N: the database has 9 56
    sink->clear();
    EXPECT_NE(generate(), "");
    ASSERT_EQ(sink->entries().size(), 1u);
    EXPECT_EQ(sink->entries()[0].text, "The Place data you entered does not match with the Database.\n"
                                        "Do you want to Search places starting with \"Kochi\" in the Database?");
}

TEST_F(PlaceRoad, TheMenusOpenThePlaceDatabaseTheConverterAndTheAboutBox) {
    opensCentred<ui::CityDatabase>(w.menuCityData, [](ui::CityDatabase& db) {
        EXPECT_GT(db.tblPlaceList->rowCount(), 100);  // the master places beginning with "a"
        EXPECT_TRUE(db.tblPlaceList->item(0, 0)->text().startsWith(QStringLiteral(" A")));
        return db.btnClose;
    });
    EXPECT_TRUE(w.txtName->hasFocus());  // the place database's Close hands the focus back
    opensCentred<ui::NazhikaConverter>(w.menuNazhikaConverter, [](ui::NazhikaConverter& c) { return c.jButtonClose; });
    opensCentred<ui::AboutHoravel>(w.menuAboutHoravel, [](ui::AboutHoravel& a) { return a.jButtonOk; });
}

TEST_F(PlaceRoad, APlaceAddedInThePlaceDatabaseIsFoundByTheNextSearch) {
    opensCentred<ui::CityDatabase>(w.menuCityData, [this](ui::CityDatabase& db) {
        opensCentred<ui::AddEditCityData>(db.btnAdd, [](ui::AddEditCityData& editor) {
            QTest::keyClicks(editor.txtPlaceName, QStringLiteral("Testpur"));
            QTest::keyClicks(editor.txtPlaceCntry, QStringLiteral("India"));
            QTest::keyClicks(editor.txtPlaceState, QStringLiteral("Kerala"));
            return editor.btnAdd;
        });
        EXPECT_EQ(db.tblPlaceList->item(0, 0)->text(), QStringLiteral(" Testpur**"));
        return db.btnClose;
    });
    const Listed seen = search(QStringLiteral("Testp"), "Testpur#05.00E#000.00E#00.00N#India#Kerala");
    EXPECT_EQ(seen.rows, std::vector<std::string>{"Testpur#05.00E#000.00E#00.00N#India#Kerala"});
    EXPECT_EQ(w.State, "Kerala");
}

}  // namespace
}  // namespace hv
