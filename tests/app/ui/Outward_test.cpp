// The entry window's outward commands through its real controls: the offer dialog, the offers
// pop-up, the links in the browser named by options.xml, the help pages and the tool windows.
#include <QBuffer>
#include <QImage>
#include <QMdiArea>
#include <QTest>
#include <gtest/gtest.h>

#include "../../platform/system/ScriptFixture.h"
#include "../../support/Sandbox.h"
#include "../../support/ScopedEnv.h"
#include "Program.h"
#include "../WebServer.h"
#include "app/AdThread.h"
#include "app/WebLinks.h"
#include "app/ui/OfferDialog.h"
#include "app/ui/OutwardCommands.h"
#include "foundation/KxTextFiles.h"
#include "foundation/Messages.h"
#include "foundation/ui/movableJInternalFrame.h"

namespace hv {
namespace {

using test::Program;
using test::ScriptFolder;

// Runs the entry window's outward commands and checks what they launch. Recorder scripts stand in
// for the browser and the pop-up program; they write their folder and arguments to a log file, and
// a test waits for that file. The scripts, paths and environment are members declared ahead of the
// program, because it has to start with them in place. Tests of modal windows queue the closing
// step before the click that opens them.
class Outward : public ::testing::Test {
protected:
    // The body runs after the members are built, the program included. The options and the install
    // record are thus written to an existing window, and the commands have to read them when they
    // are used.
    Outward() {
        browser = scripts.recorder("browser", log);
        box.write("user/options.xml", "<options><browser>" + browser + "</browser></options>");
        box.write("user/install.info", "ID-1\r\n2026-01-02\r\nNotEntered");
    }
    // The arguments the browser was given (waits for them).
    std::string opened() {
        const std::string got = ScriptFolder::awaitFile(log);
        // Removed so that the next wait sees the next launch and not this one again.
        std::remove(log.c_str());
        return got;
    }
    test::Sandbox box;
    // Declared before `env`, which is given a pointer into this string.
    std::string appData = box.root() + "/appdata";
    test::ScopedEnv env{{"HORAVEL_SERVER_URL", "http://maker.test"}, {"APPDATA", appData.c_str()}};
    ScriptFolder scripts;
    // Depends on `scripts`, so it has to follow it in the class.
    std::string log = scripts.root() + "/browser.log";
    std::string browser;
    ScopedRecordingSink sink;
    Program p;
    ui::DataEntryForm& w = *p.entry;
};

// A frame made modal as the tool windows make themselves.
struct ToolFrame : movableJInternalFrame {
    ToolFrame() {
        resize(200, 100);
        // Modal before the first show, so that showing the frame holds the caller until it is
        // hidden.
        setModal(true);
    }
    void resizeAllTextBoxes() override {}
};

TEST_F(Outward, LinksOpenWithOneArgumentEach) {
    const std::string cwd = "cwd=" + box.root() + "/program\n";
    struct Case {
        const char* handler;
        std::string address;
    } cases[] = {
        {"pnlAdvertisementMouseClicked", w.currentAdTarget},
        {"btnSinglePage1ActionPerformed", WebLinks::reviewAddress()},
        {"menuRenewActionPerformed", WebLinks::reviewAddress()},
        {"btnFaceBookLikeActionPerformed", WebLinks::likeUsAddress()},
        {"JButton1ActionPerformed", WebLinks::soulmateAddress()},
    };
    for (const Case& c : cases) {
        w.handlers.run(c.handler);
        const std::string got = opened();
        // The first line of the log is the folder and is cut off. The rest must be a single arg
        // line: an address split into two arguments would add another line and fail.
        EXPECT_EQ(got.substr(got.find('\n') + 1), "arg=" + c.address + "\n") << c.handler;
    }
    // These commands should report nothing, so each recorded message becomes a failure that shows
    // its text.
    for (const auto& e : sink->entries()) ADD_FAILURE() << e.kind << ": " << e.text;
}

TEST_F(Outward, OfferDialogKnowMoreOpensThePageAndHides) {
    for (const char* button : {"btnReportSetup", "btnSinglePage"}) {
        bool shown = false;
        test::later([&] {
            auto* d = qobject_cast<ui::OfferDialog*>(QApplication::activeModalWidget());
            // A failed ASSERT leaves the lambda only, not the test; `shown` then stays false.
            ASSERT_TRUE(d);
            shown = d->isVisible();
            EXPECT_EQ(d->jTextPane1->toPlainText().toStdString(), ui::OfferDialog::kMessage);
            d->btnKnowMore->click();
        });
        qobject_cast<QAbstractButton*>(w.control(button))->click();  // returns when hidden
        EXPECT_TRUE(shown);
        const std::string got = opened();
        // The two buttons open the same dialog but lead to different offer pages.
        const bool single = std::string(button) == "btnSinglePage";
        EXPECT_EQ(got.substr(got.find('\n') + 1),
                  "arg=" + WebLinks::knowMoreAddress(WebLinks::offerAddress(single)) + "\n");
    }
}

TEST_F(Outward, OffersButtonStartsThePopUpWithItsVector) {
    const std::string popLog = scripts.root() + "/promoview.log";
    ScriptFolder programScripts;
    // The recorder is placed in the program folder under the pop-up's name, so the command starts
    // it in place of a real program.
    std::filesystem::copy_file(scripts.recorder("promoview", popLog), box.program() + "promoview");
    // The open count is stored scrambled. The 3 written here has to come back as the second
    // argument of the pop-up and in `curOpencnt`.
    KxTextFiles::writeFileFromString(KxTextFiles::Scramble("sw_open,3"), box.user() + "SWOPCNT.DAT", false, true);
    qobject_cast<QAbstractButton*>(w.control("jButton9"))->click();
    EXPECT_EQ(ScriptFolder::awaitFile(popLog),
              "cwd=" + box.root() + "/program\narg=HoravelLiteENG\narg=3\narg=ID-1\narg=True\n");
    EXPECT_EQ(w.curOpencnt, 3);
}

TEST_F(Outward, HelpOpensOurPageOrReportsItMissing) {
    w.handlers.run("jMenuItem2ActionPerformed");
    // With no page on disk the command reports one critical message.
    EXPECT_EQ(sink->criticals().size(), 1u);
    box.write("program/help/form.html", "<html></html>");
    w.handlers.run("jMenuItem2ActionPerformed");
    const std::string got = opened();
    EXPECT_EQ(got.substr(got.find('\n') + 1), "arg=file://" + box.program() + "help/form.html\n");
}

TEST_F(Outward, ToolWindowOpenedTwiceExistsOnceInFront) {
    w.jMenuItem5->trigger();  // nothing plugged in: nothing happens
    int made = 0;
    // The menu item calls this factory for a new frame; `made` counts the calls.
    w.outward().setToolWindow("converter", [&made] {
        ++made;
        return new ToolFrame;
    });
    for (int i = 0; i < 2; ++i) {
        test::later([&] {
            QMdiArea* area = w.mdiArea();
            EXPECT_EQ(area->subWindowList(QMdiArea::StackingOrder).back()->metaObject(), &ToolFrame::staticMetaObject);
            // Hiding the front frame ends its modal wait, and the menu call can return.
            area->subWindowList(QMdiArea::StackingOrder).back()->setVisible(false);
        });
        w.menuNazhikaConverter->trigger();
        QApplication::processEvents();
        // Deferred deletions are not carried out by processEvents at this level, so they are sent
        // explicitly. Without this a closed frame would still be counted as a child.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Each opening builds a new frame, yet one is left at the end, so closed frames do not pile
    // up.
    EXPECT_EQ(made, 2);
    EXPECT_EQ(w.findChildren<ToolFrame*>().size() + w.mdiArea()->findChildren<ToolFrame*>().size(), 1u);
}

TEST(EntryPromotion, TheWorkersPromotionReachesThePanel) {
    test::Sandbox box;
    ScopedRecordingSink sink;
    test::WebServer server;
    // The width of 40 is the mark by which the panel's picture is recognised at the end.
    QImage img(40, 20, QImage::Format_RGB32);
    img.fill(Qt::blue);
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    server.reply("/p.png", {200, bytes.toStdString()});
    // The reply is a list of "key => value" pairs separated by semicolons, and its url points back
    // to the picture on the same server.
    server.reply("/horavel_lite/ads/kx-ad-manager-1.0.5.0.php",
                 {200, "id => 1;url => " + server.url("/p.png") +
                           ";target => https://t.example/x;expiry => EVER;lang => ENG;type => 0"});
    // Both replies are registered by now, because the worker starts along with the window and may
    // ask at once.
    Program p([] { return std::make_unique<AdThread>(); });
    ASSERT_TRUE(p.entry);
    EXPECT_TRUE(test::spinUntil([&] { return p.entry->currentAdTarget == "https://t.example/x"; }));
    // Waited for separately: the address can be set before the picture is loaded and shown.
    EXPECT_TRUE(test::spinUntil([&] { return p.entry->pnlAdvertisement->pixmap().width() == 40; }));
}

}  // namespace
}  // namespace hv
