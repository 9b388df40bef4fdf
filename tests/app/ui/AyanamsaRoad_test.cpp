// A user-defined ayanamsa from the preferences to the report: added in the ayanamsa table, chosen
// on the English tab and saved, it is the next report's ayanamsa; a change the user declines is not.
#include <QMdiArea>
#include <regex>

#include "RoadSupport.h"
#include "app/settings/AyanamsaEntryForm.h"
#include "app/settings/PreferenceForm.h"
#include "app/settings/PreferencesPanel.h"
#include "foundation/InstallInfo.h"
#include "foundation/KxStateFiles.h"

namespace hv {
namespace {

using test::later;

// The personal details' ayanamsa: its name, then degrees, minutes and seconds.
const std::regex kTestamsa("User Defined\\[Testamsa\\]\\D*23\\D+43\\D+59\\D");

class AyanamsaRoad : public test::RoadTest {
protected:
    void SetUp() override {
        RoadTest::SetUp();
        if (IsSkipped()) return;
        InstallInfo::setStoredEmail("");  // no offers prompt
        fillRavi();
        w.setPlaceData("KOCHI#05.30E#076.16E#09.58N#India#Kerala");
    }
    template <class T>
    T* frame() const {
        for (QMdiSubWindow* s : w.mdiArea()->subWindowList())
            if (auto* f = qobject_cast<T*>(s); f && f->isVisible()) return f;
        return nullptr;
    }
    // Opens Preferences from the entry window; `onEnglish` works the English tab, then Close.
    void preferences(const std::function<void(settings::PreferenceForm&, settings::PreferencesPanel&)>& onEnglish) {
        bool seen = false;
        later([&] {
            settings::PreferenceForm* form = frame<settings::PreferenceForm>();
            ASSERT_TRUE(form);
            seen = true;
            onEnglish(*form, *form->panel(0));
            form->panel(0)->btnCancel->click();
        });
        w.handlers.run("menuPreferenceActionPerformed");  // modal
        EXPECT_TRUE(seen);
    }
    // Opens the ayanamsa table from the tab's button; `inTable` works it.
    void table(settings::PreferencesPanel& tab, const std::function<void(settings::AyanamsaEntryForm&)>& inTable) {
        bool seen = false;
        later([&] {
            settings::AyanamsaEntryForm* t = frame<settings::AyanamsaEntryForm>();
            ASSERT_TRUE(t);
            seen = true;
            EXPECT_EQ(t->pos(), InternalFrameBase::centredPosition(QSize(1024, 768), t->width(), t->height()));
            inTable(*t);
        });
        tab.txtAName->click();  // modal
        EXPECT_TRUE(seen);
    }
};

TEST_F(AyanamsaRoad, TheSavedUserAyanamsaIsTheNextReportsAndADeclinedChangeIsNot) {
    const std::string lahiri = generate();
    ASSERT_FALSE(lahiri.empty());
    EXPECT_EQ(lahiri.find("Testamsa"), std::string::npos);

    // Add "Testamsa" (zero in 300, 51" a year) to the table, take it, Save.
    preferences([&](settings::PreferenceForm&, settings::PreferencesPanel& english) {
        english.rbAyanamsa[4]->click();
        table(english, [](settings::AyanamsaEntryForm& t) {
            t.txtAyanamsaName->setText(QStringLiteral("Testamsa"));
            t.txtBaseYear->setText(QStringLiteral("300"));
            t.txtPrecision->setText(QStringLiteral("51"));
            t.jButton1->click();
            ASSERT_EQ(t.tblAyanamsa->rowCount(), 2);
            t.tblAyanamsa->selectRow(1);
            t.jButton4->click();
        });
        EXPECT_EQ(english.txtAName->text(), QStringLiteral("Testamsa"));
        english.btnPrefOK->click();
    });
    EXPECT_EQ(KxStateFiles::getSettingsForLanguage("ENG").Ayanamsa, 4);

    // 9 March 1975: (1975 - 300 + 3 / 12 + 9 / 365.25) x 51 / 3600 = 23.7331 degrees: 23 44' rounded,
    // less one second, 23 43' 59".
    const std::string user = generate();
    ASSERT_FALSE(user.empty());
    EXPECT_TRUE(std::regex_search(user, kTestamsa));
    EXPECT_NE(user, lahiri);

    // Declined: Fagen-Allen taken in the table and then Cancel; Raman chosen and the tab left
    // with No. The next report keeps Testamsa.
    preferences([&](settings::PreferenceForm& form, settings::PreferencesPanel& english) {
        table(english, [](settings::AyanamsaEntryForm& t) {
            t.tblAyanamsa->selectRow(0);
            t.jButton5->click();
        });
        EXPECT_EQ(english.txtAName->text(), QStringLiteral("Testamsa"));
        english.rbAyanamsa[1]->click();
        sink->clear();
        sink->queueAnswer(false);
        form.preferenceTab->setCurrentIndex(1);
        ASSERT_EQ(sink->entries().size(), 1u);
        EXPECT_EQ(sink->entries()[0].kind, "question");
        form.preferenceTab->setCurrentIndex(0);
    });
    EXPECT_EQ(w.horavelSettings["ENG"].Ayanamsa, 4);
    const std::string again = generate();
    ASSERT_FALSE(again.empty());
    EXPECT_TRUE(std::regex_search(again, kTestamsa));
    EXPECT_EQ(KxStateFiles::getSettingsForLanguage("ENG").AyanamsaName, "Testamsa");
}

}  // namespace
}  // namespace hv
