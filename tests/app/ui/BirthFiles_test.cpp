// The birth-data files through the real window: Save, Save As, Open and New with scripted dialogs.
#include "RoadSupport.h"
#include "app/BirthDataFile.h"
#include "foundation/Calendar.h"
#include "foundation/FileBytes.h"

namespace hv {
namespace {

// Scripts the file dialogs through `chooser`: each entry in `answers` is the path one dialog
// returns, and nullopt stands for Cancel. Questions and errors go to `sink`.
class BirthFiles : public test::RoadTest {
protected:
    // The full path, as the window and the chooser use it; box.read and box.exists take the same
    // file relative to the sandbox, as "user/...".
    std::string user(const std::string& name) const { return box.user() + name; }
};

TEST_F(BirthFiles, TheExampleRecordSavedAndOpened) {
    fillRavi();
    // Given without an extension; the save adds .KXL.
    chooser->answers = {user("ravi")};
    QTest::mouseClick(w.btnSave, Qt::LeftButton);
    EXPECT_EQ(chooser->shown, std::vector<std::string>{"Save Birth Data"});
    EXPECT_EQ(chooser->lastFolder, paths::userDir());
    EXPECT_EQ(w.currentOpenedFile, user("ravi.KXL"));
    // East is written with a minus and north with a plus, so 05:30 East becomes -05.30 and 9 58
    // North becomes +09.58.
    EXPECT_EQ(box.read("user/ravi.KXL"),
              "\"R3\",\"1001\",\"Ravi\",\"MALE\",\"1975\",\"3\",\"9\",\"07.05.00\",\"AM\",\"Kochi\",\"-05.30\",\"-076.16\","
              "\"+09.58\",\"KAN\",4,\"\",\"\",\"Standard Time\",0");

    // Save again writes silently to the same file.
    w.txtPlaceName->setText(QStringLiteral("Cochin"));
    QTest::mouseClick(w.btnSave, Qt::LeftButton);
    EXPECT_EQ(chooser->shown.size(), 1u);
    EXPECT_NE(box.read("user/ravi.KXL").find("\"Cochin\""), std::string::npos);

    // Yes lets New go ahead; it also forgets the current file.
    sink->queueAnswer(true);
    QTest::mouseClick(w.btnNew, Qt::LeftButton);
    EXPECT_TRUE(w.currentOpenedFile.empty());
    // Set by hand so that the check after Open can show it being cleared; the saved record has no
    // country field.
    w.Country = "India";
    chooser->answers = {user("ravi.KXL")};
    QTest::mouseClick(w.btnOpen, Qt::LeftButton);
    // Opening a record leaves a space after the name.
    EXPECT_EQ(w.txtName->text(), "Ravi ");
    EXPECT_EQ(w.txtPlaceName->text(), "Cochin");
    EXPECT_EQ(w.cmbDOBYear->currentText(), "1975");
    EXPECT_EQ(w.cmbLongitudeDegree->currentText(), "076");
    EXPECT_EQ(w.currentOpenedFile, user("ravi.KXL"));
    EXPECT_TRUE(w.Country.empty());
    EXPECT_TRUE(sink->entries().size() == 1);  // the New question only
}

TEST_F(BirthFiles, SaveAsNamesAndTheOverwriteQuestion) {
    fillRavi();
    files::writeAll(user("taken.KXL"), "old");
    // ravi.kxl gets .KXL; taken.KXL exists and No asks again; Cancel then writes nothing more.
    chooser->answers = {user("ravi.kxl")};
    w.jMenuItem8->trigger();
    EXPECT_TRUE(box.exists("user/ravi.kxl.KXL"));
    sink->queueAnswer(false);
    chooser->answers = {user("taken.KXL"), std::nullopt};
    w.jMenuItem8->trigger();
    // One dialog for the first Save As and two for the second, since No to overwriting brings the
    // dialog back.
    EXPECT_EQ(chooser->shown.size(), 3u);
    EXPECT_EQ(box.read("user/taken.KXL"), "old");
    // The cancelled save leaves the current file at the last one really written.
    EXPECT_EQ(w.currentOpenedFile, user("ravi.kxl.KXL"));
    ASSERT_EQ(sink->entries().size(), 1u);
    EXPECT_EQ(sink->entries()[0].text, "File: " + user("taken.KXL") + " already exists! \r\nOverwrite it?");

    // A form that fails the check writes nothing.
    w.txtName->clear();
    chooser->answers = {user("blank")};
    w.jMenuItem7->trigger();
    EXPECT_FALSE(box.exists("user/blank.KXL"));
}

TEST_F(BirthFiles, ADamagedFileChangesNothingAndSaysSo) {
    fillRavi();
    chooser->answers = {user("ravi")};
    w.jMenuItem8->trigger();
    // A snapshot of the whole form, so a record applied halfway before the error would show as a
    // difference.
    const std::string before = w.getBirthDataFromForm();
    // The first record ends after three fields; the second is longer but has "x" for its month.
    for (const char* bad : {"\"R3\",\"1001\",\"Ravi\"", "\"R3\",\"1001\",\"Ravi\",\"MALE\",\"1975\",\"x\",\"9\",\"07.05.00\",\"AM\","
                                                         "\"Kochi\",\"-05.30\",\"-076.16\",\"+09.58\",\"KAN\",4,\"\""}) {
        files::writeAll(user("bad.KXL"), bad);
        sink->clear();
        chooser->answers = {user("bad.KXL")};
        QTest::mouseClick(w.btnOpen, Qt::LeftButton);
        EXPECT_EQ(w.getBirthDataFromForm(), before) << bad;
        // Still the good file, so a later Save does not go to the damaged one.
        EXPECT_EQ(w.currentOpenedFile, user("ravi.KXL"));
        ASSERT_EQ(sink->entries().size(), 1u);
        EXPECT_EQ(sink->entries()[0].title, "Error");
    }
    sink->clear();
    // A file that does not exist is handled like a damaged one: one message, and the current file
    // stays.
    chooser->answers = {user("missing.KXL")};
    QTest::mouseClick(w.btnOpen, Qt::LeftButton);
    EXPECT_EQ(w.currentOpenedFile, user("ravi.KXL"));
    EXPECT_EQ(sink->entries().size(), 1u);
}

TEST_F(BirthFiles, NamesInAnyScriptAndOlderLatin1Files) {
    fillRavi();
    const QString malayalam = QString::fromUtf8("\xE0\xB4\xB0\xE0\xB4\xB5\xE0\xB4\xBF");
    w.txtName->setText(malayalam);
    chooser->answers = {user("mal")};
    w.jMenuItem8->trigger();
    w.txtName->clear();
    chooser->answers = {user("mal.KXL")};
    QTest::mouseClick(w.btnOpen, Qt::LeftButton);
    EXPECT_EQ(w.txtName->text(), malayalam + " ");

    // The lone byte E9 before a quote is not valid UTF-8, so the name has to be read as Latin-1,
    // where it is an e with an acute accent.
    files::writeAll(user("old.KXL"), "\"R3\",\"1001\",\"Ren\xE9\",\"FEMALE\",\"1980\",\"1\",\"2\",\"03.04.05\",\"PM\",\"Kochi\","
                                     "\"-05.30\",\"-076.16\",\"+09.58\",\"KAN\",4,\"\",\"-\"");
    chooser->answers = {user("old.KXL")};
    QTest::mouseClick(w.btnOpen, Qt::LeftButton);
    EXPECT_EQ(w.txtName->text(), QString::fromUtf8("Ren\xC3\xA9 "));
    EXPECT_TRUE(w.rdbFemale->isChecked());
    EXPECT_EQ(w.currentOpenedFile, user("old.KXL"));  // 17 fields: a good Open, the correction kept
}

TEST_F(BirthFiles, NewAnsweredNoSavesWithoutTheCheck) {
    fillRavi();
    selectPlaceholder();
    // No means save first. There is no current file yet, so the chooser is asked for a name.
    sink->queueAnswer(false);
    chooser->answers = {user("kept")};
    QTest::mouseClick(w.btnNew, Qt::LeftButton);
    EXPECT_TRUE(box.exists("user/kept.KXL"));
    // After the save the form is left as it was, not reset.
    EXPECT_EQ(w.txtName->text(), "Ravi");
    // An empty place: no question, the form resets.
    w.txtPlaceName->clear();
    sink->clear();
    QTest::mouseClick(w.btnNew, Qt::LeftButton);
    EXPECT_TRUE(sink->entries().empty());
    EXPECT_TRUE(w.txtName->text().trimmed().isEmpty());
    // A reset form starts at the current year, not at a fixed one.
    EXPECT_EQ(w.cmbDOBYear->currentText().toInt(), Calendar::nowLocal().year());
}

}  // namespace
}  // namespace hv
