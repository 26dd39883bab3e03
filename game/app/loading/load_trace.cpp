/*
 * Keeps one entry behind a lock, so the loading thread can record its step, file and failure while
 * another thread copies the whole entry out.
 */
#include "game/app/loading/load_trace.h"

// An earlier failure reason stays in place, as this sets the other three fields; Reset clears all
// four.
void gcLoadTrace::Begin(int step, const std::string& name, const std::string& file) {
    std::lock_guard<std::mutex> guard(lock_);
    entry_.step = step;
    entry_.name = name;
    entry_.file = file;
}

void gcLoadTrace::Fail(const std::string& reason) {
    std::lock_guard<std::mutex> guard(lock_);
    entry_.reason = reason;
}

gcLoadTrace::Entry gcLoadTrace::Get() const {
    std::lock_guard<std::mutex> guard(lock_);
    return entry_;
}

void gcLoadTrace::Reset() {
    std::lock_guard<std::mutex> guard(lock_);
    entry_ = Entry();
}

std::string gcLoadTrace::Describe(const Entry& entry) {
    std::string text = "step " + std::to_string(entry.step);
    if (!entry.name.empty()) text += " (" + entry.name + ")";
    if (!entry.file.empty()) text += ", file \"" + entry.file + "\"";
    if (!entry.reason.empty()) text += ": " + entry.reason;
    return text;
}
