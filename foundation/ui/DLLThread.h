#pragma once
// The native calendar worker: on a thread of its own it has the calendar library show the regional
// calendar (the thread waits until the user closes it), then brings the owner frame back into use
// and in front, on the GUI thread.
#include <QPointer>
#include <QWidget>
#include <string>

namespace hv {

class DLLThread {
public:
    // The owner frame (the top-level frame) is handed back after the calendar closes.
    explicit DLLThread(QWidget* owner);
    // With a component as owner and no frame to hand back.
    static DLLThread forComponent(QWidget* component);

    // Acts on "Calender": showCal(CalenderMode, CalenderLang) of CalenderDll::INSTANCE. Then, for
    // every action, the owner frame is enabled, shown and raised (on the GUI thread; this call
    // waits for it). A library that does not load raises HvError out of run.
    void run();
    // Runs `run` on a new thread and returns at once; a failure of the thread goes to
    // Messages::showCriticalErrorMessage.
    void startProcess();

    std::string action = "None";
    std::string CalenderMode = "COMPOSE";
    std::string CalenderLang = "English";
    std::string url;
    QPointer<QWidget> lform;
    QPointer<QWidget> dform;
    QPointer<QWidget> jc;

private:
    DLLThread() = default;
    void handBack();
};

}  // namespace hv
