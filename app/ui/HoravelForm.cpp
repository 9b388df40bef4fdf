/*
 * Brings the main window up in two stages. The constructor lays out the pane with its backdrop and
 * fetches the open count for the promotion; the entry window waits for the first show event and a
 * zero timer. A picture that fails to load doesn't stop the start-up: the icon is reported on
 * std::cerr, and a null background makes painting draw a text instead. df and starter are
 * QPointers, so they turn null when their windows are deleted.
 */
#include "app/ui/HoravelForm.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <iostream>

#include "app/OpenCount.h"
#include "app/PromotionLauncher.h"
#include "app/StartupTexts.h"
#include "app/ui/DataEntryForm.h"
#include "app/ui/Starter.h"
#include "app/ui/Theme.h"
#include "app/ui/UiLook.h"
#include "foundation/KxTextFiles.h"
#include "foundation/Messages.h"
#include "foundation/kxConstants.h"

namespace hv::ui {

namespace {
QSize screenSize() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->size() : QSize(1024, 768);
}
}  // namespace

std::string HoravelForm::getIntVersion() { return StartupTexts::version(); }

// Closing the frame deletes it, so it must be created with new. initComponents has to run before
// the placing below, which uses the panels it makes.
HoravelForm::HoravelForm(OnlineWorkerFactory worker) : worker_(std::move(worker)) {
    setAttribute(Qt::WA_DeleteOnClose);
    initComponents();
    const QPixmap icon = picture(QStringLiteral("/images/Horavel.png"));
    if (icon.isNull()) std::cerr << "HoravelForm: /images/Horavel.png cannot be read\n";
    else setWindowIcon(icon);
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) Theme::install(*app);
    img.load(QStringLiteral(":/images/bg.gif"));

    const QSize s = screenSize();
    resize(s.width(), s.height() - 25);
    move(0, 0);
    setWindowTitle(QString::fromLatin1(StartupTexts::kTitle));
    // On a 1920 x 1080 screen the 994 wide picture goes to x = 960 - 497 = 463, and the band gets
    // the height 540 - 562 / 6 = 540 - 93 = 447.
    pnlProductName->move(s.width() / 2 - pnlProductName->width() / 2, 0);
    pnlTopBand->resize(s.width(), s.height() / 2 - clientHeight / 6);

    starter = new Starter;
    jDesktopPane1->addSubWindow(starter);
    starter->clearFormTitle(starter->width(), starter->height());
    starter->show();
    // The count must be fetched before the promotion starts, which would otherwise be given 0. The
    // method is virtual, but a call from this constructor runs HoravelForm's own version, not a
    // subclass's override.
    setSoftwareOpenedCount();
    ShowKXAdvertisement();
}

void HoravelForm::initComponents() {
    setWindowTitle(QStringLiteral("Horavel"));
    jScrollPane1 = new QScrollArea(this);
    jScrollPane1->setFrameShape(QFrame::NoFrame);
    jScrollPane1->setWidgetResizable(true);
    jDesktopPane1 = new customDesktopPane;
    jDesktopPane1->setObjectName(QStringLiteral("jDesktopPane1"));
    jDesktopPane1->setBackground(QColor(231, 231, 231));
    jScrollPane1->setWidget(jDesktopPane1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(jScrollPane1);

    // Behind the internal frames: the dark band and the product picture on top of it.
    QWidget* behind = jDesktopPane1->viewport();
    pnlTopBand = new QWidget(behind);
    pnlTopBand->setObjectName(QStringLiteral("pnlTopBand"));
    pnlTopBand->setAutoFillBackground(true);
    QPalette band = pnlTopBand->palette();
    band.setColor(QPalette::Window, QColor(10, 27, 61));
    pnlTopBand->setPalette(band);
    pnlTopBand->move(0, 0);
    // Made after the band because a later sibling is stacked above an earlier one. The constructor
    // centres the panel by the width set here.
    pnlProductName = new ImagePanel(behind);
    pnlProductName->resize(994, 259);
    lblProductName = new QLabel(QStringLiteral(" "), pnlProductName);
    lblProductName->setFont(ui::font(QStringLiteral("Tahoma"), 24));
    lblProductName->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
}

// Qt sends a show event again when a hidden or minimised window comes back; opened_ keeps the
// entry window from being built a second time.
void HoravelForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (opened_) return;
    opened_ = true;
    // The frame paints before the entry window is built.
    QTimer::singleShot(0, this, [this] { formWindowOpened(); });
}

// A failed build is reported but doesn't end the method: the log file, the title and the signal
// follow in either case. Because it runs from the event loop, an override of loadDataEntryScreen
// is reached.
void HoravelForm::formWindowOpened() {
    try {
        loadDataEntryScreen();
    } catch (const std::exception& e) {
        Messages::showCriticalErrorMessage(e.what());
    }
    KxTextFiles::writeFileFromString("0", kxConstants::kxAppDataPath() + "/fbprompt.log", false, false);
    setWindowTitle(QString::fromLatin1(StartupTexts::kTitle));
    emit entryWindowShown();
}

void HoravelForm::loadDataEntryScreen() {
    df = new DataEntryForm(this, worker_);
    jDesktopPane1->addSubWindow(df);
    // In the pane the window has its title bar and border: it keeps that packed size (it cannot
    // be resized) and is centred again with it.
    df->setFixedSize(df->size());
    df->clearFormTitle(df);
    df->show();
}

void HoravelForm::setSoftwareOpenedCount() { curOpencnt = OpenCount::next(); }

void HoravelForm::ShowKXAdvertisement() { PromotionLauncher::start(curOpencnt, false); }

void HoravelForm::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (img.isNull()) p.drawText(50, 50, QStringLiteral("Image not found"));
    else p.drawImage(0, 0, img);
}

}  // namespace hv::ui
