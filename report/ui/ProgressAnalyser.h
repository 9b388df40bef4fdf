#pragma once
// The report run window: a small modal frame with a progress strip over the headless ReportRun.
// The constructor starts the report thread; the caller centres, adds and shows the frame, and the
// show returns when the frame closes after the run, also after a failed run (its error reported
// first). The report thread never touches a widget: the strip moves by queued signal, and the
// frame is closed on the GUI thread, never before it has been shown.
//
// Starting a report from the entry window:
//   auto facade = std::make_unique<Horavel>();  // Input and versionSerialNo filled, process() run
//   auto* w = new ProgressAnalyser(entryWindow, std::move(facade),
//                                  ReportRunContext::forEntryWindow(Country, State, ShowCaptcha), false);
//   desktop->addSubWindow(w); w->clearFormTitle(w->width(), w->height()); w->show();
#include <QPointer>
#include <QWidget>
#include <atomic>
#include <memory>
#include <thread>

#include "foundation/ui/ImmovableJInternalFrame.h"
#include "report/Horavel.h"
#include "report/ReportRun.h"

namespace hv {

class ImagePanel;

class ProgressAnalyser : public ImmovableJInternalFrame {
    Q_OBJECT
public:
    // The frame owns the facade; isSinglePage is kept and not consulted.
    ProgressAnalyser(QWidget* parent, std::unique_ptr<Horavel> facade, ReportRunContext context, bool isSinglePage,
                     std::shared_ptr<ViewerLauncher> launcher = ViewerLauncher::detached());
    // Waits for the report thread (which has ended by the time the frame closes itself).
    ~ProgressAnalyser() override;

    // Raises UnsupportedOperationError "Not supported yet.".
    void resizeAllTextBoxes() override;

    const ReportRun& reportRun() const { return *run_; }
    QWidget* cover() const { return stepBtn; }
    bool runEnded() const { return ended_; }

signals:
    // Both are emitted on the report thread and delivered queued on the GUI thread.
    void progressMoved(int coverX, bool coverHidden);
    void runFinished();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void buildWindow();
    // The report thread's body: the run, its failure reported, then the frame's close.
    void testReport();
    void moveCover(int coverX, bool coverHidden);
    void closeAfterRun();

    std::unique_ptr<Horavel> lsgn;
    std::unique_ptr<ReportRun> run_;
    QPointer<QWidget> parent_;
    bool isSinglePage;
    QWidget* jPanel1 = nullptr;
    ImagePanel* pnlScroll = nullptr;
    QWidget* stepBtn = nullptr;
    bool shown_ = false;
    bool ended_ = false;
    std::thread thread_;
};

}  // namespace hv
