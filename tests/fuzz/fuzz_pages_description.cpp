// Pages read from an arbitrary pages description (which lays the items out
// as the grid attributes arrive), then ticked, drawn, turned, clicked and
// closed without a renderer, an input or a clock: reading and running must
// never crash nor overflow, whatever the grid says. The window is not
// opened: that loads the items' resources, whose meshes need a renderer's
// default texture, which without a GL context there is none of.
#include <pugixml.hpp>

#include <cstddef>
#include <cstdint>

#include "engine/core/base_object.h"
#include "engine/gui/pages/pages.h"
#include "engine/platform/app/frame_clock.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    pugi::xml_document document;
    if (!document.load_buffer(data, size)) return 0;
    gFrameDelta = 1.0f / 30.0f;
    ZCPages pages;
    pages.LoadFromNode(document.document_element(), nullptr);
    for (int frame = 0; frame < 8; ++frame) {
        pages.Handle(ZOR::MSG_TICK, 0, 0, 0, 0);
        pages.Handle(ZOR::MSG_DRAW, 0, 0, 0, 0);
        pages.Handle(ZOR::MSG_POINTER_DOWN, 0, 0, 0, 1);
        pages.Handle(ZOR::MSG_POINTER_MOVE, 0, 0, 0, 0);
        pages.Handle(ZOR::MSG_POINTER_UP, 0, 0, 0, 1);
        if (frame % 2 == 0) {
            pages.NextPage();
        } else {
            pages.PreviousPage();
        }
    }
    pages.JumpToPage(pages.GetPageCount() - 1);
    pages.SetCurrentPageOnly(true);
    pages.JumpToPage(0);
    pages.Handle(ZOR::MSG_TICK, 0, 0, 0, 0);
    pages.Handle(ZOR::MSG_WINDOW_CLOSED, 0, 0, 0, 0);
    // No page count below 0, and none at all without cells.
    if (pages.GetPageCount() < 0 || (pages.GetItemsPerPage() < 1 && pages.GetPageCount() != 0)) __builtin_trap();
    return 0;
}
