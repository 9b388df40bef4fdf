#include "app/PlaceFiles.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "foundation/KxTextFiles.h"
#include "tests/support/Sandbox.h"

namespace hv {
namespace {

const std::string kKochi = R"("KOCHI","05.30E","076.16E","09.58N","India ","Kerala ")";
const std::string kKochiJp = R"("KOCHI","09.00E","133.32E","33.33N","Japan ","Kochi ")";
const std::string kKochBihar = R"("KOCH BIHAR","05.30E","089.27E","26.19N","India ","West Bengal ")";
const std::string kCochin = R"x("COCHIN (KOCHI)","05.30E","076.16E","09.58N","India ","Kerala ")x";
const std::string kChennai = R"("CHENNAI","05.30E","080.16E","13.05N","India ","Tamil Nadu ")";
const std::string kTrivandrum = R"("TRIVANDRUM","05.30E","076.55E","08.29N","India ","Kerala ")";
const std::string kUserChennai = R"("CHENNAI","05.30E","080.16E","13.05N","India ","Tamil Nadu ")";
const std::string kUserKoch = R"("KOCHI","05.30E","076.17E","09.59N","India "," ")";

std::string scrambled(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& l : lines) text += (text.empty() ? "" : "\r\n") + l;
    return KxTextFiles::Scramble(text);
}

struct PlaceFolder : ::testing::Test {
    test::Sandbox box;
    std::string dir = box.root() + "/places/";
    PlaceFiles files{dir};
    void SetUp() override {
        box.write("places/TbK.acd", scrambled({kKochBihar, "\"KOCH\",\"short\"", kKochi, kKochiJp}));
        box.write("places/TbC.acd", scrambled({kChennai, kCochin}));
        box.write("places/TbT.acd", scrambled({kTrivandrum}));
        box.write("places/USER/UserCities.acd", scrambled({kUserChennai, kUserKoch}));
    }
    std::vector<std::string> names(const PlaceSearch& s) {
        std::vector<std::string> out;
        for (const auto& r : s.rows) out.push_back(r.cells[0]);
        return out;
    }
};

TEST(PlaceLine, RecordRowAndShownForms) {
    const std::string line = placeRecordLine("kochi", "05.30E", "076.16E", "09.58N", "India", "Kerala");
    EXPECT_EQ(line, kKochi);
    EXPECT_EQ(placeFields(line), (std::vector<std::string>{"KOCHI", "05.30E", "076.16E", "09.58N", "India ", "Kerala "}));
    EXPECT_EQ(placeRowText({" Chennai**", "05.30E", "080.16E", "13.05N", " India", " Tamil Nadu"}),
              "Chennai#05.30E#080.16E#13.05N#India#Tamil Nadu");
    EXPECT_EQ(placeRowText({}), "#####");
    // The split keeps Java's rules: trailing empty fields dropped, a text without "," one field.
    EXPECT_EQ(placeFields("\"a\",\"b\",,"), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(placeFields(",,,"), std::vector<std::string>{});
    EXPECT_EQ(placeFields(""), std::vector<std::string>{""});
    EXPECT_EQ(placeFields("\"\",x"), (std::vector<std::string>{"", "x"}));
    EXPECT_EQ(placeAngleShown("076.16E"), "076\u00B016' E");
    EXPECT_EQ(placeAngleShown("09.58N"), "09\u00B058' N");
    EXPECT_EQ(placeAngleShown("bad"), "bad");
}

TEST_F(PlaceFolder, PrefixPassInListOrderUserBeforeMaster) {
    for (const char* text : {"koch", "KOCH", "  Koch "}) {
        const PlaceSearch s = files.search(text);
        EXPECT_EQ(s.pass, PlaceSearch::Prefix);
        // The short line is skipped; the user's Kochi sorts just before the master Kochi lines.
        EXPECT_EQ(names(s), (std::vector<std::string>{" Koch Bihar", " Kochi**", " Kochi", " Kochi"})) << text;
        EXPECT_EQ(s.rows[1].cells[5], " ....");
        EXPECT_EQ(s.rows[1].file, dir + "USER/UserCities.acd");
        EXPECT_EQ(s.rows[3].line, kKochiJp);
        EXPECT_EQ(s.rows[3].text(), "Kochi#09.00E#133.32E#33.33N#Japan#Kochi");
    }
    const PlaceSearch chennai = files.search("Chennai");
    ASSERT_EQ(chennai.rows.size(), 2u);
    EXPECT_EQ(chennai.rows[0].text(), "Chennai#05.30E#080.16E#13.05N#India#Tamil Nadu");
    EXPECT_TRUE(chennai.rows[0].user);
    EXPECT_EQ(files.search("cochin").rows.size(), 1u);
}

TEST_F(PlaceFolder, SoundPassNotFoundAndOddInitials) {
    const PlaceSearch sound = files.search("Trivandram");
    EXPECT_EQ(sound.pass, PlaceSearch::Sound);
    EXPECT_EQ(sound.key, "trivandram");
    EXPECT_EQ(names(sound), std::vector<std::string>{" Trivandrum"});
    // A name with a part in brackets is coded without it.
    EXPECT_EQ(names(files.search("cochen")), (std::vector<std::string>{" Cochin (kochi)"}));
    EXPECT_EQ(files.search("zzzz").pass, PlaceSearch::NotFound);
    EXPECT_EQ(files.search("   ").pass, PlaceSearch::NoKey);
    // An initial outside A-Z reads only the user file.
    EXPECT_EQ(files.search("9zzz").pass, PlaceSearch::NotFound);
    EXPECT_TRUE(files.search("zzzz").error.empty());  // a missing letter file is empty
}

TEST_F(PlaceFolder, PlaceCheck) {
    const struct {
        std::array<std::string, 4> data;
        PlaceFiles::Check result;
    } cases[] = {
        {{"Kochi", "05:30E", "076.16E", "09.58N"}, PlaceFiles::Check::Exact},
        {{" kochi ", "09:00E", "133.32E", "33.33N"}, PlaceFiles::Check::Exact},
        {{"Chennai", "05:30E", "080.16E", "13.05N"}, PlaceFiles::Check::Exact},
        {{"COCHIN (KOCHI)", "05:30E", "076.16E", "09.58N"}, PlaceFiles::Check::Exact},
        {{"Kochi", "05:30E", "076.17E", "09.58N"}, PlaceFiles::Check::SameName},
        {{"Kochin", "05:30E", "076.16E", "09.58N"}, PlaceFiles::Check::NoName},
        {{"  ", "05:30E", "076.16E", "09.58N"}, PlaceFiles::Check::Blank},
    };
    for (auto c : cases) {
        EXPECT_EQ(files.check(c.data), c.result) << c.data[0];
        EXPECT_EQ(c.data[1].find(':'), std::string::npos);
    }
    EXPECT_EQ(PlaceFiles::checkQuestion(PlaceFiles::Check::NoName, "Kochin"),
              "The Place data you entered is not in the Database.\nDo you want to Search places starting with "
              "\"Kochin\" in the Database?");
    EXPECT_EQ(PlaceFiles::checkQuestion(PlaceFiles::Check::SameName, "Kochi").substr(0, 56),
              "The Place data you entered does not match with the Datab");
}

TEST_F(PlaceFolder, EditAndDeleteChangeTheirLineOnly) {
    const std::string userBefore = box.read("places/USER/UserCities.acd");
    const PlaceSearch s = files.search("koch");
    // Editing the Japanese Kochi (the fourth row, same name as two others) changes that line.
    const std::string edited = placeRecordLine("KOCHI", "09.00E", "133.33E", "33.34N", "Japan", "Kochi");
    ASSERT_EQ(files.replace(s.rows[3], edited).change, PlaceFiles::Change::Done);
    EXPECT_EQ(KxTextFiles::Scramble(box.read("places/TbK.acd")),
              kKochBihar + "\r\n\"KOCH\",\"short\"\r\n" + kKochi + "\r\n" + edited);
    EXPECT_EQ(box.read("places/USER/UserCities.acd"), userBefore);
    // The line is gone now: nothing is written.
    EXPECT_EQ(files.replace(s.rows[3], kKochiJp).change, PlaceFiles::Change::NotFound);
    // Deleting a user row (also a sound-alike row) touches only the user file.
    ASSERT_EQ(files.remove(s.rows[1]).change, PlaceFiles::Change::Done);
    EXPECT_EQ(KxTextFiles::Scramble(box.read("places/USER/UserCities.acd")), kUserChennai);
    const PlaceHit tri = files.search("trivandram").rows.at(0);
    ASSERT_EQ(files.remove(tri).change, PlaceFiles::Change::Done);
    EXPECT_EQ(box.read("places/TbT.acd"), "");
}

TEST_F(PlaceFolder, FailuresWriteNothingAndReportNoSuccess) {
    // An unreadable master file (a folder in its place) is reported and left as it was.
    std::filesystem::remove(dir + "TbK.acd");
    std::filesystem::create_directories(dir + "TbK.acd/inner");
    const PlaceSearch s = files.search("koch");
    EXPECT_FALSE(s.error.empty());
    EXPECT_EQ(names(s), std::vector<std::string>{" Kochi**"});
    PlaceHit ghost = s.rows[0];
    ghost.file = dir + "TbK.acd";
    ghost.user = false;
    EXPECT_EQ(files.remove(ghost).change, PlaceFiles::Change::Failed);
    EXPECT_TRUE(std::filesystem::is_directory(dir + "TbK.acd/inner"));
    // A place folder that takes no new user file: an error, no success.
    std::filesystem::remove_all(dir + "USER");
    box.write("places/USER", "plain");
    const PlaceFiles::Outcome added = files.add(kKochi);
    EXPECT_EQ(added.change, PlaceFiles::Change::Failed);
    EXPECT_FALSE(added.error.empty());
    EXPECT_EQ(box.read("places/USER"), "plain");
}

TEST_F(PlaceFolder, EverySearchSeesTheFilesAsTheyAreNow) {
    ASSERT_EQ(names(files.search("koch")).size(), 4u);
    ASSERT_EQ(files.add(R"("KOCHA","05.30E","076.16E","09.58N","India ","Kerala ")").change, PlaceFiles::Change::Done);
    EXPECT_EQ(names(files.search("koch")),
              (std::vector<std::string>{" Koch Bihar", " Kocha**", " Kochi**", " Kochi", " Kochi"}));
    const PlaceHit japan = files.search("koch").rows.at(4);
    ASSERT_EQ(files.replace(japan, placeRecordLine("KOCHIJ", "09.00E", "133.32E", "33.33N", "Japan", "Kochi")).change,
              PlaceFiles::Change::Done);
    EXPECT_EQ(files.search("kochij").rows.at(0).text(), "Kochij#09.00E#133.32E#33.33N#Japan#Kochi");
    std::array<std::string, 4> typed{"kochij", "09:00E", "133.32E", "33.33N"};
    EXPECT_EQ(files.check(typed), PlaceFiles::Check::Exact);
    // A file replaced or removed from outside, and one that cannot be read for a while.
    box.write("places/TbT.acd",
              scrambled({kTrivandrum, R"("TRICHUR","05.30E","076.13E","10.31N","India ","Kerala ")"}));
    EXPECT_EQ(names(files.search("tri")), (std::vector<std::string>{" Trichur", " Trivandrum"}));
    std::filesystem::remove(dir + "TbT.acd");
    EXPECT_EQ(files.search("tri").pass, PlaceSearch::NotFound);
    std::filesystem::create_directories(dir + "TbT.acd");
    EXPECT_FALSE(files.search("tri").error.empty());
    std::filesystem::remove(dir + "TbT.acd");
    box.write("places/TbT.acd", scrambled({kTrivandrum}));
    EXPECT_EQ(names(files.search("tri")), std::vector<std::string>{" Trivandrum"});
    EXPECT_TRUE(files.search("tri").error.empty());
}

TEST_F(PlaceFolder, AddSortsIntoAMissingUserFile) {
    std::filesystem::remove_all(dir + "USER");
    EXPECT_EQ(files.search("chennai").rows.size(), 1u);  // a missing user file is empty
    ASSERT_EQ(files.add(kKochi).change, PlaceFiles::Change::Done);
    ASSERT_EQ(files.add(kChennai).change, PlaceFiles::Change::Done);
    EXPECT_EQ(KxTextFiles::Scramble(box.read("places/USER/UserCities.acd")), kChennai + "\r\n" + kKochi);
}

}  // namespace
}  // namespace hv

#include "app/PlaceEditing.h"

namespace hv {
namespace {

TEST(PlaceEditing, LinesRefusalsAndRows) {
    PlaceForm add;
    add.name = "kochi";
    add.country = "India";
    add.state = "Kerala";
    EXPECT_EQ(add.line(), R"("KOCHI","05.00E","000.00E","00.00N","India ","Kerala ")");
    const std::optional<PlaceForm> edit = PlaceForm::fromRow("Kochi#05.30E#076.16E#09.58N#India#Kerala");
    ASSERT_TRUE(edit);
    EXPECT_EQ(edit->zone, 34);
    EXPECT_EQ(edit->line(), R"("KOCHI","05.30E","076.16E","09.58N","India ","Kerala ")");
    const std::optional<PlaceForm> empty = PlaceForm::fromRow("Vatican City#01.00E#012.27E#41.54N#Vatican#....");
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->state, "....");  // saved unchanged as four points and a blank
    for (const char* row : {"Kochi#05.30E#076.16E#09.58N#India", "X#05.45W#076.16E#09.58N#A#B",
                            "X#05.30E#180.00E#09.58N#A#B", "X#05.30E#076.16E#90.00N#A#B", "X#05.30E#076.60E#09.58N#A#B",
                            "X#05.30E#076.16Q#09.58N#A#B"})
        EXPECT_FALSE(PlaceForm::fromRow(row)) << row;
    PlaceForm bad = add;
    EXPECT_EQ(bad.refusal(), "");
    for (const char* state : {"Ker,ala", "Ker\"ala", "Ker#ala", "Kerala*"}) {
        bad.state = state;
        EXPECT_NE(bad.refusal(), "") << state;
    }
    bad = add;
    bad.name = "  ";
    EXPECT_NE(bad.refusal(), "");
}

}  // namespace
}  // namespace hv
