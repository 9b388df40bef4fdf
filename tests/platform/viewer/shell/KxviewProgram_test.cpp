// The kxview program started as the report run starts it, headless: it opens the fixture report,
// shows every tab, saves pictures and writes a PDF with as many pages as the report needs.
#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QStringList>

#include <cstdlib>
#include <filesystem>

#include "platform/system/CommandLine.h"
#include "platform/system/ProcessLauncher.h"
#include "tests/platform/viewer/shell/Headless.h"
#include "tests/platform/viewer/shell/ReportFixture.h"

using hv::test::ReportFixture;

namespace {

const std::string kRecord =
    "<DT><HVID>id-1</HVID><NAME>Anna &amp; &quot;Ben&quot;</NAME><GENDER>F</GENDER><LANG>ENG</LANG>"
    "<CNTRY>Trinidad &amp; Tobago</CNTRY></DT>";

struct ViewerRun {
    int status = -1;
    std::string out, err;
};

// Runs the program with the arguments of the report run's command line (the logged form split into
// one argument per quoted field), plus any tool options.
ViewerRun runViewer(const std::string& index, const QStringList& extra, bool captcha = true) {
    hv::test::useHeadlessWebEngine();
    std::string line = "\"KXVIEW.EXE\" \"[" + index + "]\" \"[HORAVEL]\" \"[" + kRecord + "]\"";
    if (captcha) line += " \"[CAPTCHA]\" ";
    std::vector<std::string> words = hv::platform::splitCommandLine(line);
    const std::string program = hv::platform::findProgram(words[0]);
    EXPECT_FALSE(program.empty()) << "kxview is not in the program folder";
    QStringList args;
    for (size_t i = 1; i < words.size(); ++i) args << QString::fromStdString(words[i]);
    args << extra;
    QProcess p;
    p.start(QString::fromStdString(program), args);
    ViewerRun r;
    if (!p.waitForFinished(120000)) {
        p.kill();
        p.waitForFinished();
        r.err = "timed out";
        return r;
    }
    r.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = p.readAllStandardOutput().toStdString();
    r.err = p.readAllStandardError().toStdString();
    return r;
}

int pdfPages(const std::string& pdf) {
    QProcess p;
    p.start("pdfinfo", {QString::fromStdString(pdf)});
    p.waitForFinished(30000);
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split('\n'))
        if (line.startsWith("Pages:")) return line.mid(6).trimmed().toInt();
    return -1;
}

std::string pdfText(const std::string& pdf) {
    QProcess p;
    p.start("pdftotext", {QString::fromStdString(pdf), "-"});
    p.waitForFinished(30000);
    return p.readAllStandardOutput().toStdString();
}

// How many pixels of a colour a picture holds (the ascendant's shading of the charts).
int pixelsOf(const QImage& image, QRgb colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF)) ++n;
    return n;
}

}  // namespace

TEST(KxviewProgram, OpensTheReportAndShowsEveryTab) {
    ReportFixture report("csNorthAntique");
    const std::string shots = report.path("shots");
    const ViewerRun r = runViewer(report.index(), {"--screenshot", QString::fromStdString(shots)});
    ASSERT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_NE(r.out.find("tab 1 \"&Print Preview\" loaded"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("tab 2 \"&Calculations\" loaded"), std::string::npos) << r.out;
    for (int tab : {1, 2}) {
        QImage picture(QString::fromStdString(shots + "/tab-" + std::to_string(tab) + ".png"));
        ASSERT_FALSE(picture.isNull()) << "tab " << tab;
        EXPECT_GE(picture.width(), 600);
    }
    // The Calculations tab shows its drawn charts: the ascendant's shading is on the screen.
    QImage calc(QString::fromStdString(shots + "/tab-2.png"));
    EXPECT_GT(pixelsOf(calc, qRgb(0xff, 0xf1, 0xc1)), 200);
    // Both tabs hold charts, so each has a second picture with its first chart in view.
    for (int tab : {1, 2}) {
        QImage charts(QString::fromStdString(shots + "/tab-" + std::to_string(tab) + "-charts.png"));
        ASSERT_FALSE(charts.isNull()) << "tab " << tab;
        EXPECT_GT(pixelsOf(charts, qRgb(0xff, 0xf1, 0xc1)), 200) << "tab " << tab;
    }
}

TEST(KxviewProgram, SavesTheReportAsPdfWithTheReportsPages) {
    ReportFixture report;
    const std::string pdf = report.path("report.pdf");
    const ViewerRun r = runViewer(report.index(), {"--pdf", QString::fromStdString(pdf)});
    ASSERT_EQ(r.status, 0) << r.out << r.err;
    // Three sections, each ending its page.
    EXPECT_EQ(pdfPages(pdf), 3);
    const std::string text = pdfText(pdf);
    EXPECT_NE(text.find("Click here to know more"), std::string::npos);
    EXPECT_NE(text.find("Trinidad & Tobago"), std::string::npos);
    EXPECT_EQ(text.find("{s}"), std::string::npos);
    EXPECT_EQ(text.find("Regional date of birth"), std::string::npos);
    // The chart's centre texts and body names are text in the PDF.
    EXPECT_NE(text.find("Rohini"), std::string::npos);
    EXPECT_NE(text.find("Ma"), std::string::npos);
    // Each page is numbered at its foot, after the page's own text (pages end with a form feed).
    size_t from = 0;
    for (int page = 1; page <= 3; ++page) {
        const size_t end = text.find('\f', from);
        ASSERT_NE(end, std::string::npos) << "page " << page;
        // pdftotext may read the blanks of "1 / 3" as no space.
        std::string pageText = text.substr(from, end - from);
        std::erase(pageText, ' ');
        const std::string number = std::to_string(page) + "/3";
        EXPECT_NE(pageText.find(number), std::string::npos) << "page " << page << ":\n" << pageText;
        from = end + 1;
    }
}

TEST(KxviewProgram, ASecondTabIsSavedOnRequest) {
    ReportFixture report("csEastIndian");
    const std::string pdf = report.path("calc.pdf");
    const ViewerRun r = runViewer(report.index(), {"--pdf", QString::fromStdString(pdf), "--tab", "2"}, false);
    ASSERT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_GE(pdfPages(pdf), 1);
    EXPECT_NE(pdfText(pdf).find("Sudarshana Chakra"), std::string::npos);
    const ViewerRun missing = runViewer(report.index(), {"--pdf", QString::fromStdString(pdf), "--tab", "3"});
    EXPECT_EQ(missing.status, 1);
}

TEST(KxviewProgram, AnIndexThatCannotBeReadIsAFailure) {
    ReportFixture report;
    report.write("bad.tmp", "<html>not an index</html>");
    for (const std::string& index : {report.path("missing.tmp"), report.path("bad.tmp")}) {
        const ViewerRun r = runViewer(index, {"--pdf", QString::fromStdString(report.path("x.pdf"))});
        EXPECT_EQ(r.status, 1) << index;
        EXPECT_NE(r.err.find("kxview:"), std::string::npos);
        EXPECT_FALSE(std::filesystem::exists(report.path("x.pdf")));
    }
}

TEST(KxviewProgram, AMissingReportFileIsReportedNotHidden) {
    ReportFixture report;
    std::filesystem::remove(report.path("HVCALC2.tmp"));
    const ViewerRun r = runViewer(report.index(), {"--screenshot", QString::fromStdString(report.path("shots"))});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("HVCALC2.tmp cannot be read"), std::string::npos) << r.err;
}
