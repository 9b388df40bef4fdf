/*
 * Draws progress as a plain cover sliding off a picture, and ties the report thread's life to the
 * frame's. The constructor builds the widgets and connects the signals before it starts the
 * thread, so no early progress or end is lost. The flags ended_ and shown_ are written on the GUI
 * thread, where closeAfterRun and showEvent run; whichever of the two comes second brings about
 * the close.
 */
#include "report/ui/ProgressAnalyser.h"

#include <QFrame>

#include "foundation/Errors.h"
#include "foundation/Messages.h"
#include "foundation/ui/ImagePanel.h"
#include "report/ui/LogoPicture.h"

namespace hv {

namespace {

QWidget* filledPanel(QWidget* parent, const QColor& colour) {
    auto* w = new QWidget(parent);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colour);
    w->setPalette(p);
    w->setAutoFillBackground(true);
    return w;
}

// The selector by object name keeps the border off the child widgets, which would otherwise
// inherit the style sheet. The grey fills all three %2 places: 5 gives rgb(5, 5, 5).
QFrame* borderedPanel(QWidget* parent, const char* name, int grey) {
    auto* f = new QFrame(parent);
    f->setObjectName(QLatin1String(name));
    f->setStyleSheet(QStringLiteral("QFrame#%1 { border: 1px solid rgb(%2, %2, %2); }").arg(QLatin1String(name)).arg(grey));
    return f;
}

}  // namespace

ProgressAnalyser::ProgressAnalyser(QWidget* parent, std::unique_ptr<Horavel> facade, ReportRunContext context,
                                   bool isSinglePage, std::shared_ptr<ViewerLauncher> launcher)
    : lsgn(std::move(facade)), parent_(parent), isSinglePage(isSinglePage) {
    if (!lsgn) throw MissingObjectError("The report run has no report");
    run_ = std::make_unique<ReportRun>(*lsgn, std::move(context), std::move(launcher));
    buildWindow();

    // The logo is no condition for the run: a failure is shown and the report still starts.
    try {
        LogoPicture::write(run_->reportFolder());
    } catch (const std::exception& e) {
        Messages::showCriticalErrorMessage(e.what());
    }

    // Queued both ways round: the report thread only emits, the GUI thread draws and closes.
    connect(this, &ProgressAnalyser::progressMoved, this, &ProgressAnalyser::moveCover, Qt::QueuedConnection);
    connect(this, &ProgressAnalyser::runFinished, this, &ProgressAnalyser::closeAfterRun, Qt::QueuedConnection);
    run_->onProgress = [this](const ProgressStrip& s) { emit progressMoved(s.coverX, s.coverHidden); };
    thread_ = std::thread([this] { testReport(); });

    setModal(true);
    clearFormTitle(width(), height());
}

ProgressAnalyser::~ProgressAnalyser() {
    // Destroying a joinable std::thread ends the program, and testReport uses run_ and lsgn until
    // it returns, so the wait has to come before the members go.
    if (thread_.joinable()) thread_.join();
}

void ProgressAnalyser::buildWindow() {
    setWindowFlags(Qt::FramelessWindowHint);
    auto* body = borderedPanel(nullptr, "progressBody", 135);
    body->setFixedSize(392, 36);
    jPanel1 = borderedPanel(body, "jPanel1", 5);
    jPanel1->setGeometry(5, 4, 382, 27);
    pnlScroll = new ImagePanel(QStringLiteral("bg.gif"), jPanel1);
    QPalette p = pnlScroll->palette();
    p.setColor(QPalette::Window, QColor(10, 27, 61));
    pnlScroll->setPalette(p);
    pnlScroll->setAutoFillBackground(true);
    pnlScroll->setGeometry(2, 3, ProgressStrip::kWidth, 21);
    // The cover hides the picture at the start and moves off it section by section.
    stepBtn = filledPanel(pnlScroll, QColor(235, 235, 235));
    stepBtn->setGeometry(0, 0, ProgressStrip::kWidth, 19);
    setWidget(body);
    setFixedSize(392, 36);
}

void ProgressAnalyser::resizeAllTextBoxes() { throw UnsupportedOperationError("Not supported yet."); }

void ProgressAnalyser::testReport() {
    // Both handlers are needed because an exception that leaves a thread's function calls
    // std::terminate.
    try {
        run_->processReport();
    } catch (const std::exception& e) {
        Messages::showCriticalErrorMessage(e.what());
    } catch (...) {
        Messages::showCriticalErrorMessage("The report could not be made");
    }
    // After a failure too: a modal frame without a control must not stay open.
    emit runFinished();
}

void ProgressAnalyser::moveCover(int coverX, bool coverHidden) {
    stepBtn->move(coverX, stepBtn->y());
    stepBtn->setVisible(!coverHidden);
}

void ProgressAnalyser::closeAfterRun() {
    // Noted even when the frame is not yet shown, so that showEvent can still close it.
    ended_ = true;
    if (shown_) dispose();
}

void ProgressAnalyser::showEvent(QShowEvent* e) {
    ImmovableJInternalFrame::showEvent(e);
    shown_ = true;
    // A run that ended before the frame was shown closes it once its modal loop runs.
    if (ended_) QMetaObject::invokeMethod(this, [this] { dispose(); }, Qt::QueuedConnection);
}

}  // namespace hv
