#include "foundation/Messages.h"

#include <cstdio>

namespace hv {

namespace {
std::mutex& sinkMutex() {
    static std::mutex m;
    return m;
}
std::shared_ptr<MessageSink>& sinkSlot() {
    static std::shared_ptr<MessageSink> s = std::make_shared<StderrSink>();
    return s;
}
}  // namespace

void StderrSink::critical(const std::string& details) {
    std::fprintf(stderr, "Unexpected Error: %s\n", details.c_str());
}

void StderrSink::box(const std::string& title, const std::string& text, int) {
    std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
}

bool StderrSink::question(const std::string& title, const std::string& text) {
    std::fprintf(stderr, "%s: %s (answered No)\n", title.c_str(), text.c_str());
    return false;
}

void RecordingSink::critical(const std::string& details) {
    std::lock_guard<std::mutex> lock(mutex_);
    entries_.push_back({"critical", "Unexpected Error", details, ErrorMessage});
}

void RecordingSink::box(const std::string& title, const std::string& text, int kind) {
    std::lock_guard<std::mutex> lock(mutex_);
    entries_.push_back({"box", title, text, kind});
}

bool RecordingSink::question(const std::string& title, const std::string& text) {
    std::lock_guard<std::mutex> lock(mutex_);
    entries_.push_back({"question", title, text, QuestionMessage});
    if (answers_.empty()) return defaultAnswer;
    bool a = answers_.front();
    answers_.erase(answers_.begin());
    return a;
}

std::vector<RecordingSink::Entry> RecordingSink::entries() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return entries_;
}

std::vector<std::string> RecordingSink::criticals() const {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<std::string> out;
    for (const auto& e : entries_)
        if (e.kind == "critical") out.push_back(e.text);
    return out;
}

void RecordingSink::queueAnswer(bool yes) {
    std::lock_guard<std::mutex> lock(mutex_);
    answers_.push_back(yes);
}

void RecordingSink::clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    entries_.clear();
    answers_.clear();
}

bool Messages::isBlank(const std::string& text) {
    for (char c : text)
        if (static_cast<unsigned char>(c) > 32) return false;
    return true;
}

std::shared_ptr<MessageSink> Messages::setSink(std::shared_ptr<MessageSink> s) {
    std::lock_guard<std::mutex> lock(sinkMutex());
    auto old = sinkSlot();
    sinkSlot() = s ? std::move(s) : std::make_shared<StderrSink>();
    return old;
}

std::shared_ptr<MessageSink> Messages::sink() {
    std::lock_guard<std::mutex> lock(sinkMutex());
    return sinkSlot();
}

void Messages::showCriticalErrorMessage(const std::string& details) {
    if (isBlank(details)) return;
    sink()->critical(details);
}

void Messages::showErrorMessage(const std::string& message) {
    if (isBlank(message)) return;
    try {
        sink()->box("Error", message, WarningMessage);
    } catch (...) {
    }
}

void Messages::showInfoMessage(const std::string& message, const std::string& title) {
    if (isBlank(message)) return;
    try {
        sink()->box(title, message, InformationMessage);
    } catch (...) {
    }
}

void Messages::showMessage(const std::string& message, int kind, const std::string& title) {
    try {
        sink()->box(title, message, kind);
    } catch (...) {
    }
}

bool Messages::showQuestionMessage(const std::string& question) { return sink()->question("Confirm", question); }

ScopedRecordingSink::ScopedRecordingSink()
    : sink_(std::make_shared<RecordingSink>()), previous_(Messages::setSink(sink_)) {}

ScopedRecordingSink::~ScopedRecordingSink() { Messages::setSink(previous_); }

}  // namespace hv
