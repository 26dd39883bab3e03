// Widgets made on the loading thread while the main thread's pump moves the
// pointer (a player moving the mouse over the loading screen). Also run
// under ThreadSanitizer (scripts/tsan-tests.txt).
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <utility>
#include <vector>

#include "engine/gui/widgets/gui_object.h"
#include "engine/platform/app/input.h"

namespace {

// Each widget starts at a point the pointer really had, and a move
// dispatched to it there takes one too: the moves go to (k, -k), so a
// position read half before and half after a move shows.
TEST(WidgetCursorThreads, WidgetsMadeAndMovedWhileThePointerMovesTakeAPointItHad) {
    ZCInput input;
    std::atomic<bool> done{false};
    std::vector<std::pair<int32_t, int32_t>> seen;
    std::thread maker([&seen, &done] {
        for (int32_t id = 0; id < 2000; ++id) {
            ZOR::ZC_GUI_OBJECT widget(id);
            seen.emplace_back(widget.GetCursorX(), widget.GetCursorY());
            // A page indicator refreshes its buttons with a move as it is made.
            widget.DispatchPointerMove();
            seen.emplace_back(widget.GetCursorX(), widget.GetCursorY());
        }
        done = true;
    });
    for (int32_t k = 1; !done.load(); k = k % 1000000 + 1) input.MoveMouse(k, -k);
    maker.join();
    for (const auto& point : seen) ASSERT_EQ(point.second, -point.first) << point.first;
    input.ClearGlobal();
}

}  // namespace
