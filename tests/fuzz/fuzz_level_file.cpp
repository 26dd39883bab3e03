// A level read from arbitrary text by the level board, dealt, played with
// presses, a redeal, a shuffle, a restart and the finishing pairs, with the
// frames stepped between: reading and playing must never crash or hang, no
// count read from the file may exceed the board's bounds, and every card
// must be on the board or on exactly one pile.
#include <pugixml.hpp>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/listener_list.h"
#include "engine/core/point.h"
#include "engine/platform/app/frame_clock.h"
#include "engine/platform/app/input.h"
#include "game/gameplay/board/board.h"
#include "game/gameplay/cards/card.h"
#include "game/gameplay/cards/card_sheet.h"
#include "game/services/app/game_app.h"
#include "game/services/events/event_id.h"

namespace {

void Frames(gcBoard& board, gListenerList& hub, int count) {
    for (int i = 0; i < count; ++i) {
        board.Update();
        hub.Flush();
    }
}

void CheckPlaces(gcBoard& board) {
    gcPileSet& piles = board.GetPileSet();
    size_t held = piles.GetStock().GetCount() + piles.GetAbyss().GetCount();
    for (size_t i = 0; i < piles.GetSlotCount(); ++i) held += piles.GetSlot(i).GetCount();
    if (held != static_cast<size_t>(board.GetStockSize()) && board.GetDeck().GetMode() == gcDeck::MODE_PAIRS) {
        __builtin_trap();
    }
    if (board.GetAllCards().size() > static_cast<size_t>(gcBoard::kMaxBoardCards)) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    pugi::xml_document document;
    if (!document.load_buffer(data, size)) return 0;
    gListenerList hub;
    gcAppServices services;
    services.listeners = &hub;
    const gcAppServices saved = gcApp::Instance().SetServices(services);
    gcApp::Instance().SetPlayer(nullptr);
    gcApp::Instance().SetChainMode(size % 2 == 1);
    gFrameDelta = 0.1f;
    ZS_POINT pointer(0, 0);
    gMousePosition = &pointer;
    {
        gcCardSheet sheet;
        gcBoard board(&sheet);
        hub.Send(GAME_EVENT_PROPERTY_CHANGED, "player_slots_amount", nullptr);
        board.LoadLevel(document.child("level"));
        CheckPlaces(board);
        Frames(board, hub, 40);
        for (gcCard* card : std::vector<gcCard*>(board.GetAllCards())) {
            const ZS_VECTOR3& p = card->GetTransform().position;
            const auto screen = [](float v) { return v > -4096.0f && v < 4096.0f ? static_cast<int32_t>(v) : 0; };
            pointer = ZS_POINT(screen(p.x), screen(p.y));
            board.OnPointerMove();
            board.OnPointerDown(1);
        }
        board.GetPileSet().TakeFromAddDeck();
        Frames(board, hub, 40);
        board.GetPileSet().Redeal();
        Frames(board, hub, 80);
        hub.Send(GAME_EVENT_RESHUFFLE, static_cast<std::vector<int>*>(nullptr));
        Frames(board, hub, 80);
        board.AutoFinish();
        Frames(board, hub, 40);
        board.Restart();
        Frames(board, hub, 80);
        CheckPlaces(board);
        // A second level load while cards may still fly.
        board.LoadLevel(document.child("level"));
        Frames(board, hub, 3);
    }
    gMousePosition = nullptr;
    gcApp::Instance().SetServices(saved);
    gcApp::Instance().SetChainMode(false);
    return 0;
}
