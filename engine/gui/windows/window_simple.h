#pragma once

#include "engine/gui/windows/window.h"

// A window whose description does everything: its buttons only produce
// clicks, which reach the click callback and the manager's report.
class ZCWindow_Simple : public ZCWindow {
public:
    ZCWindow_Simple() = default;
    ~ZCWindow_Simple() override = default;
    void OnButton(int32_t) override {}
};
