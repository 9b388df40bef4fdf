// Every picture the windows name is in the resource archive and reads as a picture.
#include <QImage>
#include <gtest/gtest.h>

#include "app/FormLists.h"
#include "foundation/JavaText.h"

namespace hv {
namespace {

// Loads each picture by name from the resource archive and fails for those that do not load. The
// list joins fixed names with the default promotions, whose names are built from a user type and a
// language code, so a new language needs its four pictures as well. Promotions and two backgrounds
// must also have exact sizes.
TEST(Pictures, EveryNamedPictureIsInTheArchive) {
    std::vector<std::string> names{
        "splash.png", "sidebar.png", "bg.png", "bg.gif", "Horavel.png", "facebook1.png", "facebook2.png",
        "soulmatereport1.png", "soulmatereport2.png", "icon_new1.gif", "icon_new2.gif", "icon_save1.gif",
        "icon_save2.gif", "icon_singlepage-g.gif", "icon_reportsetup-g.gif", "offers.png", "offers2.png",
        "review.png", "review-d.png", "icon_exit1.gif", "icon_exit2.gif", "bttn_matchhoro.png",
        "bttn_red_generatehoro.png", "new.png", "open.png", "save.png", "saveas.png", "preference.png",
        "reportsetup.png", "exit.png", "nazhikaconverter.png", "citydatabase.png", "calander.png", "content.png",
        "feedback_new.png", "about.png", "register.png"};
    // The default promotions: user type 0 to 3 by interface language.
    for (int type = 0; type < 4; ++type)
        for (const std::string& language : FormLists::languageNames())
            names.push_back(std::to_string(type) + toLowerAscii(FormLists::codeOf(language)) + ".gif");
    for (const std::string& name : names) {
        const QImage picture(QStringLiteral(":/images/") + QString::fromStdString(name));
        // QImage does not throw; a missing or unreadable resource gives a null image.
        EXPECT_FALSE(picture.isNull()) << name;
        // A leading digit marks a promotion: type 0 and code ENG give 0eng.gif. The cast is needed
        // because isdigit is undefined for negative char values.
        if (std::isdigit(static_cast<unsigned char>(name[0]))) {
            EXPECT_EQ(picture.size(), QSize(669, 89)) << name;
        }
    }
    EXPECT_EQ(QImage(QStringLiteral(":/images/bg.png")).size(), QSize(994, 259));
    EXPECT_EQ(QImage(QStringLiteral(":/images/sidebar.png")).size(), QSize(203, 252));
}

}  // namespace
}  // namespace hv
