#pragma once
// The entry window's commands under test: the real program over the shipped English data and the
// engine, with a recording viewer launcher, scripted file dialogs and a scripted place database.
#include <QMdiArea>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <mutex>
#include <regex>

#include "../../support/Sandbox.h"
#include "Program.h"
#include "app/ui/EmailPopUpForm.h"
#include "app/ui/EntryCommands.h"
#include "foundation/FileBytes.h"
#include "foundation/Messages.h"
#include "report/EngineAstroSource.h"

namespace hv::test {

class RecordingViewer : public ViewerLauncher {
public:
    void start(const std::string&, const std::vector<std::string>& args, const std::string&) override {
        std::lock_guard lock(mutex);
        starts.push_back(args);
    }
    std::vector<std::vector<std::string>> recorded() {
        std::lock_guard lock(mutex);
        return starts;
    }

private:
    std::mutex mutex;
    std::vector<std::vector<std::string>> starts;
};

// Answers the file dialogs from a queue; an empty queue is Cancel.
class ScriptedChooser : public ui::FileChooser {
public:
    std::optional<std::string> saveFile(QWidget*, const QString& title, const QString& folder) override {
        return next(title, folder);
    }
    std::optional<std::string> openFile(QWidget*, const QString& title, const QString& folder) override {
        return next(title, folder);
    }
    std::deque<std::optional<std::string>> answers;
    std::vector<std::string> shown;  // the titles, in order
    std::string lastFolder;

private:
    std::optional<std::string> next(const QString& title, const QString& folder) {
        shown.push_back(title.toStdString());
        lastFolder = folder.toStdString();
        if (answers.empty()) return std::nullopt;
        auto a = answers.front();
        answers.pop_front();
        return a;
    }
};

class ScriptedPlaces : public PlaceLookup {
public:
    int placeExistsInDb(const std::array<std::string, 4>& typed) override {
        checked.push_back(typed);
        return answer;
    }
    void openSearch(const std::string& query) override { searches.push_back(query); }
    int answer = 1;
    std::vector<std::array<std::string, 4>> checked;
    std::vector<std::string> searches;
};

// Points the data folder at the built program folder's DATA/ for the test's lifetime.
struct ShippedData {
    ShippedData() {
        const char* program = std::getenv("HORAVEL_PROGRAM_DIR");
        if (program && std::filesystem::exists(std::string(program) + "/DATA/TPL/TEMPLATES.REP")) {
            paths::setOverride(paths::Folder::Data, std::string(program) + "/DATA/");
            present = true;
        }
        installEngineAstroSource();
    }
    ~ShippedData() { paths::setOverride(paths::Folder::Data, ""); }
    bool present = false;
};

// The text of every report file that a viewer start's index file names ("[index]" first).
inline std::string reportText(const std::vector<std::string>& viewerArgs) {
    if (viewerArgs.empty()) return "";
    const std::string index = files::readAll(viewerArgs[0].substr(1, viewerArgs[0].size() - 2));
    std::string text;
    const std::regex file("Filename = \"([^\"]+)\"");
    for (auto m = std::sregex_iterator(index.begin(), index.end(), file); m != std::sregex_iterator(); ++m)
        text += files::readAll((*m)[1].str());
    return text;
}

class RoadTest : public ::testing::Test {
protected:
    Sandbox box;
    ShippedData data;
    ScopedRecordingSink sink;
    Program p;
    ui::DataEntryForm& w = *p.entry;
    ui::EntryCommands& c = w.commands();
    std::shared_ptr<RecordingViewer> viewer = std::make_shared<RecordingViewer>();
    ScriptedChooser* chooser = nullptr;
    std::shared_ptr<ScriptedPlaces> places = std::make_shared<ScriptedPlaces>();

    void SetUp() override {
        if (!data.present) GTEST_SKIP() << "the data folder is not built";
        c.launcher = viewer;
        auto scripted = std::make_unique<ScriptedChooser>();
        chooser = scripted.get();
        c.chooser = std::move(scripted);
        c.places = places;
    }

    static void select(QComboBox* box, const QString& text) {
        const int i = box->findText(text);
        ASSERT_GE(i, 0) << text.toStdString();
        box->setCurrentIndex(i);
    }
    // Ravi, born 9 March 1975 at 7:05 AM in Kochi, typed as a user would.
    void fillRavi() {
        // The form starts with the blank that an empty record's name leaves.
        w.txtName->clear();
        w.txtPlaceName->clear();
        w.txtName->setFocus();
        QTest::keyClicks(w.txtName, QStringLiteral("Ravi"));
        QTest::keyClicks(w.txtPlaceName, QStringLiteral("Kochi"));
        select(w.cmbDOBYear, QStringLiteral("1975"));
        select(w.cmbDOBMonth, QStringLiteral("March"));
        select(w.cmbDOBDay, QStringLiteral("09"));
        w.cmbTOBHour->setCurrentIndex(7);
        w.cmbTOBMinute->setCurrentIndex(5);
        select(w.cmbTimeZone, QStringLiteral("05:30E  Indian Standard Time"));
        select(w.cmbLongitudeDegree, QStringLiteral("076"));
        select(w.cmbLongitudeMinute, QStringLiteral("16"));
        select(w.cmbLatitudeDegree, QStringLiteral("09"));
        select(w.cmbLatitudeMinute, QStringLiteral("58"));
        select(w.CmbHoroscopestyle, QStringLiteral("Kerala"));
    }
    // The chart-style placeholder, selected (English lists it while no style has been chosen).
    void selectPlaceholder() {
        if (w.CmbHoroscopestyle->findText(QStringLiteral("Select Horoscope Style")) < 0)
            w.CmbHoroscopestyle->addItem(QStringLiteral("Select Horoscope Style"));
        select(w.CmbHoroscopestyle, QStringLiteral("Select Horoscope Style"));
    }
    // Clicks the Generate picture (no offers prompt expected): the report's text, or "" when no
    // report was made.
    std::string generate() {
        const std::size_t before = viewer->recorded().size();
        QTest::mouseClick(w.jLabel1, Qt::LeftButton);
        QApplication::processEvents();
        const auto starts = viewer->recorded();
        return starts.size() > before ? reportText(starts.back()) : std::string();
    }
    // The open offers prompt, if any.
    ui::EmailPopUpForm* prompt() const {
        for (QMdiSubWindow* s : w.mdiArea()->subWindowList())
            if (auto* e = qobject_cast<ui::EmailPopUpForm*>(s); e && e->isVisible()) return e;
        return nullptr;
    }
};

}  // namespace hv::test
