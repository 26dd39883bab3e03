#pragma once

#include <string>

#include "game/services/app/game_app.h"

namespace test {

// Selects an edition with the given switches for as long as the object
// lives; the process's editions are emptied again afterwards.
class EditionScope {
public:
    explicit EditionScope(bool bowling, bool chain = false) {
        const std::string text = std::string("<plist version=\"1.0\"><dict><key>test</key><dict>") +
                                 "<key>bowling</key><" + (bowling ? "true" : "false") + "/>" +
                                 "<key>chain</key><" + (chain ? "true" : "false") + "/>" +
                                 "<key>company</key><string>zorvane-test</string>"
                                 "<key>product</key><string>solitaire</string></dict></dict></plist>";
        gcApp::Instance().GetEditions().LoadMemory(text.data(), text.size(), "test");
    }
    ~EditionScope() {
        const std::string empty = "<plist version=\"1.0\"><dict><key>none</key><dict/></dict></plist>";
        gcApp::Instance().GetEditions().LoadMemory(empty.data(), empty.size(), "none");
    }
    EditionScope(const EditionScope&) = delete;
    EditionScope& operator=(const EditionScope&) = delete;
};

}  // namespace test
