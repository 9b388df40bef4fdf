#pragma once
// The message boxes of Messages as real dialogs. Every box is shown on the GUI thread; a caller on
// another thread waits for it through a blocking queued call. Without a QApplication the messages
// go to standard error.
//
// The unexpected-error window belongs to the application shell: it installs itself with
// setCriticalHandler. Until then (and when the handler is cleared) a plain critical box titled
// "Unexpected Error" shows the details.
#include <functional>
#include <memory>
#include <string>

#include "foundation/Messages.h"

namespace hv {

class QtMessageSink : public MessageSink {
public:
    // Shows `details` in the unexpected-error window; runs on the GUI thread, returns when closed.
    using CriticalHandler = std::function<void(const std::string& details)>;

    void critical(const std::string& details) override;
    void box(const std::string& title, const std::string& text, int kind) override;
    bool question(const std::string& title, const std::string& text) override;

    // Installs a QtMessageSink as the sink of Messages for the whole process.
    static void install();
    // The unexpected-error window (the ErrorBox of the application shell); empty restores the
    // plain critical box.
    static void setCriticalHandler(CriticalHandler handler);

private:
    StderrSink fallback_;
};

}  // namespace hv
