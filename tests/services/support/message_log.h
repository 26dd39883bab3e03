/*
 * Swaps the message box function on construction and puts the earlier one back on destruction.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/platform/app/message_box.h"

namespace test {

// Records every message box while it lives instead of showing it.
class MessageLog {
public:
    MessageLog() : previous_(SetMessageBoxFunction(Record)) { Messages().clear(); }
    ~MessageLog() { SetMessageBoxFunction(previous_); }
    MessageLog(const MessageLog&) = delete;
    MessageLog& operator=(const MessageLog&) = delete;

    // Static because Record is installed as a plain function without an object; the texts outlive
    // the log until the next one clears them.
    static std::vector<std::string>& Messages() {
        static std::vector<std::string> messages;
        return messages;
    }

private:
    static void Record(const char* caption, const char* text) {
        Messages().push_back(std::string(caption) + ": " + text);
    }
    MessageBoxFunction previous_;
};

}  // namespace test
