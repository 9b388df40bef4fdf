#pragma once
// The message boxes of the system and the one road of an unexpected failure to the user. The boxes
// are drawn by a pluggable sink: the window layer installs one that shows real dialogs on the GUI
// thread (the caller waits), tests install a RecordingSink, and without either the StderrSink
// writes each message to standard error.
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace hv {

// Message kinds (icons): -1 plain, 0 error, 1 information, 2 warning, 3 question.
enum MessageKind { PlainMessage = -1, ErrorMessage = 0, InformationMessage = 1, WarningMessage = 2, QuestionMessage = 3 };

class MessageSink {
public:
    virtual ~MessageSink() = default;
    // The unexpected-error window with `details` as the text to be sent; returns when closed.
    virtual void critical(const std::string& details) = 0;
    // A standard box: title, text, kind; returns when closed.
    virtual void box(const std::string& title, const std::string& text, int kind) = 0;
    // The "Confirm" yes/no box: true only for Yes.
    virtual bool question(const std::string& title, const std::string& text) = 0;
};

class StderrSink : public MessageSink {
public:
    void critical(const std::string& details) override;
    void box(const std::string& title, const std::string& text, int kind) override;
    // Without a user to ask, every question is answered No.
    bool question(const std::string& title, const std::string& text) override;
};

// Records every message for tests; questions get the queued answers in order, then `defaultAnswer`.
class RecordingSink : public MessageSink {
public:
    struct Entry {
        std::string kind;  // "critical", "box" or "question"
        std::string title;
        std::string text;
        int messageKind = -1;
    };
    void critical(const std::string& details) override;
    void box(const std::string& title, const std::string& text, int kind) override;
    bool question(const std::string& title, const std::string& text) override;

    std::vector<Entry> entries() const;
    std::vector<std::string> criticals() const;  // the texts of the critical messages, in order
    void queueAnswer(bool yes);
    void clear();
    bool defaultAnswer = false;

private:
    mutable std::mutex mutex_;
    std::vector<Entry> entries_;
    std::vector<bool> answers_;
};

class Messages {
public:
    // Nothing for a blank text (empty or only bytes up to 32); otherwise the error window with the
    // text unchanged as the error report's payload.
    static void showCriticalErrorMessage(const std::string& details);
    // "Error" box with the warning icon; nothing for a blank text.
    static void showErrorMessage(const std::string& message);
    // Information box with the given title; nothing for a blank message.
    static void showInfoMessage(const std::string& message, const std::string& title);
    // A box of the given kind and title, shown also for a blank text.
    static void showMessage(const std::string& message, int kind, const std::string& title);
    // "Confirm" yes/no question; true only when the user chose Yes.
    static bool showQuestionMessage(const std::string& question);

    static bool isBlank(const std::string& text);

    // Installs the sink for the whole process; null restores the StderrSink. Returns the old one.
    static std::shared_ptr<MessageSink> setSink(std::shared_ptr<MessageSink> sink);
    static std::shared_ptr<MessageSink> sink();
};

// Installs a RecordingSink for the lifetime of the object (tests).
class ScopedRecordingSink {
public:
    ScopedRecordingSink();
    ~ScopedRecordingSink();
    RecordingSink& operator*() { return *sink_; }
    RecordingSink* operator->() { return sink_.get(); }

private:
    std::shared_ptr<RecordingSink> sink_;
    std::shared_ptr<MessageSink> previous_;
};

}  // namespace hv
